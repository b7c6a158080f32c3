#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace StageTool {

// The stage tool's commands (the arguments after the program's name): solve, generate, samples and render.
// Results go to `out`, usage and errors to `err`; returns the process exit code (0 done, 1 failed, 2 usage).
// Makes its own engine runtime.
int RunStageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace StageTool
