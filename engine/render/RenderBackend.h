#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class Runtime;

// A drawn frame read back into memory, rows from the top.
struct FrameImage {
    int Width = 0, Height = 0;
    std::vector<Color32> Pixels;
    bool Empty() const { return Pixels.empty(); }
    // The pixel under a screen point (bottom-left origin, like every screen point); black outside.
    Color32 AtScreen(int x, int y) const { return AtRow(x, Height - 1 - y); }
    Color32 AtRow(int x, int row) const {
        if (x < 0 || row < 0 || x >= Width || row >= Height)
            return {};
        return Pixels[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
    }
};

struct BackendSettings {
    int Width = 540;
    int Height = 960;
    std::string Title = "ballrope";
    bool Resizable = true;
};

// Where frames go: a desktop window or a surface in memory. One small interface with one file per backend;
// the headless one always builds and runs.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    virtual SDL_Renderer* Renderer() const = 0;
    virtual glm::ivec2 OutputSize() const = 0;
    // A window draws every frame; the headless backend only when a frame is asked for.
    virtual bool DrawsEveryFrame() const = 0;
    // Takes the platform's events since the last call: pointer, touch, keys and text to the runtime's
    // input, pause on minimise and resume on restore, the screen size on resize, quit on close.
    virtual void PumpEvents(Runtime& runtime) = 0;
    // Shows the drawn frame (a surface backend only finishes the queued drawing).
    virtual void Present();

    // The last drawn frame (call before Present on a window). Empty on failure.
    FrameImage Capture() const;
    // Writes the last drawn frame as PNG; false (and logged) on failure.
    bool SavePng(const std::filesystem::path& file) const;
};

// A started backend, or null when it could not start (Ok() false).
template <typename B> std::unique_ptr<RenderBackend> StartBackend(const BackendSettings& settings) {
    auto backend = std::make_unique<B>(settings);
    if (!backend->Ok())
        return nullptr;
    return backend;
}

// Always available: SDL's dummy video driver and a software renderer on a surface.
std::unique_ptr<RenderBackend> CreateHeadlessBackend(const BackendSettings& settings);
// A desktop window; null (and logged) when no display can be opened.
std::unique_ptr<RenderBackend> CreateWindowBackend(const BackendSettings& settings);

} // namespace Engine
