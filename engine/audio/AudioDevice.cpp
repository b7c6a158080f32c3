/*
 * Opens an OpenAL output, trying the default playback device first and then a loopback device that
 * produces sound only when asked. With the loopback device, Advance turns elapsed seconds into
 * sample frames and renders them into a scratch buffer that is never played, which moves the
 * sources' play positions on. With a speaker, Advance does nothing. Both open functions clean up
 * through Close when they fail, so the next attempt starts with null handles.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int FrameClockRate = 44100;
constexpr int MixChunkFrames = 4096;

bool NullDriverRequested() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::string_view(drivers) == "null";
}

} // namespace

AudioDevice::AudioDevice() {
    // Remembered so that Close can put back whatever context was current before this device.
    _previous = alcGetCurrentContext();
    // The null driver would mix on the wall clock; the frame-clock output is its deterministic equivalent.
    if (!NullDriverRequested() && OpenSpeaker())
        _output = AudioOutput::Speaker;
    else if (OpenFrameClock())
        _output = AudioOutput::FrameClock;
    else
        Log::Error("audio: OpenAL could not be set up; sounds are dropped");
}

AudioDevice::~AudioDevice() {
    // The life ends before the context does, so a clip or source released from here on leaves its
    // OpenAL object alone.
    _life.Kill();
    Close();
}

bool AudioDevice::OpenSpeaker() {
    _device = alcOpenDevice(nullptr);
    if (!_device)
        return false;
    _context = alcCreateContext(_device, nullptr);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Log::Warning("audio: the playback device has no usable context");
        Close();
        return false;
    }
    return true;
}

bool AudioDevice::OpenFrameClock() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open)
        return false;
    _device = open(nullptr);
    if (!_device)
        return false;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 FrameClockRate,
                                 0};
    _context = alcCreateContext(_device, attributes);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Close();
        return false;
    }
    // The header spells this pointer type out by hand; the build stops if it differs from the
    // library's.
    static_assert(std::is_same_v<LPALCRENDERSAMPLESSOFT, decltype(_render)>);
    _render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(_device, "alcRenderSamplesSOFT"));
    if (!_render) {
        Close();
        return false;
    }
    _frequency = FrameClockRate;
    // Two floats a frame, matching the stereo float format asked for above: 4096 frames need 8192
    // floats.
    _scratch.resize(static_cast<size_t>(MixChunkFrames) * 2);
    return true;
}

void AudioDevice::Close() {
    if (_context) {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        if (alcGetCurrentContext() == _context)
            alcMakeContextCurrent(_previous);
        alcDestroyContext(_context);
        _context = nullptr;
    }
    if (_device) {
        alcCloseDevice(_device);
        _device = nullptr;
    }
}

void AudioDevice::Advance(double seconds) {
    if (_output != AudioOutput::FrameClock || _paused || !(seconds > 0))
        return;
    // Whole sample frames only; the remainder carries to the next frame so no time is lost.
    _pendingFrames += seconds * _frequency;
    // At 44100 Hz, 0.03125 seconds are 1378.125 frames: 1378 are mixed now and 0.125 waits for the
    // next call.
    auto frames = static_cast<long long>(_pendingFrames);
    _pendingFrames -= static_cast<double>(frames);
    while (frames > 0) {
        int chunk = static_cast<int>(std::min<long long>(frames, MixChunkFrames));
        _render(_device, _scratch.data(), chunk);
        frames -= chunk;
    }
}

void AudioDevice::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    // Set before the output is checked, as Advance relies on this flag alone to hold a frame-clock
    // output.
    _paused = paused;
    if (_output != AudioOutput::Speaker)
        return; // a frame-clock output simply stops being mixed
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    auto fn = reinterpret_cast<void(ALC_APIENTRY*)(ALCdevice*)>(alcGetProcAddress(_device, name));
    if (fn)
        fn(_device);
    else
        Log::Warning("audio: the device cannot be paused");
}

} // namespace Engine
