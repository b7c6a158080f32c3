/*
 * Runs music on one audio source through volume fades, with the work that follows a fade-out done
 * in the callback passed along with it. A cross-fade therefore uses the source for one track after
 * the other, not for both at once.
 */
#include "engine/audio/Music.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Engine::Music {

namespace {

void StopAndClear(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

} // namespace

AudioFadeHandle FadeIn(AudioSource& source, std::shared_ptr<AudioClip> clip, float seconds, bool loop,
                       float volume) {
    // The earlier fade goes first, so it cannot keep writing over the volume set below.
    source.KillFade();
    if (!clip) {
        StopAndClear(source);
        return {};
    }
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetVolume(0.0f);
    source.Play();
    return source.FadeVolume(volume, seconds);
}

AudioFadeHandle FadeOut(AudioSource& source, float seconds) {
    // The source may be gone when the fade ends, so the callback holds a reference it can test.
    return source.FadeVolume(0.0f, seconds, [target = RefOf(&source)] {
        if (AudioSource* s = target.Get())
            StopAndClear(*s);
    });
}

AudioFadeHandle CrossFade(AudioSource& source, std::shared_ptr<AudioClip> next, float outSeconds,
                          float inSeconds, bool loop, float volume) {
    auto fadeInNext = [target = RefOf(&source), next = std::move(next), inSeconds, loop, volume]() mutable {
        if (AudioSource* s = target.Get()) {
            StopAndClear(*s);
            FadeIn(*s, std::move(next), inSeconds, loop, volume);
        }
    };
    return source.FadeVolume(0.0f, outSeconds, std::move(fadeInNext));
}

} // namespace Engine::Music
