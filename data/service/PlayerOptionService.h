#pragma once

#include <functional>

#include "app/mvvm/Singleton.h"

namespace Shared::Database::Player {
struct PlayerOptionDTO;
}

// The player's settings row (player_option): sound, vibration, notifications and volumes. Every change is
// saved at once.
class PlayerOptionService : public Shared::Singleton<PlayerOptionService> {
public:
    // What the settings change in the sound player (KelAudioManager); the app root installs it.
    struct AudioHooks {
        std::function<void(float)> SetSEVolume;
        std::function<void(float)> SetBgmVolume;
        std::function<void()> PauseBGM;
        std::function<void()> UnPauseBGM;
    };

    // First start only: sound and vibration on, both volumes 1 (notifications are left as they are).
    void Init();

    bool Sound() const;
    bool Vibe() const;
    bool Noti() const;
    float SeVolume() const;
    float BgmVolume() const;

    void SetNoti(bool value);
    void SetSeVolume(float volume);
    void SetBgmVolume(float volume);
    // Flips the switch, saves, then resumes or pauses the music.
    void SwitchEnableSound();
    void SwitchEnableVibe();

    void SetAudioHooks(AudioHooks hooks) { _audio = std::move(hooks); }
    // The row itself (the ad service restores the volumes from it); null before the tables are loaded.
    Shared::Database::Player::PlayerOptionDTO* _playerOption() const;

private:
    friend class Shared::Singleton<PlayerOptionService>;
    PlayerOptionService() = default;
    void Save() const;
    // Changes the row and saves it; nothing without the row.
    template <typename F> void Change(F change) {
        if (auto* row = _playerOption()) {
            change(*row);
            Save();
        }
    }

    AudioHooks _audio;
};
