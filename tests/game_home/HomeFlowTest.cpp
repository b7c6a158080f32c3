// The full home scene in the real game: reached from a stage clear, left by the ladder's play button, skins
// bought on its skin panel (with coins and through the store stand-in) and ad removal bought in its shop.
#include "tests/game_stage/StageFixture.h"

#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/InGameClearPopup.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/skin/SkinService.h"
#include "outgame/skin_screen/SkinCellVM.h"
#include "outgame/skin_screen/SkinVM.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressVM.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/shop_ui/ShopCellView.h"
#include "shop_services/shop_ui/ShopPopups.h"
#include "shop_services/shop_ui/ShopScrollView.h"

namespace StageTest {
namespace {

using ProjectName::Home::HomeSceneVM;
using ProjectName::Home::PanelType;
using ProjectName::InGame::InGameClearPopup;
using State = SkinCellModel::StateType;

// Ids of rows in the skin source; the tests use the same numbers to find cells on the skin panel.
constexpr int CoinSkin = 2;  // piece_candy, 500 coins
constexpr int StoreSkin = 3; // piece_marble, made a store skin below

// Plays from a stage clear into the full home and works its screens by taps. The accessors go
// through Home() on each call, so they need the home scene to be loaded.
class HomeFlow : public StageFixture {
protected:
    // Stage 1 cleared sends the player home; the sample's coin skin is reachable there and its third piece
    // skin is sold in the store.
    void ClearToHome() {
        EditSource("game/skin.json", [](nlohmann::ordered_json& d) {
            for (auto& row : d["skin"]) {
                if (row["skin_id"] == CoinSkin)
                    row["unlock_level"] = 1;
                // The links run from the skin to shop row 7, from there to in-app product 5, and
                // from that to the store's product id. All three must agree for the purchase to
                // grant this skin.
                if (row["skin_id"] == StoreSkin) {
                    row["cost_type"] = "Purchase";
                    row["shop_id"] = 7;
                    row["unlock_level"] = 1;
                }
            }
        });
        EditSource("game/shop.json", [](nlohmann::ordered_json& d) {
            d["iap_product"].push_back({{"id", 5},
                                        {"iap_id", 5},
                                        {"product_type", "NonConsumable"},
                                        {"product_id", "com.kel.ballrope.skin_marble"}});
            // A copy of an existing row, so the columns not set here keep values the game can
            // read.
            auto row = d["shop"][0];
            row["id"] = row["shop_id"] = 7;
            row["item_type"] = "Skin";
            row["item_id"] = StoreSkin;
            row["item_count"] = 1;
            row["iap_id"] = 5;
            d["shop"].push_back(row);
        });
        // Sends the player home from stage 1 on, so a single clear is enough. The next parameter
        // chooses the full home over the simple one.
        SetParameter("ingame_to_home_stage_level", 1);
        SetParameter("is_home_outgame", 1);
        BootToStage();
        ASSERT_TRUE(ClearByTaps());
        ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
        Wait(0.5);
        TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextBtn");
        // Waits for the view model to have started and not just to exist, since the tests go on to
        // use its panels at once.
        ASSERT_TRUE(H().RunUntil([&] { return Home() && Home()->IsStarted(); }, 30.0)) << ActiveScene();
        ASSERT_EQ(ActiveScene(), "Home_OutGame");
    }
    HomeSceneVM* Home() {
        auto* vm = H().Scenes().FindFirstObjectOfType<HomeSceneVM>();
        // An object on its way out counts as gone, so nobody works with a scene that is being
        // unloaded.
        return vm && !vm->IsDestroying() ? vm : nullptr;
    }
    void TapObject(const Engine::GameObject& object) {
        // The tap goes through the event system and doesn't invoke the button directly, so the way
        // a real touch takes is tested too. The frames after it let the result take effect.
        ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(object));
        H().RunFrames(3);
    }
    void OpenSkinPanel() {
        TapObject(Home()->_panelFooter.Get()->Button(PanelType::Skin)->GetGameObject());
        Wait(0.5);
    }
    Kel::Skin::SkinVM& Skin() { return *Home()->_skinPanel.Get()->_skin.Get(); }
    SkinCellModel& Cell(int id) { return *Skin().GetModel()->GetCell(id); }
    void TapCell(int id) { TapObject(Skin().CellView(id)->_btn.Get()->GetGameObject()); }
    void CloseOverlay() {
        Wait(0.5); // the close button answers once the overlay is in
        TapObject(Skin()._unlockAnim.Get()->_closeBtn.Get()->GetGameObject());
        Wait(0.6);
    }
    static Sdk::SimulatedStore& Store() { return Sdk::Services::Simulated<Sdk::SimulatedStore>(); }
};

TEST_F(HomeFlow, AClearGoesToTheFullHomeAndPlayStartsTheNextStage) {
    ClearToHome();
    auto* ladder = Home()->_homePanel.Get()->_stageProgress.Get();
    ASSERT_NE(ladder->GetModel()->CurrentData(), nullptr);
    // Stage 1 was cleared on the way here, so the ladder stands at 2, the stage that play must
    // start.
    EXPECT_EQ(ladder->GetModel()->CurrentData()->StageIndex, 2);
    TapObject(ladder->GetPlayBtn()->_btn.Get()->GetGameObject());
    ASSERT_TRUE(WaitForStage(2, 20.0)) << ActiveScene();
    EXPECT_EQ(ActiveScene(), "InGame");
}

TEST_F(HomeFlow, ASkinBoughtWithCoinsThenOneThroughTheStoreAreEachEquipped) {
    ClearToHome();
    // Brings the balance to exactly the skin's price whatever the clear paid: with 120 coins it
    // adds 380. The purchase must then leave 0.
    WalletService::I().AddCoin(500 - Coins());
    OpenSkinPanel();
    ASSERT_EQ(Cell(CoinSkin).State().Value(), State::Appear);
    TapCell(CoinSkin);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), CoinSkin);
    // Skin 1 was equipped before, and just one piece skin can be equipped at a time.
    EXPECT_EQ(Cell(1).State().Value(), State::Unequip);
    CloseOverlay();

    EXPECT_EQ(Cell(StoreSkin).BtnText().Value(),
              Store().Controls().DefaultPrice + Store().Controls().DefaultCurrency)
        << "a store skin shows the store's price";

    // A store purchase that is cancelled changes nothing.
    Store().Purchases().Push(Sdk::PurchaseScript::Cancelled());
    TapCell(StoreSkin);
    Wait(5.0);
    EXPECT_FALSE(SkinService::I().IsUnlock(StoreSkin));
    EXPECT_EQ(Cell(StoreSkin).State().Value(), State::Appear);
    // Still 1 from the coin skin: the cancelled purchase opened no unlock overlay.
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 1);

    TapCell(StoreSkin);
    Wait(2.0);
    // The cancelled attempt and the successful one.
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), 2);
    EXPECT_TRUE(SkinService::I().IsUnlock(StoreSkin)) << "granted through the grant point";
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), StoreSkin);
    EXPECT_TRUE(Cell(StoreSkin).IsUnlock) << "owned at once on the open screen";
    EXPECT_EQ(Cell(StoreSkin).State().Value(), State::Equip);
    EXPECT_EQ(Cell(CoinSkin).State().Value(), State::Unequip);
    EXPECT_EQ(Cell(1).State().Value(), State::Unequip);
    EXPECT_EQ(Cell(1001).State().Value(), State::Equip) << "backgrounds untouched";
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 2);
    CloseOverlay();

    // Never bought twice: its button now selects; picking the coin skin and back again reaches no store.
    TapCell(CoinSkin);
    TapCell(StoreSkin);
    Wait(1.0);
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), 2);
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), StoreSkin);

    // Both stay owned, the store one equipped, in the next start.
    Shutdown();
    Boot();
    EXPECT_TRUE(SkinService::I().IsUnlock(CoinSkin));
    EXPECT_TRUE(SkinService::I().IsUnlock(StoreSkin));
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), StoreSkin);
}

