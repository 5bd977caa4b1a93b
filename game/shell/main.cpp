// The game executable: the engine's process entry calls onMain, which the
// game library registered from a static initialiser.
