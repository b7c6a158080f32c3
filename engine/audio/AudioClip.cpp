/*
 * Turns a WAV file into an OpenAL buffer held by a shared clip. LoadWav decodes first, through
 * SDL, into plain 16-bit samples, and touches OpenAL only once that has worked and the device is
 * still alive. Each failure is logged and yields null, so a clip made here has a filled buffer.
 * The clip keeps the device's LifeRef, which its destructor asks before freeing the buffer.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct WavData {
    std::vector<std::uint8_t> Samples; // 16-bit native-endian, interleaved
    int Channels = 0;
    int Frequency = 0;
};

// SDL decodes the container; the samples are then brought to the 16-bit mono or stereo OpenAL plays.
bool DecodeWav(const std::filesystem::path& file, WavData& out, std::string& error) {
    SDL_AudioSpec layout{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &layout, &raw, &rawLength)) {
        error = SDL_GetError();
        return false;
    }
    const int channels = layout.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only sample format and channel count change. A
    // negative result is an error, 0 means the data already fits, and 1 means a conversion has to
    // run.
    int built = SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq, AUDIO_S16SYS,
                                  static_cast<Uint8>(channels), layout.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(raw);
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate result: with a
    // len_mult of 2, 1000 raw bytes need 2000.
    std::vector<std::uint8_t> work(static_cast<size_t>(rawLength) *
                                   static_cast<size_t>(built ? cvt.len_mult : 1));
    std::copy(raw, raw + rawLength, work.begin());
    SDL_FreeWAV(raw);
    size_t length = rawLength;
    if (built) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(rawLength);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return false;
        }
        length = static_cast<size_t>(cvt.len_cvt);
    }
    const size_t frameBytes = sizeof(std::int16_t) * static_cast<size_t>(channels);
    // Drops a cut-off last frame. Stereo frames take 4 bytes, so 4098 bytes become 4096.
    length -= length % frameBytes;
    if (length == 0 || layout.freq <= 0) {
        error = "no samples";
        return false;
    }
    work.resize(length);
    out.Samples = std::move(work);
    out.Channels = channels;
    out.Frequency = layout.freq;
    return true;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name,
                                              LifeRef device) {
    WavData wav;
    std::string error;
    if (!DecodeWav(file, wav, error)) {
        Log::Warning("audio: cannot load " + file.string() + ": " + error);
        return nullptr;
    }
    if (!IsAlive(device)) {
        Log::Warning("audio: no device for " + file.string());
        return nullptr;
    }
    // Clears any older error, so the check after the upload reports only these calls.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wav.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav.Samples.data(),
                 static_cast<ALsizei>(wav.Samples.size()), wav.Frequency);
    if (ALenum err = alGetError(); err != AL_NO_ERROR) {
        Log::Warning("audio: OpenAL refused " + file.string() + " (error " + std::to_string(err) + ")");
        if (alIsBuffer(buffer))
            alDeleteBuffers(1, &buffer);
        return nullptr;
    }
    // Bytes to frames to seconds: 176400 bytes of stereo are 44100 frames, which last 1 second at
    // 44100 Hz.
    const double frames = static_cast<double>(wav.Samples.size()) / (sizeof(std::int16_t) * wav.Channels);
    return std::make_shared<AudioClip>(std::move(name), buffer, wav.Channels, wav.Frequency,
                                       frames / wav.Frequency, std::move(device));
}

AudioClip::AudioClip(std::string name, unsigned buffer, int channels, int frequency, double lengthSeconds,
                     LifeRef device)
    : _name(std::move(name)), _buffer(buffer), _channels(channels), _frequency(frequency),
      _length(lengthSeconds), _device(std::move(device)) {}

AudioClip::~AudioClip() {
    // After the device has closed, OpenAL has already freed the buffer with it.
    if (_buffer && IsAlive(_device)) {
        ALuint buffer = _buffer;
        alDeleteBuffers(1, &buffer);
    }
}

} // namespace Engine
