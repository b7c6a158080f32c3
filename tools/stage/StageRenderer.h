#pragma once

#include <filesystem>
#include <string>

#include "tools/stage/StageSolver.h"

namespace StageTool {

// The screen a stage is drawn for: a phone's portrait frame.
struct RenderSize {
    int Width = 540;
    int Height = 960;
};

// "WxH" (each 16 to 4096); false for anything else.
bool ParseRenderSize(const std::string& text, RenderSize& size);

// Draws a stage's board, laid out by the game's own board view with its templates on the stage's own
// background, into the headless renderer of the live Engine::Runtime (Capture reads it back). `seconds` of
// game time run first (the breath and rails move with it).
bool DrawStage(const StageSolver::BoardFactory& makeBoard, const RenderSize& size, float seconds,
               std::string& error);

// DrawStage, then the frame saved to a PNG.
bool RenderStage(const StageSolver::BoardFactory& makeBoard, const std::filesystem::path& png,
                 const RenderSize& size, std::string& error);

} // namespace StageTool
