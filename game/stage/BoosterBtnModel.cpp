/*
 * Works out whether a booster is unlocked and takes each use from the stock, for coins or after a
 * video, then announces it on one stream. Only the stock path lowers the count; Dispose ends the
 * stream.
 */
#include "game/stage/BoosterBtnModel.h"

#include "outgame/booster/BoosterService.h"
#include "outgame/wallet/WalletService.h"

namespace ProjectName::InGame {

// Dto is declared before the two flags, so it is already set when they read it.
BoosterBtnModel::BoosterBtnModel(BoosterType type, int stageLevel, StageType stageType)
    : Type(type), Dto(BoosterService::I().GetBooster(type)),
      IsUnlock(Dto && stageLevel >= Dto->UnlockStageLevel),
      IsUnlockAppeal(Dto && BoosterService::I().UnlockAppealEnable && stageLevel == Dto->UnlockStageLevel &&
                     stageType == StageType::Normal) {
    _count.SetValue(BoosterService::I().GetCount(type));
}

bool BoosterBtnModel::CanUseByCoin() const {
    return Dto && WalletService::I().HasCoin(Dto->CoinPrice);
}

void BoosterBtnModel::UseByStock() {
    if (_count.Value() <= 0)
        return;
    // The count is lowered before the use is announced, so a subscriber to OnUse reads the new
    // stock.
    _count.SetValue(BoosterService::I().Remove(Type, 1));
    _onUse.OnNext(Type);
}

bool BoosterBtnModel::UseByCoin() {
    if (!CanUseByCoin())
        return false;
    WalletService::I().RemoveCoin(Dto->CoinPrice);
    _onUse.OnNext(Type);
    return true;
}

void BoosterBtnModel::UseByAd() {
    _onUse.OnNext(Type);
}

void BoosterBtnModel::UpdateCount() {
    _count.SetValue(BoosterService::I().GetCount(Type));
}

void BoosterBtnModel::Dispose() {
    _onUse.OnCompleted();
}

} // namespace ProjectName::InGame
