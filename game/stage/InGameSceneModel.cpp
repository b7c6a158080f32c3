/*
 * Holds the rules and the saved effects of one stage. The constructor turns the pending scene
 * context into an order row and a stage row, and builds the HUD model, the game model and the
 * analytics from them. The clear, fail, revive, reset and quit steps then change the stage count,
 * the win streak, the wallet and the items, and send the matching event. Popups and scene changes
 * are left to the caller, which gets plain data or a context back.
 */
#include "game/stage/InGameSceneModel.h"

#include <cmath>
#include <typeinfo>

#include "app/scene/HomeSceneContext.h"
#include "app/scene/SceneRouter.h"
#include "data/service/ParameterService.h"
#include "engine/core/Log.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/board/PuzzleBoardModel.h"
#include "ingame/messages/Messages.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/item/ItemService.h"
#include "outgame/wallet/WalletService.h"
#include "outgame/win_streak/WinStreakModel.h"

namespace ProjectName::InGame {

InGameSceneModel::InGameSceneModel() {
    try {
        // A context of another type makes the cast throw. _context then stays null, and the
        // accessors fall back to a Normal stage with count 0.
        _context = SceneRouter::GetContext<InGameSceneContext>();
    } catch (const std::bad_cast&) {
        Engine::Log::Warning("the stage scene was opened with another scene's context");
    }
    auto& stages = NormalStageService::I();
    auto [order, stage] = stages.GetStageByTotalCount(StageTotalCount());
    _orderDto = order;
    _stageDto = stage;
    IsHardLevel = _orderDto && NormalStageService::IsHardLevel(*_orderDto);
    auto& params = ParameterService::I();
    // The limit itself counts: with a parameter of 10, clearing stage 10 already leads home.
    IsGoHomeOnClear = StageTotalCount() >= params.GetInt("ingame_to_home_stage_level");
    ReviveCoinCount = params.GetInt("ingame_game_over_revive_cost_coin");
    ReviveMoveCount = params.GetInt("ingame_game_over_revive_move_count");
    UI = std::make_shared<InGameUIModel>(StageTotalCount(), Type(), IsHardLevel);
    // Without a stage row Game stays null, which makes IsPlayable false; the other methods that
    // use Game check it first.
    if (_stageDto)
        Game = std::make_shared<GameModel>(_stageDto->ContentId, _stageDto->MoveCount, _stageDto->TutorialId,
                                           _stageDto->GimmickTutorialId, _stageDto->PlayerGimmickTutorialId);
    Analytics = std::make_unique<InGameAnalyticsModel>(StageTotalCount());
    // The start is reported, and its time taken, only for a stage that can be played.
    if (IsPlayable())
        Analytics->SendStart();
}

bool InGameSceneModel::IsPlayable() const {
    return _orderDto && Game && Game->PuzzleBoard && Game->PuzzleBoard->IsPlayable();
}

bool InGameSceneModel::CanReviveByCoin() const {
    return WalletService::I().HasCoin(ReviveCoinCount);
}

InGameClearData InGameSceneModel::ClearGame() {
    // The stage count and the streak are saved before any popup opens, so leaving during the popup
    // does not lose the clear. The coins and special rewards are only described in the result; the
    // Receive methods grant them.
    NormalStageService::I().AddTotalCount();
    UI->WinStreak->AddCount();
    InGameClearData data;
    data.ClearRewardCoin = _orderDto ? _orderDto->ClearCoinCount : 0;
    data.ClearRewardCoinBonusRate = ParameterService::I().GetParam("ingame_clear_reward_bonus_rate");
    if (_orderDto)
        data.SpecialRewards = ItemService::I().GetItemDatas(_orderDto->ClearRewardId);
    Analytics->SendClear();
    return data;
}

InGameFailData InGameSceneModel::FailGame() {
    Analytics->SendFail();
    // Whether the coins suffice is asked at the moment of failure, so the offer reflects the
    // current wallet.
    return InGameFailData{ReviveCoinCount, CanReviveByCoin(), ReviveMoveCount};
}

void InGameSceneModel::QuitGame() {
    // Quitting ends the win streak, as ResetGame does too; only the event differs.
    UI->WinStreak->ResetCount(StageTotalCount());
    Analytics->SendQuit();
}

void InGameSceneModel::ResetGame() {
    UI->WinStreak->ResetCount(StageTotalCount());
    Analytics->SendReset();
}

void InGameSceneModel::ReviveGame(int moveCount) {
    // Outside Fail a late or repeated call must not add moves, so it ends here without an event.
    if (!Game || Game->State.CurrentState.Value() != SampleGameEngine::StateType::Fail)
        return;
    // Moves are added while the game is still in Fail; the state changes last, so its subscribers
    // already find the new move count.
    Game->AddMoveCount(moveCount);
    Game->Revive();
    Game->State.Revive();
    Analytics->SendRevive();
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(Messages::FixAllBalls{});
    broker.Publish(Messages::EnableInput(Messages::EnableInput::AllPieces, false));
}

void InGameSceneModel::ReviveByCoin(int moveCount) {
    // Checks the same state as ReviveGame before any coin is taken, since the player would
    // otherwise pay for a revive that does nothing.
    if (!CanReviveByCoin() || !Game || Game->State.CurrentState.Value() != SampleGameEngine::StateType::Fail)
        return;
    WalletService::I().RemoveCoin(ReviveCoinCount);
    ReviveGame(moveCount);
    // A coin revive sends two events: the general one from ReviveGame and this one.
    Analytics->SendReviveByCoin();
}

int InGameSceneModel::ReceiveClearReward(bool bonus, int coins) {
    // The bonus rounds down: 25 coins at a rate of 1.5 give 37.5, so 37 are granted.
    if (bonus)
        coins = static_cast<int>(std::floor(ParameterService::I().GetParam("ingame_clear_reward_bonus_rate") *
                                            static_cast<float>(coins)));
    if (coins < 0)
        coins = 0;
    ItemService::I().Recive(ItemType::Coin, 0, coins);
    return coins;
}

void InGameSceneModel::ReceiveRewards(const std::vector<ItemData>& items) {
    ItemService::I().Recive(items);
}

std::shared_ptr<InGameSceneContext> InGameSceneModel::GetNextInGameSceneContext() const {
    // A missing context leads to stage 1; otherwise count 7 leads to 8, with the type always
    // Normal.
    return std::make_shared<InGameSceneContext>(StageType::Normal,
                                                _context ? _context->StageTotalCount + 1 : 1);
}

std::shared_ptr<ISceneContext> InGameSceneModel::GetHomeSceneContext(bool cleared) const {
    if (ParameterService::I().GetBool("is_home_outgame"))
        return std::make_shared<Home::HomeSceneContext>(cleared);
    return std::make_shared<Home::SimpleHomeSceneContext>();
}

void InGameSceneModel::Dispose() {
    if (UI)
        UI->Dispose();
}

} // namespace ProjectName::InGame
