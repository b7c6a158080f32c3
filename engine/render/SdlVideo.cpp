/*
 * Starts and stops SDL's video and event subsystems with an object's lifetime, and loads the image
 * codecs once per process.
 */
#include "engine/render/SdlVideo.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace Engine {

SdlVideo::SdlVideo(const char* driver) {
    // Override priority makes this driver win over the SDL_VIDEODRIVER environment variable.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    _ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (driver) // the choice is for this start only
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_ok)
        Log::Warning(std::string("SDL video could not start: ") + SDL_GetError());
}

SdlVideo::~SdlVideo() {
    // Only a successful start is paired with a quit, which keeps SDL's count of holders balanced.
    if (_ok)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void EnsureImageCodecs() {
    static const bool once = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)once;
}

} // namespace Engine
