/*
 * Builds a bomb's starting state, placing its integer cell on the ground plane with the cell's y
 * as z.
 */
#include "ingame/bomb/BombModel.h"

namespace ProjectName::InGame {

BombModel::BombModel(int x, int y, int moveDirection, int moveLength, float moveOffset, float moveSpeed)
    : RailMotion(moveDirection, moveLength, moveOffset, moveSpeed),
      Position(static_cast<float>(x), 0.0f, static_cast<float>(y)) {}

} // namespace ProjectName::InGame
