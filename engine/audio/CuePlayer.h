#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/CueSheet.h"
#include "engine/audio/VoicePool.h"

namespace Engine {

// Plays the tracks of one cue of a sheet on pooled voices; plays overlap. Made when its scene starts and kept
// by a component; the sounds it started stop when it goes.
class CuePlayer {
public:
    CuePlayer(std::shared_ptr<CueSheet> sheet, int cueIndex);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Plays a track at its volume and pitch; no voice when the track, its clip or an output is missing.
    VoiceId Play(int trackIndex);
    VoiceId Play(std::string_view trackName);
    // Sets a track's pitch in the sheet: every later play of it, by anyone, uses the new pitch.
    void SetTrackPitch(int trackIndex, float pitch);
    // Stops every sound this player started, at once.
    void Stop();
    int PlayingCount() const;

    const std::shared_ptr<CueSheet>& Sheet() const { return _sheet; }
    const Cue* GetCue() const;

private:
    Cue* MutableCue();

    std::shared_ptr<CueSheet> _sheet;
    int _cueIndex;
    std::uint64_t _owner = 0; // voice-pool tag, taken on first play
};

} // namespace Engine
