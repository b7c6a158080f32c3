/*
 * Buys a skin through a shop model of its own and turns the result into an overlay change and an
 * item message. Awake creates the model and follows its loading state, Buy starts a purchase, and
 * OnDestroy takes both down. The model's loading state doubles as the lock that keeps a second
 * purchase from starting.
 */
#include "game/home/HomeSkinPurchase.h"

#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rx/MessageBroker.h"
#include "engine/scene/SceneManager.h"
#include "outgame/item/ItemApplyMessage.h"
#include "outgame/skin/SkinService.h"
#include "shop_services/shop_ui/ShopModel.h"
#include "shop_services/shop_ui/ShopPopups.h"

void HomeSkinPurchase::Awake() {
    _shop = std::make_shared<ShopModel>();
    // A weak reference, so a loading change that arrives after this component is gone is ignored.
    auto self = Engine::RefOf(this);
    _shop->IsLoading()
        .Subscribe([self](bool loading) {
            if (auto* p = self.Get())
                p->SetLoading(loading);
        })
        .AddTo(this);
}

bool HomeSkinPurchase::IsBuying() const {
    return _shop && _shop->IsLoading().Value();
}

void HomeSkinPurchase::Buy(const SkinCellModel::ShopRow& row) {
    // An empty row, a running purchase or a product id of 0 or less ends the call quietly, before
    // the store is asked.
    if (!row || !_shop || IsBuying() || row->IapId <= 0)
        return;
    // Copied out of the row and captured by value, since the store may answer long after the
    // caller's row is gone.
    const ItemData line(row->ItemType, row->ItemId, row->ItemCount);
    // Owned already (granted while the screen was open by another path): never bought twice.
    if (line.Type == ItemType::Skin && SkinService::I().IsUnlock(line.Id))
        return;
    auto self = Engine::RefOf(this);
    _shop->BuyWithPurchase(row->IapId,
                           [self, line] {
                               // The grant point has already granted it. An open shop announces its grants
                               // itself.
                               auto* p = self.Get();
                               if (!p ||
                                   Engine::Runtime::Current().Scenes().FindFirstObjectOfType<ShopPopup>())
                                   return;
                               Engine::Rx::MessageBroker::Default().Publish(ItemApplyMessage(line));
                           },
                           {});
}

void HomeSkinPurchase::SetLoading(bool loading) {
    // Repeats are dropped, so the overlay gets one Show for one Hide, and OnDestroy does not hide
    // an overlay that this component never showed.
    if (loading == _loadingShown)
        return;
    _loadingShown = loading;
    auto* ui = GlobalUI::I();
    if (auto* overlay = ui ? ui->Loading() : nullptr) {
        if (loading)
            overlay->Show();
        else
            overlay->Hide();
    }
}

void HomeSkinPurchase::OnDestroy() {
    // The overlay belongs to the shared UI and outlives this component, so a purchase still
    // running at the scene's end would leave it up. It is hidden before the model that would
    // report the end is disposed.
    SetLoading(false);
    if (_shop)
        _shop->Dispose();
    _shop.reset();
}
