#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlVideo.h"

namespace Engine {

// Frames in memory: SDL's dummy video driver and a software renderer on a surface. Draws only when a
// frame is asked for; input comes only from what tests and tools queue.
class HeadlessBackend final : public RenderBackend {
public:
    explicit HeadlessBackend(const BackendSettings& settings);
    ~HeadlessBackend() override;

    bool Ok() const { return _renderer != nullptr; }
    const char* Name() const override { return "headless"; }
    SDL_Renderer* Renderer() const override { return _renderer; }
    glm::ivec2 OutputSize() const override;
    bool DrawsEveryFrame() const override { return false; }
    void PumpEvents(Runtime& runtime) override;

private:
    SdlVideo _video;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace Engine
