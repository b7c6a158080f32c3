#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/mvvm/SingletonComponent.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

// Sound effects from "SE" and one music track from "BGM", kept across scene loads. Every play is silent while
// the player's sound option is off; volumes, stops and pauses always act.
class KelAudioManager : public Shared::KelSingletonComponent<KelAudioManager> {
public:
    Engine::WeakRef<Engine::AudioSource> seSource;
    Engine::WeakRef<Engine::AudioSource> bgmSource;
    float SeVolume = 1.0f;
    float BgmVolume = 1.0f;
    // The music fade last started.
    Engine::Tween BgmFadeProcess;
    // Reads the player's sound option; the boot scene installs it. Without one, sound is on.
    std::function<bool()> IsSoundOn;

    Engine::AudioSource* SESource() const { return seSource.Get(); }
    Engine::AudioSource* BgmSource() const { return bgmSource.Get(); }

    // The clip "SE/<seName>" as a one-shot; a name with no clip plays nothing.
    void PlaySE(const std::string& seName);
    void PlaySE(std::shared_ptr<Engine::AudioClip> clip);
    void PlayDefaultButtonSE();
    void StopSE();
    void SetSEVolume(float volume);

    // Starts "BGM/<name>"; false with the option off, or when that clip is already on the music source.
    bool PlayBGM(const std::string& name, bool isLoop);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    bool IsBGMPlaying() const;
    void SetBgmVolume(float volume);
    // Starts the music at volume 0 and raises it to BgmVolume over `time` seconds.
    void FadeInBGM(const std::string& path, float time, bool isLoop);
    // Lowers the music to 0 over `time` seconds, then stops it and clears its clip.
    void FadeOutBGM(float time);
    // Fades the current music out, then fades `path` in (restarting it even when it is the same clip).
    void CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop);

private:
    bool SoundOn() const { return !IsSoundOn || IsSoundOn(); }
    Engine::Tween FadeBgmVolume(float to, float time);
};
