#pragma once

namespace Engine {

// Holds SDL's video and event subsystems for as long as it lives (SDL counts the holders). `driver`
// forces a video driver ("dummy" for headless runs); null keeps SDL's own choice.
class SdlVideo {
public:
    explicit SdlVideo(const char* driver = nullptr);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool Ok() const { return _ok; }

private:
    bool _ok = false;
};

// Makes sure SDL_image can read and write PNG and JPEG (idempotent).
void EnsureImageCodecs();

} // namespace Engine
