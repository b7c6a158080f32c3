#pragma once

#include <map>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlVideo.h"

namespace Engine {

// A resizable desktop window (a portrait phone shape by default) drawn every frame, opened inside the
// desktop's usable area (shrunk, its shape kept, when the asked size does not fit). Mouse and touch
// become pointer events, keys and typed text go to the input system, minimising pauses the runtime and
// restoring resumes it, closing asks the application to quit.
class WindowBackend final : public RenderBackend {
public:
    explicit WindowBackend(const BackendSettings& settings);
    ~WindowBackend() override;

    bool Ok() const { return _renderer != nullptr; }
    const char* Name() const override { return "window"; }
    SDL_Renderer* Renderer() const override { return _renderer; }
    glm::ivec2 OutputSize() const override;
    bool DrawsEveryFrame() const override { return true; }
    void PumpEvents(Runtime& runtime) override;
    SDL_Window* Window() const { return _window; }
    // The window can be made no smaller than this (unless it opened smaller).
    static constexpr glm::ivec2 MinimumSize{180, 320};

    // One SDL event into the runtime (exposed so tests can feed events without a display).
    void HandleEvent(const SDL_Event& event, Runtime& runtime);

private:
    glm::vec2 FromWindow(int x, int y) const;
    int FingerPointer(SDL_FingerID finger, bool allocate);

    SdlVideo _video;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::map<SDL_FingerID, int> _fingers;
    bool _minimised = false;
};

} // namespace Engine
