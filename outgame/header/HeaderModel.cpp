/*
 * Creates the coin and heart models, loads the hearts, and disposes both models along with itself.
 */
#include "outgame/header/HeaderModel.h"

namespace ProjectName::Common {

HeaderModel::HeaderModel() : Coin(std::make_shared<CoinModel>()), Heart(std::make_shared<HeartModel>()) {
    Load();
}

void HeaderModel::Load() {
    Heart->Load();
}

void HeaderModel::Dispose() {
    Model::Dispose();
    Coin->Dispose();
    Heart->Dispose();
}

} // namespace ProjectName::Common
