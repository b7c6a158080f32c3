#pragma once

namespace Sdk {

// The app's sound output as the ad flow sees it: the music and effect volumes, and pausing the music.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void SetBgmVolume(float volume) = 0;
    virtual void SetSeVolume(float volume) = 0;
    virtual void PauseBgm() = 0;
    virtual void UnpauseBgm() = 0;
};

} // namespace Sdk
