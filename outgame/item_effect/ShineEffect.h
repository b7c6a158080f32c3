#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ProjectName::Common {

// A flash of the image on this object: it grows and fades out. Play again restarts it.
class ShineEffect : public Engine::Component {
public:
    float Duration = 0.35f;
    float MaxScale = 1.6f;

    void MoveTo(const glm::vec3& worldPosition);
    void Play();
    // A flash that grows with the count (the start of a flight).
    void Emit(int count);
    int PlayCount() const { return _playCount; }

private:
    void Flash(float scale);
    Engine::Tween _tween;
    int _playCount = 0;
};

} // namespace ProjectName::Common
