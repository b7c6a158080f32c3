#pragma once

#include <memory>
#include <utility>

#include "outgame/home_panel/BasePanelModel.h"
#include "outgame/skin_screen/SkinModel.h"
#include "outgame/stage_ladder/StageProgressModel.h"
#include "outgame/win_streak/WinStreakModel.h"

namespace ProjectName::Home {

// The home panel: the stage ladder with its play button, the win streak, the shop and no-ads buttons.
class HomePanelModel : public BasePanelModel {
public:
    HomePanelModel(int stageCount, bool isClearStage);
    // The ladder's look of a stage count from its order row; (Default, None) for a count below 1 or no row.
    static std::pair<Kel::StageProgress::StageProgressCellType, Kel::StageProgress::StageProgressIconType>
    GetStageCellInfo(int stageCount);

    std::shared_ptr<Kel::StageProgress::StageProgressModel> StageProgress;
    bool NoAdsBtnEnable = false;
    std::shared_ptr<Kel::WinStreak::WinStreakModel> WinStreak;
};

// The skin panel; the skin screen fills it.
class SkinPanelModel : public BasePanelModel {
public:
    SkinPanelModel(int stageCount, Kel::Skin::SkinModel::PurchaseFn purchase)
        : BasePanelModel(PanelType::Skin),
          Skin(std::make_shared<Kel::Skin::SkinModel>(stageCount, std::move(purchase), SkinType::Piece)) {}
    std::shared_ptr<Kel::Skin::SkinModel> Skin;
};

} // namespace ProjectName::Home
