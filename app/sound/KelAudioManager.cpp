/*
 * Plays effects and music through two weakly held audio sources, and does nothing when the needed
 * source is gone. Music goes through PlayBGM, while the fades run a volume tween kept in
 * BgmFadeProcess and call StopBGM or FadeInBGM when it completes. The clip on the music source is
 * the shared state: it decides whether a request counts as new.
 */
#include "app/sound/KelAudioManager.h"

#include "app/settings/ResourcesData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {
std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path) {
    return Engine::Runtime::Current().GetSystem<Engine::AudioSystem>().LoadClip(path);
}
} // namespace

void KelAudioManager::PlaySE(const std::string& seName) {
    // Checked here as well as in the overload, so no clip is loaded while sound is off.
    if (!SoundOn())
        return;
    PlaySE(LoadClip(ResourcesData::SE + "/" + seName));
}

void KelAudioManager::PlaySE(std::shared_ptr<Engine::AudioClip> clip) {
    auto* source = SESource();
    if (!SoundOn() || !source || !clip)
        return;
    source->SetClip(clip);
    source->SetVolume(SeVolume);
    source->SetLoop(false);
    // The move comes last because SetClip above still needs the pointer.
    source->PlayOneShot(std::move(clip));
}

void KelAudioManager::PlayDefaultButtonSE() {
    PlaySE(ResourcesData::SE_DEFAULT_BUTTON);
}

void KelAudioManager::StopSE() {
    if (auto* source = SESource())
        source->Stop();
}

void KelAudioManager::SetSEVolume(float volume) {
    // Kept even without a source, since PlaySE applies it before each effect.
    SeVolume = volume;
    if (auto* source = SESource())
        source->SetVolume(volume);
}

bool KelAudioManager::PlayBGM(const std::string& name, bool isLoop) {
    auto* source = BgmSource();
    if (!SoundOn() || !source)
        return false;
    const std::string path = ResourcesData::BGM + "/" + name;
    // Only the part after the last slash is compared: "BGM/a/b" gives "b".
    const std::string fileName = path.substr(path.rfind('/') + 1);
    if (source->Clip() && source->Clip()->Name() == fileName)
        return false;
    source->SetClip(LoadClip(path));
    // Set again on each start, since a fade-out may have left the source at 0.
    source->SetVolume(BgmVolume);
    source->SetLoop(isLoop);
    source->Play();
    return true;
}

void KelAudioManager::StopBGM() {
    if (auto* source = BgmSource()) {
        source->Stop();
        // Clearing the clip lets PlayBGM start the same music again; otherwise it would find the
        // name in place and return false.
        source->SetClip(nullptr);
    }
}

void KelAudioManager::PauseBGM() {
    if (auto* source = BgmSource())
        source->Pause();
}

void KelAudioManager::UnPauseBGM() {
    if (auto* source = BgmSource())
        source->UnPause();
}

bool KelAudioManager::IsBGMPlaying() const {
    auto* source = BgmSource();
    return source && source->IsPlaying();
}

void KelAudioManager::SetBgmVolume(float volume) {
    BgmVolume = volume;
    if (auto* source = BgmSource())
        source->SetVolume(volume);
}

Engine::Tween KelAudioManager::FadeBgmVolume(float to, float time) {
    // The tween's callbacks hold a weak reference, so a source destroyed during the fade is
    // skipped.
    Engine::WeakRef<Engine::AudioSource> target = bgmSource;
    auto tween = Engine::Tweens::To<float>(
        [target] {
            auto* s = target.Get();
            return s ? s->Volume() : 0.0f;
        },
        [target](float v) {
            if (auto* s = target.Get())
                s->SetVolume(v);
        },
        to, time);
    tween.SetAutoKill(true).SetLink(this);
    return tween;
}

void KelAudioManager::FadeInBGM(const std::string& path, float time, bool isLoop) {
    if (!SoundOn())
        return;
    if (BgmFadeProcess.IsActive()) {
        // Clearing the clip makes PlayBGM treat the request as new, even for the music that was
        // fading.
        if (auto* source = BgmSource())
            source->SetClip(nullptr);
        BgmFadeProcess.Kill();
    }
    PlayBGM(path, isLoop);
    // PlayBGM has just set full volume; it goes to 0 before the tween is made, so the rise starts
    // from silence.
    if (auto* source = BgmSource())
        source->SetVolume(0.0f);
    BgmFadeProcess = FadeBgmVolume(BgmVolume, time);
}

void KelAudioManager::FadeOutBGM(float time) {
    // The completion callback holds the manager weakly, as it may be gone by the time the fade
    // ends.
    Engine::WeakRef<KelAudioManager> self(this, Life());
    BgmFadeProcess = FadeBgmVolume(0.0f, time);
    BgmFadeProcess.OnComplete([self] {
        if (auto* me = self.Get())
            me->StopBGM();
    });
}

void KelAudioManager::CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop) {
    if (!SoundOn())
        return;
    Engine::WeakRef<KelAudioManager> self(this, Life());
    BgmFadeProcess = FadeBgmVolume(0.0f, outTime);
    BgmFadeProcess.OnComplete([self, path, inTime, isLoop] {
        if (auto* me = self.Get()) {
            me->StopBGM();
            // FadeInBGM asks SoundOn again: if the option went off during the fade-out, the old
            // music stops and no new one starts.
            me->FadeInBGM(path, inTime, isLoop);
        }
    });
}
