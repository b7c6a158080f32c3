/*
 * Wraps an SDL surface in a shared sprite that frees it when the last holder lets go.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::FromSurface(std::string name, SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the check, so the source is gone even when the conversion fails.
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
    }
    return std::shared_ptr<Sprite>(new Sprite(std::move(name), converted));
}

Sprite::~Sprite() {
    if (_surface)
        SDL_FreeSurface(_surface);
}

} // namespace Engine
