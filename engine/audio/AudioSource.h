#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioFade.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioClip;
class AudioSystem;

// Plays a clip on an object: one main clip (loopable, pausable, with a play position) plus any number of
// overlapping one-shots that follow the source's volume and pitch. Disabling or destroying the source stops
// everything it plays. Volume and pitch are kept as given; OpenAL receives them clamped to what it accepts.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops the main clip first, as a new clip starts from its beginning.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Plays the main clip from its beginning (a playing or paused clip restarts); nothing without a clip.
    void Play();
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // Holds and resumes the main clip and the one-shots.
    void Pause();
    void UnPause();
    // True while the main clip plays (false while paused or stopped).
    bool IsPlaying() const;
    bool IsPaused() const;
    // Play position of the main clip in seconds.
    float Time() const;
    void SetTime(float seconds);

    // Plays `clip` once on a pooled voice at Volume() * volumeScale; one-shots overlap freely.
    VoiceId PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    int PlayingOneShots() const;

    // Moves Volume() to `to` over `seconds` of unscaled frame time, replacing a fade already running (which
    // then never completes). onComplete runs in a later frame, unless the fade is killed or the source goes.
    AudioFadeHandle FadeVolume(float to, float seconds, std::function<void()> onComplete = {});
    void KillFade() { _fade.Kill(); }
    bool IsFading() const { return _fade.IsActive(); }

    // The gain OpenAL holds for the main clip (0 when nothing can sound).
    float AppliedGain() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The runtime's audio system; made only when the call needs sound.
    AudioSystem* Audio(bool create) const;
    unsigned LiveSource() const;
    unsigned EnsureSource();
    int SourceState() const;
    void ReleaseSource();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    unsigned _source = 0; // the OpenAL source of the main clip, made on first use
    LifeRef _device;
    AudioFadeHandle _fade;
};

} // namespace Engine
