/*
 * Turns layout cells into the content and camera rows the game's board model takes, then into the
 * model itself. MakeBoard joins the two row builders: the cells become content rows, and their
 * count alone decides the camera row, both with the default content id 1. It passes an empty
 * tutorial list, so only the cells and the flight settings vary between boards.
 */
#include "tools/stage/StageBoard.h"

#include <algorithm>

#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"

namespace StageTool {

using ProjectName::InGame::FlightSettings;
using ProjectName::InGame::PuzzleBoardModel;

std::vector<PuzzleBoardModel::ContentRow> MakeContentRows(const std::vector<CellRow>& rows, int contentId) {
    std::vector<PuzzleBoardModel::ContentRow> out;
    int id = 1;
    for (const auto& r : rows) {
        auto row = std::make_shared<Shared::Database::Game::StageContentDTO>();
        row->Id = id++;
        row->ContentId = contentId;
        std::string* cols[10] = {&row->Col1, &row->Col2, &row->Col3, &row->Col4, &row->Col5,
                                 &row->Col6, &row->Col7, &row->Col8, &row->Col9, &row->Col10};
        // The cells are copied, and an empty one is stored as "0", the code for a free cell.
        for (size_t i = 0; i < 10; ++i)
            *cols[i] = r[i].empty() ? "0" : r[i];
        out.push_back(row);
    }
    return out;
}

// The zoom stays at 10 up to 17 rows (17 * 0.5 + 1.5 = 10) and grows by 0.5 for each row after
// that.
std::shared_ptr<Shared::Database::Game::StageCameraDTO> MakeCameraRow(int rowCount, int contentId) {
    auto cam = std::make_shared<Shared::Database::Game::StageCameraDTO>();
    cam->Id = contentId;
    cam->ContentId = contentId;
    cam->PositionX = 4.5f;
    cam->PositionY = 20.0f;
    // Half the last row index: 8 rows give 3.5, a single row gives 0.
    cam->PositionZ = (static_cast<float>(rowCount) - 1.0f) * 0.5f;
    // Ten columns and a margin must fit across a 9:16 portrait screen (half-width 5.6 -> half-height 10);
    // only very tall boards need more.
    cam->Zoom = std::max(10.0f, static_cast<float>(rowCount) * 0.5f + 1.5f);
    return cam;
}

std::shared_ptr<PuzzleBoardModel> MakeBoard(const std::vector<CellRow>& rows,
                                            const FlightSettings& settings) {
    return std::make_shared<PuzzleBoardModel>(
        MakeContentRows(rows), MakeCameraRow(static_cast<int>(rows.size())),
        std::vector<PuzzleBoardModel::TutorialRow>{}, nullptr, nullptr, settings);
}

FlightSettings DefaultSettings() {
    FlightSettings s;
    s.MoveSpeeds.fill(10.0f);
    return s;
}

} // namespace StageTool
