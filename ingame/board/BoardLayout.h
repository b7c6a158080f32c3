#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingame/bomb/BombModel.h"
#include "ingame/piece/PieceModel.h"
#include "ingame/rope/RopeModel.h"

namespace ProjectName::InGame {

// The objects parsed from a stage's layout cells, or why the layout cannot be played.
struct BoardLayout {
    std::vector<std::shared_ptr<PieceModel>> Pieces;
    std::vector<std::shared_ptr<RopeModel>> Ropes;
    std::vector<std::shared_ptr<BombModel>> Bombs;
    std::optional<std::string> Error;

    // Ten cells per row, the first row the top of the board. `ballTemplateCount` is the number of ball
    // colours the scene has (a ball whose colour and direction both miss it cannot be shown).
    static BoardLayout Parse(const std::vector<std::vector<std::string>>& rows,
                             const PieceModel::Speeds& speeds, int ballTemplateCount);
    // One code of a cell at (x, y); an error text for a malformed code.
    std::optional<std::string> LoadContentById(std::string_view code, int x, int y,
                                               const PieceModel::Speeds& speeds, int ballTemplateCount);
};

} // namespace ProjectName::InGame
