#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

namespace Engine {

// A picture for UI images, kept in memory as 32-bit pixels; the UI makes its texture when it first draws it.
class Sprite {
public:
    // Takes ownership of the surface (converted to 32-bit ARGB).
    static std::shared_ptr<Sprite> FromSurface(std::string name, SDL_Surface* surface);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _surface ? _surface->w : 0; }
    int Height() const { return _surface ? _surface->h : 0; }
    SDL_Surface* Surface() const { return _surface; }

private:
    Sprite(std::string name, SDL_Surface* surface) : _name(std::move(name)), _surface(surface) {}
    std::string _name;
    SDL_Surface* _surface;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace Engine
