// Ctrl-C and termination signals during a replay: the first asks the run to
// end at the next frame (so the temporary user folder is still removed), a
// second, half a second or more later, ends the process at once.
#pragma once

namespace replay {

void installInterruptionHandlers();
bool interruptionRequested();

}  // namespace replay
