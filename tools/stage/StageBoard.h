#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ingame/board/PuzzleBoardModel.h"

namespace StageTool {

// One layout row: the ten cells col_1 .. col_10, top row of the board first.
using CellRow = std::array<std::string, 10>;

// Layout rows as the master data holds them (content id and row ids from 1).
std::vector<ProjectName::InGame::PuzzleBoardModel::ContentRow>
MakeContentRows(const std::vector<CellRow>& rows, int contentId = 1);
// The camera row that frames a board of that many layout rows.
std::shared_ptr<Shared::Database::Game::StageCameraDTO> MakeCameraRow(int rowCount, int contentId = 1);
// A board model from cells, with no tutorials.
std::shared_ptr<ProjectName::InGame::PuzzleBoardModel>
MakeBoard(const std::vector<CellRow>& rows, const ProjectName::InGame::FlightSettings& settings);
// Flight numbers for tests and tools that run without master data: every speed 10.
ProjectName::InGame::FlightSettings DefaultSettings();

} // namespace StageTool
