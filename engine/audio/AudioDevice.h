#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/core/Life.h"

namespace Engine {

enum class AudioOutput {
    None,       // OpenAL could not be set up at all: sounds are accepted and dropped
    Speaker,    // the default playback device, mixed by OpenAL's own thread
    FrameClock, // no device: a silent loopback device mixed on the frame clock
};

// The OpenAL device and its context. Without a playback device (tests, CI, ALSOFT_DRIVERS=null) the output is
// a loopback device that the audio system mixes by the frame's time, so playback state follows the frame
// clock (virtual time in tests) instead of the wall clock.
class AudioDevice {
public:
    // Opens the best output available and makes its context current; never fails.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioOutput Output() const { return _output; }
    // Mixes `seconds` of sound on a frame-clock output; nothing for the other outputs.
    void Advance(double seconds);
    // Holds every sound of the device (app in the background) without changing any source's state.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    // Dead once the context is gone: buffers must not be freed after that.
    LifeRef Life() const { return _life.Ref(); }

private:
    bool OpenSpeaker();
    bool OpenFrameClock();
    void Close();

    AudioOutput _output = AudioOutput::None;
    ALCdevice* _device = nullptr;   // owned, closed in Close()
    ALCcontext* _context = nullptr; // owned, destroyed in Close()
    ALCcontext* _previous = nullptr;
    bool _paused = false;
    double _pendingFrames = 0.0;
    int _frequency = 44100;
    void (*_render)(ALCdevice*, void*, int) = nullptr; // alcRenderSamplesSOFT of a frame-clock output
    std::vector<float> _scratch;
    LifeOwner _life;
};

} // namespace Engine