TEST_F(HomeFlow, ADeferredStorePaymentFreesTheScreenAndItsSkinComesOncePaid) {
    ClearToHome();
    OpenSkinPanel();
    Store().Purchases().Push(Sdk::PurchaseScript::Deferred());
    TapCell(StoreSkin);
    Wait(2.0);
    // The loading cover must be gone although the payment is open, or the player would be locked
    // out until it is settled.
    EXPECT_FALSE(GlobalUI::I()->Loading()->IsShow());
    EXPECT_FALSE(SkinService::I().IsUnlock(StoreSkin));
    // The payment is settled from the store's side, without another tap, and the open screen has
    // to follow by itself.
    ASSERT_TRUE(Store().CompleteDeferred(Store().LastTransactionId()));
    Wait(2.0);
    EXPECT_TRUE(SkinService::I().IsUnlock(StoreSkin));
    EXPECT_TRUE(Cell(StoreSkin).IsUnlock);
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), StoreSkin);
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 1);
}

TEST_F(HomeFlow, AdRemovalBoughtInTheShopHidesBothNoAdsButtonsAndTheBanner) {
    ClearToHome();
    auto& ads = Sdk::Services::Simulated<Sdk::SimulatedAdMediation>();
    // The id is copied first, as it is needed again after the purchase.
    const std::string banner = AdService::I().MAXBannerAdInstance.AdUnitId;
    auto* panel = Home()->_homePanel.Get();
    // The pointer stays usable after the purchase because the button is switched off and not
    // destroyed.
    auto* bannerBtn = &Home()->_footerBannerBtn.Get()->GetGameObject();
    // These checks show that the buttons and the banner were there to begin with, without which
    // their absence at the end would prove nothing.
    ASSERT_TRUE(panel->_noAdsBtn.Get()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(bannerBtn->ActiveSelf());
    ASSERT_TRUE(ads.IsBannerShown(banner));

    TapObject(panel->_shopBtn.Get()->GetGameObject());
    Wait(0.5);
    auto* shop = Popup<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    // Looks up the cell by its shop id; it is null when the list doesn't hold that product.
    auto* cell = shop->GetComponent<ShopScrollView>()->FindCell(3);
    ASSERT_NE(cell, nullptr);
    TapObject(cell->_btn.Get()->GetGameObject());
    Wait(2.0);

    // The purchase is recorded, and the home scene behind the shop has to change at once, without
    // being loaded again.
    EXPECT_TRUE(PlayerPurchaseProductService::I().NoAds());
    EXPECT_FALSE(panel->_noAdsBtn.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bannerBtn->ActiveSelf());
    EXPECT_FALSE(Home()->_footerBannerArea.Get()->ActiveSelf());
    EXPECT_FALSE(ads.IsBannerShown(banner));
}

} // namespace
} // namespace StageTest
