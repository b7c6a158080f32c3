#pragma once

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace ProjectName::InGame {

class PieceVM;
class RopeVM;
class BombVM;

// The board's object templates. Every object carries its colliders (a ball: a sphere of its own radius; a
// rope: the ray-target boxes over its rail range and two thin hit boxes, 1 long for a straight rope and √2
// for a diagonal one; a bomb: its rail box and hit sphere). With views the objects are also drawn.
struct BoardTemplates {
    static PieceVM* MakeBall(Engine::Transform& parent, int colorIndex, bool withViews);
    static RopeVM* MakeRope(Engine::Transform& parent, bool diagonal, bool withViews);
    static BombVM* MakeBomb(Engine::Transform& parent, bool withViews);
    // The burst played where a ball leaves the screen.
    static Engine::ParticleSystem* MakeSolveEffect(Engine::Transform& parent);
};

} // namespace ProjectName::InGame
