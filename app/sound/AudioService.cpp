/*
 * Wraps a cue player that Start creates from the cue sheet and OnDestroy releases. Each Play first
 * asks SoundOn; with no player, plays and stops do nothing.
 */
#include "app/sound/AudioService.h"

#include "app/sound/KelAudioManager.h"

void AudioService::Start() {
    // The sheet and cue index must be set before Start, which reads them once.
    if (_cueSheetAsset)
        _cueController =
            std::make_unique<Engine::CuePlayer>(_cueSheetAsset, _audioConductorInterface.CueIndex);
}

void AudioService::OnDestroy() {
    if (_cueSheetAsset)
        OnCueSheetUnused(*_cueSheetAsset);
    _cueController.reset();
}

bool AudioService::SoundOn() const {
    if (IsSoundOn)
        return IsSoundOn();
    // A missing manager, or one without a callback, means sound on.
    auto* manager = KelAudioManager::I();
    return !manager || !manager->IsSoundOn || manager->IsSoundOn();
}

void AudioService::Play(const std::string& trackName) {
    if (SoundOn() && _cueController)
        _cueController->Play(trackName);
}

void AudioService::Play(int index) {
    if (SoundOn() && _cueController)
        _cueController->Play(index);
}

void AudioService::Play(int index, float pitch) {
    if (!SoundOn() || !_cueController)
        return;
    _cueController->SetTrackPitch(index, pitch);
    _cueController->Play(index);
}

void AudioService::Stop() {
    // Does not ask SoundOn, so tracks can be stopped with the option off.
    if (_cueController)
        _cueController->Stop();
}

void AudioService::OnCueSheetUnused(const Engine::CueSheet& /*sheet*/) {}
