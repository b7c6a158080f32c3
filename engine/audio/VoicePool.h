#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

// Names one play of a pooled voice; stale once the voice has been reused.
struct VoiceId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0; // 0: no voice
    explicit operator bool() const { return Generation != 0; }
};

// What a voice is doing, read back from OpenAL.
struct VoiceState {
    bool Playing = false;
    bool Paused = false;
    float Gain = 0.0f;
    float Pitch = 0.0f;
    std::shared_ptr<AudioClip> Clip;
};

// A fixed set of OpenAL sources for fire-and-forget sounds (one-shots, cue tracks), so many can overlap.
// Each play is tagged with its owner, who may later stop, pause or re-gain all of its voices. When every
// voice is busy the one started longest ago is taken.
class VoicePool {
public:
    explicit VoicePool(int voices = 32);
    ~VoicePool();
    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;

    // Plays `clip` once at gain baseGain * scale; a null clip or an empty pool gives no voice.
    VoiceId Play(std::shared_ptr<AudioClip> clip, std::uint64_t owner, float baseGain, float scale,
                 float pitch);
    VoiceState State(VoiceId id) const;

    void StopOwner(std::uint64_t owner);
    void PauseOwner(std::uint64_t owner, bool paused);
    void SetOwnerGain(std::uint64_t owner, float baseGain);
    void SetOwnerPitch(std::uint64_t owner, float pitch);
    int PlayingCount(std::uint64_t owner) const;
    int PlayingCount() const;
    int Size() const { return static_cast<int>(_voices.size()); }

    // Lets go of the clips of voices that have finished.
    void Reclaim();
    // Stops everything and drops all clips (before the device closes).
    void Clear();

private:
    struct Voice {
        unsigned Source = 0;
        std::uint32_t Generation = 0;
        std::uint64_t Owner = 0;
        std::uint64_t StartOrder = 0;
        float Scale = 1.0f;
        std::shared_ptr<AudioClip> Clip; // set while the voice is in use
    };
    bool Busy(const Voice& v) const;
    void Release(Voice& v);
    const Voice* Find(VoiceId id) const;
    template <typename F> void EachOfOwner(std::uint64_t owner, F&& f);

    std::vector<Voice> _voices;
    std::uint64_t _nextOrder = 1;
};

// Values OpenAL accepts: a gain below 0 or not finite is silence, a pitch not finite is 1.
float ToAlGain(float gain);
float ToAlPitch(float pitch);

} // namespace Engine
