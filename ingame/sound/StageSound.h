#pragma once

#include <functional>

#include "app/mvvm/Singleton.h"

namespace ProjectName::InGame {

// The stage's sound effects by index and pitch. The stage scene connects it to the audio service; until
// then (and on a headless board) a play goes nowhere. Tests listen through the same sink.
class StageSound : public Shared::Singleton<StageSound> {
public:
    using Sink = std::function<void(int index, float pitch)>;

    void Play(int index, float pitch = 1.0f) const {
        if (_sink)
            _sink(index, pitch);
    }
    void SetSink(Sink sink) { _sink = std::move(sink); }

private:
    friend class Shared::Singleton<StageSound>;
    StageSound() = default;
    Sink _sink;
};

} // namespace ProjectName::InGame
