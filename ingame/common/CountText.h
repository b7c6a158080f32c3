#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace ProjectName::InGame {

// A small decimal number lying face up on the board (flat seven-segment digits, up is +z), for the lock and
// cut counters. Shows 0 to 99; a negative number shows nothing.
class CountText : public Engine::Component {
public:
    // A text of two digits `height` tall under `parent`.
    static CountText* Create(const char* name, Engine::Transform& parent, const Engine::Color& colour,
                             float height);

    void SetNumber(int number);
    int Number() const { return _number; }

private:
    static constexpr int kDigits = 2;
    static constexpr int kSegments = 7;
    // Segments a..g of each digit, ones digit first.
    std::vector<Engine::WeakRef<Engine::GameObject>> _segments;
    std::vector<float> _segmentX; // each segment's place within its digit
    float _onesOffset = 0.0f;
    int _number = -1;
};

} // namespace ProjectName::InGame
