// runTool: the frame of every tool's main. Ctrl-C and SIGTERM stop the tool at
// once (the window layer would otherwise turn them into a quit event that a
// tool never reads), and no exception leaves main as an abort.
#pragma once

#include <functional>

namespace tool {

// Runs `body` and returns its status; an exception becomes kExitFailed with
// "name: ..." on stderr.
int runTool(const char* name, const std::function<int()>& body);

}  // namespace tool
