#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/mvvm/Model.h"
#include "ingame/rail/RailMotion.h"

namespace ProjectName::InGame {

// A bomb's state: its cell, its rail and whether it has exploded.
class BombModel : public Shared::MVVM::Model, public RailMotion {
public:
    BombModel(int x, int y, int moveDirection, int moveLength, float moveOffset, float moveSpeed);

    glm::vec3 Position;
    bool IsExploded = false;

    void Explode() { IsExploded = true; }
    void FixExplode() { IsExploded = false; }
};

} // namespace ProjectName::InGame
