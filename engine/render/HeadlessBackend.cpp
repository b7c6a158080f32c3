/*
 * Draws in software into a memory surface under SDL's dummy video driver, so no window or display
 * is needed.
 */
#include "engine/render/HeadlessBackend.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(const BackendSettings& settings) : _video("dummy") {
    EnsureImageCodecs();
    // A zero or negative size is raised to 1, so a surface is still asked for.
    int w = std::max(settings.Width, 1), h = std::max(settings.Height, 1);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer)
        Log::Error(std::string("headless renderer could not start: ") + SDL_GetError());
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer goes first because it draws into the surface.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

glm::ivec2 HeadlessBackend::OutputSize() const {
    // Reports zero by zero when the surface could not be made.
    return _surface ? glm::ivec2(_surface->w, _surface->h) : glm::ivec2(0);
}

void HeadlessBackend::PumpEvents(Runtime& /*runtime*/) {
    // The dummy driver has no devices; drain whatever SDL queued so the queue never grows.
    if (_video.Ok()) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

std::unique_ptr<RenderBackend> CreateHeadlessBackend(const BackendSettings& settings) {
    return StartBackend<HeadlessBackend>(settings);
}

} // namespace Engine
