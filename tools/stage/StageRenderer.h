#pragma once

#include <filesystem>
#include <string>

#include "tools/stage/StageSolver.h"

namespace StageTool {

// Draws a stage's board, laid out by the game's own board view with its templates, to a PNG through the
// headless renderer. Needs a live Engine::Runtime.
bool RenderStage(const StageSolver::BoardFactory& makeBoard, const std::filesystem::path& png,
                 std::string& error);

} // namespace StageTool
