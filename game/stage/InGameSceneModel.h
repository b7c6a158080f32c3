#pragma once

#include <memory>

#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneModel.h"
#include "data/master/game/StageNormalDAO.h"
#include "data/master/game/StageNormalOrderDAO.h"
#include "game/stage/InGameAnalyticsModel.h"
#include "game/stage/InGameSceneData.h"
#include "game/stage/InGameUIModel.h"
#include "ingame/game_state/GameModel.h"

class ISceneContext;

namespace ProjectName::InGame {

// One stage from start to leaving: which stage (from the pending context), the HUD's and the game's
// models, the analytics, and the clear, failure, revive, restart and quit steps with what they save.
class InGameSceneModel : public SceneModel {
public:
    InGameSceneModel();

    bool IsHardLevel = false;
    bool IsGoHomeOnClear = false;
    int ReviveCoinCount = 0;
    int ReviveMoveCount = 0;
    std::shared_ptr<InGameUIModel> UI;
    std::shared_ptr<GameModel> Game;
    std::unique_ptr<InGameAnalyticsModel> Analytics;

    StageType Type() const { return _context ? _context->StageType : StageType::Normal; }
    int StageTotalCount() const { return _context ? _context->StageTotalCount : 0; }
    // The master data gave a stage for the count and its board can be played.
    bool IsPlayable() const;
    bool IsShowAdsOnClear() const { return _orderDto && _orderDto->IsShowAdsOnClear == 1; }
    bool IsShowAdsOnExit() const { return _orderDto && _orderDto->IsShowAdsOnExit == 1; }
    bool IsShowAdsOnReset() const { return _orderDto && _orderDto->IsShowAdsOnReset == 1; }
    bool CanReviveByCoin() const;

    InGameClearData ClearGame();
    InGameFailData FailGame();
    void QuitGame();
    void ResetGame();
    // Nothing unless the game is in Fail.
    void ReviveGame(int moveCount);
    // Nothing unless the coins suffice and the game is in Fail.
    void ReviveByCoin(int moveCount);
    // Grants the clear coins (the bonus multiplies them); returns the coins granted.
    int ReceiveClearReward(bool bonus, int coins);
    void ReceiveRewards(const std::vector<ItemData>& items);
    std::shared_ptr<InGameSceneContext> GetNextInGameSceneContext() const;
    std::shared_ptr<ISceneContext> GetHomeSceneContext(bool cleared) const;
    std::shared_ptr<InGameSceneContext> GetCurrentInGameSceneContext() const { return _context; }
    void Dispose() override;

private:
    std::shared_ptr<const Shared::Database::Game::StageNormalDTO> _stageDto;
    std::shared_ptr<const Shared::Database::Game::StageNormalOrderDTO> _orderDto;
    std::shared_ptr<InGameSceneContext> _context;
};

} // namespace ProjectName::InGame
