#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "outgame/skin_screen/SkinCellModel.h"

class ShopModel;

// Store purchases of skins from the home's skin screen. One at a time, with the loading overlay while the
// store answers (a deferred payment ends the wait; its skin comes when it is delivered). A delivered skin
// is announced to the screen as an item message, as the shop announces what it grants.
class HomeSkinPurchase : public Engine::Component {
public:
    void Buy(const SkinCellModel::ShopRow& row);
    bool IsBuying() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLoading(bool loading);
    std::shared_ptr<ShopModel> _shop;
    bool _loadingShown = false;
};
