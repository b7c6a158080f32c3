/*
 * Plays tracks of one cue by resolving the track, loading its clip through the audio system's
 * cache and starting a pooled voice. The voices share one owner tag, by which Stop and
 * PlayingCount find them again. The sheet itself is shared, so pitch edits reach its other users.
 */
#include "engine/audio/CuePlayer.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// Looks without creating, so stopping or counting never starts up an audio system.
AudioSystem* FindAudio() {
    return Runtime::HasCurrent() ? Runtime::Current().FindSystem<AudioSystem>() : nullptr;
}

} // namespace

CuePlayer::CuePlayer(std::shared_ptr<CueSheet> sheet, int cueIndex)
    : _sheet(std::move(sheet)), _cueIndex(cueIndex) {
    if (!GetCue())
        Log::Warning("audio: cue sheet has no cue " + std::to_string(cueIndex));
}

CuePlayer::~CuePlayer() {
    Stop();
}

const Cue* CuePlayer::GetCue() const {
    return _sheet ? std::as_const(*_sheet).At(_cueIndex) : nullptr;
}

Cue* CuePlayer::MutableCue() {
    return _sheet ? _sheet->At(_cueIndex) : nullptr;
}

VoiceId CuePlayer::Play(int trackIndex) {
    const Cue* cue = GetCue();
    const CueTrack* track = cue ? cue->Track(trackIndex) : nullptr;
    if (!track)
        return {};
    auto& audio = Runtime::Current().GetSystem<AudioSystem>();
    auto clip = audio.LoadClip(track->ClipPath);
    if (!clip)
        return {};
    // Taken only once a clip has loaded; 0 means nothing was ever started, and lets Stop and
    // PlayingCount return early.
    if (!_owner)
        _owner = audio.NewVoiceOwner();
    return audio.Voices().Play(std::move(clip), _owner, track->Volume, 1.0f, track->Pitch);
}

VoiceId CuePlayer::Play(std::string_view trackName) {
    const Cue* cue = GetCue();
    // An unknown name gives index -1, which the other overload turns into an empty VoiceId.
    return cue ? Play(cue->IndexOf(trackName)) : VoiceId{};
}

void CuePlayer::SetTrackPitch(int trackIndex, float pitch) {
    Cue* cue = MutableCue();
    if (CueTrack* track = cue ? cue->Track(trackIndex) : nullptr)
        track->Pitch = pitch;
}

void CuePlayer::Stop() {
    if (!_owner)
        return;
    if (AudioSystem* audio = FindAudio())
        audio->Voices().StopOwner(_owner);
}

int CuePlayer::PlayingCount() const {
    AudioSystem* audio = _owner ? FindAudio() : nullptr;
    return audio ? audio->Voices().PlayingCount(_owner) : 0;
}

} // namespace Engine
