#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFade.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/System.h"

namespace Engine {

class AudioClip;
class AudioSource;

// The sound output of the runtime: the OpenAL device, the clip cache, the pool of one-shot voices and the
// volume fades. Reached through Runtime::Current().GetSystem<AudioSystem>(). In the Update phase it advances
// fades, mixes a frame-clock output by the frame's unscaled time and frees finished voices; while the app is
// paused, sound and fades stand still.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    AudioOutput Output() const { return _device->Output(); }
    bool HasOutput() const { return Output() != AudioOutput::None; }

    // The clip at a resource path under the assets folder ("SE/se_btn_click"; ".wav" is added when the path
    // has no extension), decoded once and cached. Null when the path is unsafe, missing or not a sound; a
    // missing clip is not looked for again.
    std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);
    size_t CachedClipCount() const;
    void ClearClipCache();

    VoicePool& Voices() { return *_voices; }
    // A tag for a new owner of pooled voices that is not a component (components use their instance id).
    std::uint64_t NewVoiceOwner() { return _nextOwner++; }

    // Moves `target`'s volume to `to` over `seconds` of unscaled frame time; a source has at most one fade,
    // so this replaces the one it had (without completing it). onComplete runs in a later frame's Update.
    AudioFadeHandle StartFade(AudioSource& target, float to, double seconds,
                              std::function<void()> onComplete);

    void Update() override;
    void OnPause(bool paused) override;

    // Internal: the device's life, for clips and sources that must not outlive it.
    LifeRef DeviceLife() const { return _device->Life(); }

private:
    void AdvanceFades(double dt);

    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<VoicePool> _voices;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips; // null entries: known misses
    std::vector<std::shared_ptr<AudioFadeState>> _fades;
    std::uint64_t _nextOwner = std::uint64_t{1} << 62; // apart from instance ids
};

} // namespace Engine
