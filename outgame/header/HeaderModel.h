#pragma once

#include <memory>

#include "app/mvvm/Model.h"
#include "outgame/header/CoinModel.h"
#include "outgame/heart_ui/HeartModel.h"

namespace ProjectName::Common {

// The header bar's state for the whole run: coins, hearts and whether its buttons take input.
class HeaderModel : public Shared::MVVM::Model {
public:
    HeaderModel();

    std::shared_ptr<CoinModel> Coin;
    std::shared_ptr<HeartModel> Heart;
    bool CanInput = true;

    void SetCanInput(bool canInput) { CanInput = canInput; }
    void Load();
    void Dispose() override;
};

} // namespace ProjectName::Common
