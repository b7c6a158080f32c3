#pragma once

#include <memory>

namespace ProjectName::InGame {

class PuzzleBoardModel;
class PuzzleBoardVM;

// Lays a stage's board out with its views in the scene being built or the active one: a top-down
// orthographic main camera and a light when the scene has no main camera yet, then the board root with
// its balls, ropes and bombs, framed by the stage's camera row. Null, building nothing, when the board
// cannot be played.
PuzzleBoardVM* BuildBoardScene(const std::shared_ptr<PuzzleBoardModel>& model);

} // namespace ProjectName::InGame
