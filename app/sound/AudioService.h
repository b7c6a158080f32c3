#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/mvvm/SingletonComponent.h"
#include "engine/audio/CuePlayer.h"
#include "engine/audio/CueSheet.h"

// The cue player's settings for a scene.
struct AudioConductorSettings {
    int CueIndex = 0;
};

// Numbered or named tracks of the stage scene's cue sheet; lives with that scene. Silent while the player's
// sound option is off.
class AudioService : public Shared::SingletonComponent<AudioService> {
public:
    AudioConductorSettings _audioConductorInterface;
    std::shared_ptr<Engine::CueSheet> _cueSheetAsset;
    // Reads the player's sound option; without one the kept sound manager's option is used (on when absent).
    std::function<bool()> IsSoundOn;

    void Play(const std::string& trackName);
    void Play(int index);
    // Sets the track's pitch in the sheet for good, then plays it.
    void Play(int index, float pitch);
    void Stop();
    void OnCueSheetUnused(const Engine::CueSheet& sheet);
    Engine::CuePlayer* CueController() const { return _cueController.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool SoundOn() const;
    std::unique_ptr<Engine::CuePlayer> _cueController;
};
