#include "ingame/board/BoardArea.h"

#include <cmath>

#include "ingame/board/PuzzleBoardModel.h"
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
    return area;
}

} // namespace ProjectName::InGame
