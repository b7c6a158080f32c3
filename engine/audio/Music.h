#pragma once

#include <memory>

#include "engine/audio/AudioFade.h"

namespace Engine {

class AudioClip;
class AudioSource;

// Music on one source: fades in, fades out and the change of track that does both in turn.
namespace Music {

// Puts `clip` on the source (restarting it), plays it from volume 0 and fades up to `volume` over `seconds`.
// A null clip leaves the source silent and stopped.
AudioFadeHandle FadeIn(AudioSource& source, std::shared_ptr<AudioClip> clip, float seconds, bool loop,
                       float volume);
// Fades to 0 over `seconds`, then stops the source and clears its clip.
AudioFadeHandle FadeOut(AudioSource& source, float seconds);
// Fades the current music out over outSeconds, stops and clears it, then fades `next` in over inSeconds.
AudioFadeHandle CrossFade(AudioSource& source, std::shared_ptr<AudioClip> next, float outSeconds,
                          float inSeconds, bool loop, float volume);

} // namespace Music
} // namespace Engine
