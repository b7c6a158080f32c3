/*
 * Passes an address to SDL, whose zero return means success, and logs SDL's error text otherwise.
 */
#include "engine/platform/DesktopUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

bool OpenUrlOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Error(std::string("app: the desktop could not open the address: ") + SDL_GetError());
    return false;
}

} // namespace Engine
