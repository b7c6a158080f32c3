#include "ingame/board/BoardArea.h"

#include <algorithm>
#include <cmath>

#include "ingame/board/PuzzleBoardModel.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombModel.h"
#include "ingame/piece/PieceModel.h"
#include "ingame/rope/RopeModel.h"

namespace ProjectName::InGame {

namespace {

void AddCell(BoardArea& area, bool& any, const glm::vec3& cell) {
    const glm::vec2 c(std::round(cell.x), std::round(cell.z));
    if (!any) {
        area.Min = c;
        area.Max = c;
        any = true;
    }
    area.Min = glm::min(area.Min, c);
    area.Max = glm::max(area.Max, c);
}

void AddRail(BoardArea& area, bool& any, const glm::vec3& cell, const RailMotion& rail) {
    AddCell(area, any, cell);
    if (rail.MoveLength > 0)
        AddCell(area, any, cell + rail.RailAxis() * static_cast<float>(rail.MoveLength));
}

// A rope may lie on its cell's edge and its posts reach past its ends: the area takes them in, wherever the
// rail takes the rope.
void AddRopeEnds(BoardArea& area, const RopeModel& rope) {
    constexpr float kPostReach = 0.15f;
    const bool diagonal = rope.Direction >= 3;
    const glm::vec3 centre =
        rope.Position + (diagonal ? glm::vec3(0.0f) : PuzzleBoardVM::GimmickOffset(rope.Offset));
    // Half the rope's span on each axis; a rope that turns sweeps a square either way.
    glm::vec2 half =
        diagonal ? glm::vec2(0.5f) : (rope.Direction == 1 ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 0.0f));
    if (rope.CanRotate)
        half = glm::vec2(std::max(half.x, half.y));
    half += glm::vec2(kPostReach);
    const glm::vec3 travel = rope.RailAxis() * static_cast<float>(std::max(rope.MoveLength, 0));
    for (const glm::vec3& at : {centre, centre + travel}) {
        area.Min = glm::min(area.Min, glm::vec2(at.x, at.z) - half);
        area.Max = glm::max(area.Max, glm::vec2(at.x, at.z) + half);
    }
}

} // namespace

BoardArea BoardArea::Of(const PuzzleBoardModel& board) {
    BoardArea area;
    bool any = false;
    for (const auto& piece : board.Pieces)
        AddCell(area, any, piece->CellPosition());
    for (const auto& rope : board.Ropes)
        AddRail(area, any, rope->Position, *rope);
    for (const auto& bomb : board.Bombs)
        AddRail(area, any, bomb->Position, *bomb);
    if (!any)
        return {};
    // Cell centres to the cells' outer edges.
    area.Min -= glm::vec2(0.5f);
    area.Max += glm::vec2(0.5f);
    for (const auto& rope : board.Ropes)
        AddRopeEnds(area, *rope);
    return area;
}

} // namespace ProjectName::InGame
