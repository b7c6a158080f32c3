#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One playable sound of a cue: a clip by resource path with its own volume and pitch.
struct CueTrack {
    std::string Name;
    std::string ClipPath; // resource path under the assets folder, as AudioSystem::LoadClip takes it
    float Volume = 1.0f;
    float Pitch = 1.0f;
};

// A named group of tracks, picked by index or by name.
struct Cue {
    std::string Name;
    std::vector<CueTrack> Tracks;

    const CueTrack* Track(int index) const;
    CueTrack* Track(int index);
    // The index of the first track of that name, or -1.
    int IndexOf(std::string_view trackName) const;
};

// The sounds of a scene, set up by the scene. Edits (a track's pitch) last for everyone playing the sheet.
struct CueSheet {
    std::string Name;
    std::vector<Cue> Cues;

    const Cue* Find(std::string_view cueName) const;
    const Cue* At(int index) const;
    Cue* At(int index);
};

} // namespace Engine
