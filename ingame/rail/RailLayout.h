#pragma once

namespace Engine {
class BoxCollider;
class GameObject;
} // namespace Engine

namespace ProjectName::InGame {

struct RailMotion;

// The drawn rail: its root (hidden when there is no rail), the bar along the whole slide and its two ends.
// Any part may be missing.
struct RailParts {
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Segment = nullptr;
    Engine::GameObject* Point0 = nullptr;
    Engine::GameObject* Point1 = nullptr;
};

// Lays out what shows and catches an object on its rail: the rail drawing along the whole slide and the
// first-stage hit box stretched over it. Ropes and bombs share it.
void LayoutRail(const RailMotion& rail, const RailParts& parts, Engine::BoxCollider* box);

// Width of the drawn rail bar, in cells.
inline constexpr float RailWidth = 0.16f;

} // namespace ProjectName::InGame
