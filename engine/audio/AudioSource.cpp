/*
 * Drives one OpenAL source for the main clip and hands one-shots to the audio system's voice pool,
 * tagged with this component's instance id. Settings are stored here first and sent on to whatever
 * exists, so they can be changed before there is any OpenAL source; EnsureSource applies them when
 * Play or SetTime first needs one. Calls that need sound may create the audio system, while
 * setters, stops and queries only look for it. Access to the source goes through a check that its
 * device still lives.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioSource::~AudioSource() {
    ReleaseSource();
}

AudioSystem* AudioSource::Audio(bool create) const {
    if (!Runtime::HasCurrent())
        return nullptr;
    auto& runtime = Runtime::Current();
    return create ? &runtime.GetSystem<AudioSystem>() : runtime.FindSystem<AudioSystem>();
}

// Returns 0 both before the source is made and after its device has gone, so callers need just one
// test.
unsigned AudioSource::LiveSource() const {
    return _source && Engine::IsAlive(_device) ? _source : 0;
}

unsigned AudioSource::EnsureSource() {
    // A source whose device has died is not made anew: this returns 0 until ReleaseSource clears
    // the id.
    if (_source)
        return LiveSource();
    AudioSystem* audio = Audio(true);
    if (!audio || !audio->HasOutput())
        return 0;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    _source = source;
    _device = audio->DeviceLife();
    alSourcef(source, AL_GAIN, ToAlGain(_volume));
    alSourcef(source, AL_PITCH, ToAlPitch(_pitch));
    alSourcei(source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_BUFFER, _clip ? static_cast<ALint>(_clip->Buffer()) : 0);
    return _source;
}

void AudioSource::ReleaseSource() {
    // The fade ends even when no OpenAL source was ever made.
    _fade.Kill();
    if (!_source)
        return;
    if (Engine::IsAlive(_device)) {
        ALuint source = _source;
        alSourceStop(source);
        // Detaches the clip's buffer, since OpenAL refuses to delete a buffer that a source still
        // uses.
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
    // Makes a second call harmless: both OnDestroy and the destructor come through here.
    _source = 0;
}

int AudioSource::SourceState() const {
    if (!LiveSource())
        return AL_INITIAL;
    ALint state = AL_INITIAL;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (unsigned source = LiveSource()) {
        // OpenAL rejects a new buffer on a playing or paused source, so it is stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, clip ? static_cast<ALint>(clip->Buffer()) : 0);
    }
    _clip = std::move(clip); // the old buffer is detached before its last holder may free it
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (unsigned source = LiveSource())
        alSourcef(source, AL_GAIN, ToAlGain(volume));
    if (AudioSystem* audio = Audio(false))
        audio->Voices().SetOwnerGain(InstanceId(), volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (unsigned source = LiveSource())
        alSourcef(source, AL_PITCH, ToAlPitch(pitch));
    if (AudioSystem* audio = Audio(false))
        audio->Voices().SetOwnerPitch(InstanceId(), pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (unsigned source = LiveSource())
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
    if (!_clip)
        return;
    if (unsigned source = EnsureSource()) {
        alSourceStop(source); // play on a paused source would resume it, not restart
        alSourcePlay(source);
    }
}

void AudioSource::Stop() {
    if (unsigned source = LiveSource())
        alSourceStop(source);
    if (AudioSystem* audio = Audio(false))
        audio->Voices().StopOwner(InstanceId());
}

void AudioSource::Pause() {
    if (SourceState() == AL_PLAYING)
        alSourcePause(_source);
    if (AudioSystem* audio = Audio(false))
        audio->Voices().PauseOwner(InstanceId(), true);
}

void AudioSource::UnPause() {
    // Only a paused clip may go on; alSourcePlay on a stopped one would start it from the
    // beginning.
    if (SourceState() == AL_PAUSED)
        alSourcePlay(_source);
    if (AudioSystem* audio = Audio(false))
        audio->Voices().PauseOwner(InstanceId(), false);
}

bool AudioSource::IsPlaying() const {
    return SourceState() == AL_PLAYING;
}
bool AudioSource::IsPaused() const {
    return SourceState() == AL_PAUSED;
}

float AudioSource::Time() const {
    const int state = SourceState();
    if (state != AL_PLAYING && state != AL_PAUSED)
        return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with negative times.
    if (!_clip || !(seconds >= 0.0f))
        return;
    if (unsigned source = EnsureSource()) {
        // OpenAL rejects an offset past the end, so the position stops one frame short. For a 2
        // second clip at 44100 Hz, asking for 5 gives about 1.99998.
        const float last = static_cast<float>(std::max(0.0, _clip->Length() - 1.0 / _clip->Frequency()));
        alSourcef(source, AL_SEC_OFFSET, std::min(seconds, last));
    }
}

VoiceId AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    AudioSystem* audio = Audio(true);
    if (!audio || !clip)
        return {};
    return audio->Voices().Play(std::move(clip), InstanceId(), _volume, volumeScale, _pitch);
}

int AudioSource::PlayingOneShots() const {
    AudioSystem* audio = Audio(false);
    return audio ? audio->Voices().PlayingCount(InstanceId()) : 0;
}

AudioFadeHandle AudioSource::FadeVolume(float to, float seconds, std::function<void()> onComplete) {
    // StartFade only adds to the system's list, so this kill is what keeps the source to one fade.
    // It comes first, so the old fade ends even if no audio system can be had.
    _fade.Kill();
    AudioSystem* audio = Audio(true);
    if (!audio)
        return {};
    _fade = audio->StartFade(*this, to, seconds, std::move(onComplete));
    return _fade;
}

// Read back from OpenAL, so it can differ from Volume() when ToAlGain has changed the value.
float AudioSource::AppliedGain() const {
    if (!LiveSource())
        return 0.0f;
    ALfloat gain = 0.0f;
    alGetSourcef(_source, AL_GAIN, &gain);
    return gain;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (AudioSystem* audio = Audio(false))
        audio->Voices().StopOwner(InstanceId());
    ReleaseSource();
}

} // namespace Engine
