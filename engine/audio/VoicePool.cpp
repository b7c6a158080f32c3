/*
 * Hands out a fixed set of OpenAL sources to short sounds. Play picks a voice, releases whatever
 * it held and returns an id made of slot and generation; State accepts that id until the voice is
 * released. The owner calls instead walk the voices that hold a clip and match the owner. A held
 * clip marks a voice as in use, even after its sound has ended, until Reclaim, Clear, StopOwner or
 * a new Play releases it.
 */
#include "engine/audio/VoicePool.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

float ToAlGain(float gain) {
    return std::isfinite(gain) && gain > 0.0f ? gain : 0.0f;
}
float ToAlPitch(float pitch) {
    if (!std::isfinite(pitch))
        return 1.0f;
    return pitch > 0.0f ? pitch : 0.0f;
}

VoicePool::VoicePool(int voices) {
    for (int i = 0; i < voices; ++i) {
        ALuint source = 0;
        // Clears any older error, so the check below speaks for alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            break; // the device has fewer sources; the pool makes do
        Voice v;
        v.Source = source;
        v.Generation = 1;
        _voices.push_back(v);
    }
}

VoicePool::~VoicePool() {
    Clear();
    for (auto& v : _voices) {
        ALuint source = v.Source;
        alDeleteSources(1, &source);
    }
}

// Paused counts as busy, so Reclaim leaves paused voices alone and Play takes one only when no
// voice is idle.
bool VoicePool::Busy(const Voice& v) const {
    if (!v.Clip)
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v.Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void VoicePool::Release(Voice& v) {
    alSourceStop(v.Source);
    // OpenAL refuses to delete a buffer still attached to a source, so it is detached before the
    // clip reference is dropped.
    alSourcei(v.Source, AL_BUFFER, 0);
    v.Clip.reset();
    v.Owner = 0;
    // Makes ids of the previous play stale; a wrap to 0 is skipped because 0 means no voice. Play
    // releases first, so a fresh voice goes from 1 to 2 and its first id carries 2.
    ++v.Generation;
    if (v.Generation == 0)
        v.Generation = 1;
}

VoiceId VoicePool::Play(std::shared_ptr<AudioClip> clip, std::uint64_t owner, float baseGain, float scale,
                        float pitch) {
    if (!clip || _voices.empty())
        return {};
    Voice* chosen = nullptr;
    // The first idle voice ends the search. If none is idle, the lowest StartOrder wins: with
    // orders 5, 3 and 9 all busy, the second voice is cut off.
    for (auto& v : _voices) {
        if (!Busy(v)) {
            chosen = &v;
            break;
        }
        if (!chosen || v.StartOrder < chosen->StartOrder)
            chosen = &v;
    }
    Release(*chosen);
    chosen->Clip = std::move(clip);
    chosen->Owner = owner;
    chosen->Scale = scale;
    chosen->StartOrder = _nextOrder++;
    alSourcei(chosen->Source, AL_BUFFER, static_cast<ALint>(chosen->Clip->Buffer()));
    alSourcei(chosen->Source, AL_LOOPING, AL_FALSE);
    alSourcef(chosen->Source, AL_GAIN, ToAlGain(baseGain * scale));
    alSourcef(chosen->Source, AL_PITCH, ToAlPitch(pitch));
    alSourcePlay(chosen->Source);
    // The slot is the index in _voices, which stays valid because the vector does not change size
    // after construction.
    return VoiceId{static_cast<std::uint32_t>(chosen - _voices.data()), chosen->Generation};
}

const VoicePool::Voice* VoicePool::Find(VoiceId id) const {
    if (!id || id.Slot >= _voices.size())
        return nullptr;
    const Voice& v = _voices[id.Slot];
    return v.Generation == id.Generation && v.Clip ? &v : nullptr;
}

VoiceState VoicePool::State(VoiceId id) const {
    VoiceState out;
    const Voice* v = Find(id);
    if (!v)
        return out;
    ALint state = AL_STOPPED;
    alGetSourcei(v->Source, AL_SOURCE_STATE, &state);
    out.Playing = state == AL_PLAYING;
    out.Paused = state == AL_PAUSED;
    alGetSourcef(v->Source, AL_GAIN, &out.Gain);
    alGetSourcef(v->Source, AL_PITCH, &out.Pitch);
    out.Clip = v->Clip;
    return out;
}

template <typename F> void VoicePool::EachOfOwner(std::uint64_t owner, F&& f) {
    // The callback may release the voice it is given, since that changes its fields but not the
    // vector.
    for (auto& v : _voices)
        if (v.Clip && v.Owner == owner)
            f(v);
}

void VoicePool::StopOwner(std::uint64_t owner) {
    EachOfOwner(owner, [this](Voice& v) { Release(v); });
}

void VoicePool::PauseOwner(std::uint64_t owner, bool paused) {
    EachOfOwner(owner, [paused](Voice& v) {
        // The state is checked because alSourcePlay on a playing source restarts it, and on a
        // finished one would play the sound again.
        ALint state = AL_STOPPED;
        alGetSourcei(v.Source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING)
            alSourcePause(v.Source);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(v.Source);
    });
}

void VoicePool::SetOwnerGain(std::uint64_t owner, float baseGain) {
    // Scale is kept from Play, so a voice with scale 0.5 goes from gain 0.4 to 0.2 when the base
    // drops from 0.8 to 0.4.
    EachOfOwner(owner, [baseGain](Voice& v) { alSourcef(v.Source, AL_GAIN, ToAlGain(baseGain * v.Scale)); });
}

void VoicePool::SetOwnerPitch(std::uint64_t owner, float pitch) {
    EachOfOwner(owner, [pitch](Voice& v) { alSourcef(v.Source, AL_PITCH, ToAlPitch(pitch)); });
}

int VoicePool::PlayingCount(std::uint64_t owner) const {
    int n = 0;
    for (auto& v : _voices)
        if (v.Owner == owner && Busy(v))
            ++n;
    return n;
}

int VoicePool::PlayingCount() const {
    int n = 0;
    for (auto& v : _voices)
        if (Busy(v))
            ++n;
    return n;
}

void VoicePool::Reclaim() {
    for (auto& v : _voices)
        if (v.Clip && !Busy(v))
            Release(v);
}

void VoicePool::Clear() {
    for (auto& v : _voices)
        if (v.Clip)
            Release(v);
}

} // namespace Engine
