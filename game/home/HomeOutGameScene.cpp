#include "game/home/HomeOutGameScene.h"

#include <memory>

#include "app/popup/PopupManager.h"
#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/home/HomeSkinPurchase.h"
#include "outgame/home/HomeSceneBuilder.h"
#include "outgame/home/HomeSceneVM.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/receipt/IapProductService.h"
#include "shop_services/settings/SettingPopup.h"
#include "shop_services/shop_ui/ShopModel.h"
#include "shop_services/shop_ui/ShopPopups.h"

namespace {

// Each popup gets a shop model of its own: the popup's view-models dispose the model they are given when
// the popup goes, so one kept by the scene would be dead by the second opening.
void ShowShop() {
    auto* manager = PopupManager::I();
    if (auto* popup = manager ? manager->Create<ShopPopup>() : nullptr) {
        popup->Init(std::make_shared<ShopModel>());
        popup->Show();
    }
}

void ShowSettingPopup() {
    auto* manager = PopupManager::I();
    if (auto* popup = manager ? manager->Create<SettingPopup>() : nullptr) {
        popup->Init();
        popup->Show();
    }
}

// The offer closes once the store has answered, bought or not; ad removal reaches the scene through the
// purchase records it follows.
void ShowShopNoAdsPopup() {
    auto shop = std::make_shared<ShopModel>();
    const auto entry = shop->GetNoAdsShopData();
    if (!entry || !entry->CanPurchase)
        return;
    auto* manager = PopupManager::I();
    auto* popup = manager ? manager->Create<ShopNoAdsPopup>() : nullptr;
    if (!popup)
        return;
    popup->Init(*entry);
    auto ref = Engine::RefOf(popup);
    popup->OnClickBuy()
        .Subscribe([shop, ref, data = *entry](Engine::Unit) {
            // Only store entries are sold here, and one purchase at a time.
            if (data.CostType != ShopCostType::Purchase || shop->IsLoading().Value())
                return;
            auto hide = [ref] {
                if (auto* p = ref.Get())
                    p->Hide();
            };
            shop->BuyWithPurchase(data, hide, [hide](int) { hide(); });
        })
        .AddTo(popup);
    popup->Show();
}

void Build(Engine::Scene& /*scene*/) {
    auto* vm = ProjectName::Home::HomeSceneBuilder::Build();
    vm->ShowBannerBottom = [] { AdService::I().ShowBannerBottom(); };
    vm->HideBannerBottom = [] { AdService::I().HideBannerBottom(); };
    vm->ShowShop = ShowShop;
    vm->ShowSettingPopup = ShowSettingPopup;
    vm->ShowShopNoAdsPopup = ShowShopNoAdsPopup;
    auto purchase = Engine::RefOf(vm->GetGameObject().AddComponent<HomeSkinPurchase>());
    vm->BuySkinWithPurchase = [purchase](const SkinCellModel::ShopRow& row) {
        if (auto* p = purchase.Get())
            p->Buy(row);
    };
    vm->SkinPriceText = [](const SkinCellModel::ShopRow& row) {
        return row ? PurchaseService::I().GetPriceStringWithIsoCurrencyCode(
                         IapProductService::I().GetIapProduct(row->IapId).get())
                   : std::string();
    };
}

} // namespace

void HomeOutGameScene::Register(Engine::Runtime& runtime) {
    ProjectName::Home::HomeSceneBuilder::RegisterTemplates(runtime);
    runtime.Scenes().Register(GlobalSceneName::Home_OutGame, Build);
}
