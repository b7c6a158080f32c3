#pragma once

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace ProjectName::InGame {

// The flat marks the board's pieces wear so each reads from above at phone size: a ball's facing arrow and
// colour mark, the lock, the rope's turn arrows, the bomb's skull and spark. All lie in the xz plane facing
// +y, a few triangles each.
struct BoardShapes {
    // A drawn part under `parent`, its mesh lifted to `height`; the material's "_Color" is `colour`.
    static Engine::GameObject* Part(const char* name, Engine::Transform& parent, Engine::Mesh mesh,
                                    const Engine::Color& colour, float height);
    // Every vertex of the mesh takes `colour` (the material's colour multiplies it).
    static Engine::Mesh Tinted(Engine::Mesh mesh, const Engine::Color& colour);

    // A white arrowhead along +z with a dark rim, filling the front of a ball of `radius`.
    static Engine::Mesh BallArrow(float radius);
    // The mark of ball colour `colorIndex` (a disc, square, diamond, cross, ring or bars), `size` across,
    // centred on the origin: two colours that look alike never share a mark.
    static Engine::Mesh ColourMark(int colorIndex, float size);
    static constexpr int ColourMarkCount = 6;
    // Two curved arrows turning round the origin (a tap turns this rope).
    static Engine::Mesh TurnArrows(float radius, float width);
    // A skull face: the white head (cranium and jaw) and, separately, its dark eyes and nose.
    static Engine::Mesh SkullHead(float size);
    static Engine::Mesh SkullHoles(float size);
    // A four-pointed spark `size` across.
    static Engine::Mesh Spark(float size);
};

} // namespace ProjectName::InGame
