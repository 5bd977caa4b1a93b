// Giving freed heap memory back to the system. Loading decodes pictures,
// sounds and documents whose buffers are freed soon after, but the C library
// keeps the freed pages in the process; the frame loop hands them back when
// the screen comes to rest. Declared for the runtime; engine/platform
// implements it.
#pragma once

namespace TAV::platform {

// Returns freed heap pages to the system where the C library can.
void returnFreedMemory();

}  // namespace TAV::platform
