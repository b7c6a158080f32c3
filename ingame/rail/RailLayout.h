#pragma once

namespace Engine {
class BoxCollider;
class GameObject;
} // namespace Engine

namespace ProjectName::InGame {

struct RailMotion;

// Lays out what shows and catches an object on its rail: the rail bar along the whole slide (hidden when
// there is no rail) and the first-stage hit box stretched over it. Ropes and bombs share it.
void LayoutRail(const RailMotion& rail, Engine::GameObject* railRoot, Engine::GameObject* moveSegment,
                Engine::BoxCollider* box);

} // namespace ProjectName::InGame
