#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Life.h"

namespace Engine {

// Decoded sound data in an OpenAL buffer (16-bit mono or stereo). Shared by the sources playing it; the
// buffer is freed with the last holder, and only while its device still exists.
class AudioClip {
public:
    // Decodes a WAV file (any layout SDL reads) into a clip named `name`; null, with the reason logged, when
    // the file is missing or not a sound.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name,
                                              LifeRef device);

    AudioClip(std::string name, unsigned buffer, int channels, int frequency, double lengthSeconds,
              LifeRef device);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    unsigned Buffer() const { return _buffer; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    double Length() const { return _length; }

private:
    std::string _name;
    unsigned _buffer = 0;
    int _channels = 1;
    int _frequency = 0;
    double _length = 0.0;
    LifeRef _device;
};

} // namespace Engine
