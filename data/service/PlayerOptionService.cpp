/*
 * Reads and changes the player's single settings row in DBModel and passes volume and music
 * changes on to the installed audio hooks. Getters return off or 0 while there is no row, and
 * setters then store nothing. Init should run once the tables are loaded, since without a row it
 * returns with nothing set.
 */
#include "data/service/PlayerOptionService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerOptionDTO;

PlayerOptionDTO* PlayerOptionService::_playerOption() const {
    return DBModel::I().Player.PlayerOption.Value();
}
void PlayerOptionService::Save() const {
    DBModel::I().Player.PlayerOption.SaveAll();
}

void PlayerOptionService::Init() {
    auto* row = _playerOption();
    // The flag guards later starts: without it, each start would overwrite the player's own
    // choices with these defaults.
    if (!row || row->IsInitialized)
        return;
    row->IsInitialized = true;
    row->SeVolume = 1.0f;
    row->BgmVolume = 1.0f;
    row->EnableSound = true;
    row->EnableVibe = true;
    Save();
}

bool PlayerOptionService::Sound() const {
    return _playerOption() && _playerOption()->EnableSound;
}
bool PlayerOptionService::Vibe() const {
    return _playerOption() && _playerOption()->EnableVibe;
}
bool PlayerOptionService::Noti() const {
    return _playerOption() && _playerOption()->EnableNoti;
}
float PlayerOptionService::SeVolume() const {
    return _playerOption() ? _playerOption()->SeVolume : 0.0f;
}
float PlayerOptionService::BgmVolume() const {
    return _playerOption() ? _playerOption()->BgmVolume : 0.0f;
}

void PlayerOptionService::SetNoti(bool value) {
    Change([&](PlayerOptionDTO& row) { row.EnableNoti = value; });
}

void PlayerOptionService::SetSeVolume(float volume) {
    // The hook is called before the row is looked up, so the volume changes even when there is no
    // row to store it in. An unset hook must be skipped, as calling an empty std::function throws.
    if (_audio.SetSEVolume)
        _audio.SetSEVolume(volume);
    Change([&](PlayerOptionDTO& row) { row.SeVolume = volume; });
}

void PlayerOptionService::SetBgmVolume(float volume) {
    if (_audio.SetBgmVolume)
        _audio.SetBgmVolume(volume);
    Change([&](PlayerOptionDTO& row) { row.BgmVolume = volume; });
}

void PlayerOptionService::SwitchEnableSound() {
    auto* row = _playerOption();
    if (!row)
        return;
    row->EnableSound = !row->EnableSound;
    Save();
    // The switch has already been flipped, so this tests the new state: going from on to off picks
    // PauseBGM. Both hooks are members, so the reference binds to one of them without a copy.
    const auto& action = row->EnableSound ? _audio.UnPauseBGM : _audio.PauseBGM;
    if (action)
        action();
}

void PlayerOptionService::SwitchEnableVibe() {
    Change([](PlayerOptionDTO& row) { row.EnableVibe = !row.EnableVibe; });
}
