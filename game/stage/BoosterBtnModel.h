#pragma once

#include <memory>

#include "app/mvvm/Model.h"
#include "app/scene/InGameSceneContext.h"
#include "data/master/game/BoosterDAO.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "ingame/messages/BoosterType.h"

namespace ProjectName::InGame {

// One booster button of the stage: its master row, whether it is unlocked at this stage level, the
// player's stock, and the stream of uses taken. A type without a master row stays locked.
class BoosterBtnModel : public Shared::MVVM::Model {
public:
    BoosterBtnModel(BoosterType type, int stageLevel, StageType stageType);

    const BoosterType Type;
    const std::shared_ptr<const Shared::Database::Game::BoosterDTO> Dto;
    const bool IsUnlock;
    const bool IsUnlockAppeal;
    bool Enable = false;

    int CoinCount() const { return Dto ? Dto->CoinPrice : 0; }
    bool CanUseByCoin() const;
    const Engine::Rx::ReactiveProperty<int>& Count() const { return _count; }
    Engine::Rx::Observable<BoosterType> OnUse() const { return _onUse.AsObservable(); }

    void SetEnable(bool enable) { Enable = enable; }
    // One use from the stock; nothing with an empty stock.
    void UseByStock();
    // Spends the price and takes one use; false, spending nothing, when the coins are short or no row.
    bool UseByCoin();
    // A use paid by a video.
    void UseByAd();
    // Reads the stock again (after a cancel put one back).
    void UpdateCount();
    void Dispose() override;

private:
    Engine::Rx::ReactiveProperty<int> _count{0};
    Engine::Rx::Subject<BoosterType> _onUse;
};

} // namespace ProjectName::InGame
