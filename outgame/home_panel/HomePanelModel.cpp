/*
 * Builds the home panel's model and decides how a cell of the stage ladder looks. The constructor
 * hands GetStageCellInfo to the stage progress model, which can then ask for the cell and icon
 * type of a stage by its count.
 */
#include "outgame/home_panel/HomePanelModel.h"

#include "data/master/game/StageNormalOrderDAO.h"
#include "data/service/ParameterService.h"
#include "ingame/stage_progress/NormalStageService.h"

namespace ProjectName::Home {

using Kel::StageProgress::StageProgressCellType;
using Kel::StageProgress::StageProgressIconType;

HomePanelModel::HomePanelModel(int stageCount, bool isClearStage)
    : BasePanelModel(PanelType::Home), StageProgress(std::make_shared<Kel::StageProgress::StageProgressModel>(
                                           stageCount, isClearStage, &GetStageCellInfo)),
      NoAdsBtnEnable(ParameterService::I().GetBool("home_no_ads_btn_enable")),
      WinStreak(std::make_shared<Kel::WinStreak::WinStreakModel>(true, stageCount)) {}

std::pair<StageProgressCellType, StageProgressIconType> HomePanelModel::GetStageCellInfo(int stageCount) {
    // Counts below 1 get the plain cell without a lookup in the stage order.
    if (stageCount <= 0)
        return {StageProgressCellType::Default, StageProgressIconType::None};
    // An empty order table leaves every cell plain.
    const auto order = NormalStageService::I().GetStageOrder(stageCount);
    if (!order)
        return {StageProgressCellType::Default, StageProgressIconType::None};
    // Cell and icon are chosen independently, and a value other than 1 falls back to plain:
    // CellType 1 with IconType 0 gives HardLevel with no icon.
    const auto cell =
        order->CellType == 1 ? StageProgressCellType::HardLevel : StageProgressCellType::Default;
    const auto icon = order->IconType == 1 ? StageProgressIconType::TreasureBox : StageProgressIconType::None;
    return {cell, icon};
}

} // namespace ProjectName::Home
