/*
 * Finds cues and tracks by index or exact name, giving null or -1 when there is no match. The
 * returned pointers lead into the vectors, so adding or removing elements can invalidate them.
 */
#include "engine/audio/CueSheet.h"

#include <utility>

namespace Engine {

const CueTrack* Cue::Track(int index) const {
    return index >= 0 && index < static_cast<int>(Tracks.size()) ? &Tracks[static_cast<size_t>(index)]
                                                                 : nullptr;
}

CueTrack* Cue::Track(int index) {
    // as_const picks the const overload, which checks the range; without it this would call itself
    // forever.
    return const_cast<CueTrack*>(std::as_const(*this).Track(index));
}

int Cue::IndexOf(std::string_view trackName) const {
    for (size_t i = 0; i < Tracks.size(); ++i)
        if (Tracks[i].Name == trackName)
            return static_cast<int>(i);
    return -1;
}

const Cue* CueSheet::Find(std::string_view cueName) const {
    for (auto& cue : Cues)
        if (cue.Name == cueName)
            return &cue;
    return nullptr;
}

const Cue* CueSheet::At(int index) const {
    return index >= 0 && index < static_cast<int>(Cues.size()) ? &Cues[static_cast<size_t>(index)] : nullptr;
}

Cue* CueSheet::At(int index) {
    return const_cast<Cue*>(std::as_const(*this).At(index));
}

} // namespace Engine
