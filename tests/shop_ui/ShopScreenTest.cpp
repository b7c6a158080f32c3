// The shop popup over the store stand-in: each cell type bought with its result, the header's coins, the
// video cell's answers and a deferred payment.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/header/CoinVM.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/item/ItemApplyMessage.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/ad_shop/AdShopService.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/free_shop/FreeShopService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/shop/PurchaserShopService.h"
#include "shop_services/shop_ui/ShopCellView.h"
#include "shop_services/shop_ui/ShopPopups.h"
#include "shop_services/shop_ui/ShopScrollVM.h"
#include "shop_services/shop_ui/ShopScrollView.h"
#include "tests/shop_ui/ShopUIFixture.h"

namespace {

// Plays the shop popup from a cell's press through the simulated store or ad service to the
// wallet, the header and the list of cells. These tables are the master data: after the column
// names and an empty row come the entries, and a shop row reaches its store product through
// iap_id. ShopScreen's constructor prepares the store, and Open starts the game, the services, the
// store connection and the popup in that order, so tests call it before touching popup or view.
// ShopVideo adds a running ad service, and NoAdsOffer adds the separate ad-removal offer.
const char* ShopTables = R"({
    "iap_product": [["id","iap_id","product_type","product_id"], [],
        [1,1,"Consumable","coins"], [2,2,"NonConsumable","noads"], [3,3,"Consumable","pack"],
        [4,4,"NonConsumable","vip"]],
    "shop": [["id","shop_id","sort_order","item_type","item_id","item_count","img_name","cost_type","iap_id",
              "start_date","end_date","version_ios","version_android"], [],
        [1,1,1,"Coin",0,100,"shop_coin_s","Purchase",1,"none","none","null","null"],
        [2,2,2,"NoAds",0,1,"shop_noads","Purchase",2,"none","none","null","null"],
        [3,3,3,"Pack",10,1,"shop_starter","Purchase",3,"none","none","null","null"],
        [4,4,4,"Pack_NoAds",11,1,"shop_noads","Purchase",4,"none","none","null","null"],
        [5,5,5,"Coin",0,20,"shop_coin_ad","Ad",0,"none","none","null","null"],
        [6,6,6,"Coin",0,30,"shop_coin_free","Daily",0,"none","none","null","null"]],
    "shop_pack": [["id","pack_id","name"], [], [1,10,"Starter"], [2,11,"VIP"]],
    "shop_pack_detail": [["id","shop_pack_detail_id","pack_id","item_type","item_id","item_val"], [],
        [1,1,10,"Coin",0,50], [2,2,10,"Booster",1,2], [3,3,11,"Coin",0,500], [4,4,11,"NoAds",0,1]],
    "booster": [["id","booster_id","boot_count"], [], [1,1,0]]})";

class ShopScreen : public ShopUITest::ShopUIFixture {
protected:
    ShopScreen() {
        auto& store = Store();
        auto& c = store.Controls();
        // With no delays, an ordinary purchase completes within the short runs below; only
        // payments scripted as deferred stay open.
        c.ServicesInitDelay = c.ConnectDelay = c.PurchaseDelay = c.RestoreDelay = 0.0;
        std::vector<Sdk::CatalogueEntry> catalogue;
        // These ids equal the product_id values in iap_product. Shop row 1 has iap_id 1, which is
        // "coins", so its button reads 1.99USD.
        for (auto [id, price] :
             {std::tuple{"coins", "1.99"}, {"noads", "2.99"}, {"pack", "4.99"}, {"vip", "9.99"}}) {
            Sdk::CatalogueEntry e;
            e.StoreId = id;
            e.Price = price;
            e.Currency = "USD";
            catalogue.push_back(e);
        }
        store.SetCatalogue(catalogue);
    }
    static Sdk::SimulatedStore& Store() { return Sdk::Services::Simulated<Sdk::SimulatedStore>(); }

    void Open() {
        ExtraTables = nlohmann::json::parse(ShopTables);
        // The two parameters set the numbers used later: three rewarded videos before the cap, and
        // 3600 s between free coins.
        StartIn("Asia/Tokyo", {{"shop_max_coin_reward_count", 3}, {"shop_free_coin_reward_interval", 3600}},
                nullptr, Words());
        // The services are set up before the popup is built, since its cells draw on their state;
        // the booster service is there because pack 10 contains a booster.
        BoosterService::I().Init();
        AdShopService::I().Init();
        FreeShopService::I().Init();
        // Purchases are granted through this callback, which hands each paid product to the shop
        // service.
        PurchaseService::ApplyPurchase grant = [](const PurchaseService::IapProductDTO& p) {
            return PurchaserShopService::I().ApplyPurchase(p);
        };
        // The start-up task is kept in a member, as a local would be destroyed when Open returns.
        // The wait below then runs frames until the store is connected.
        _setup.emplace(PurchaseService::I().InitPurchaseSDK(std::move(grant)));
        ASSERT_TRUE(H().RunUntil([] { return PurchaseService::I().IsConnected(); }, 2.0));
        Header().SetVisible(true, false);
        // Listening starts before the popup exists, so no reward message is missed. Each message
        // adds one entry to Applied, and the subscription ends with the header.
        Engine::Rx::MessageBroker::Default()
            .Receive<ItemApplyMessage>()
            .Subscribe([this](const ItemApplyMessage& m) { Applied.push_back(m.Rewards); })
            .AddTo(&Header());
        popup = PopupManager::I()->Create<ShopPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(std::make_shared<ShopModel>());
        popup->Show();
        RunSeconds(0.4);
        view = popup->GetComponent<ShopScrollView>();
    }
    // The rows' names; the pack's own name wins over a word of its row.
    static nlohmann::json Words() {
        // Row 3 gets a word that must lose to its pack's name "Starter", and row 4 gets none, so
        // its "VIP" can come only from the pack table.
        auto words = SampleWords();
        int id = 100;
        for (auto [row, name] : {std::pair{1, "Coin Pile"},
                                 {2, "No Ads"},
                                 {3, "Not this"},
                                 {5, "Video Coins"},
                                 {6, "Daily Coins"}})
            words.push_back({{"id", id++}, {"keyword", ShopBaseCellView::NameWordKey(row)}, {"text", name}});
        return words;
    }
    ShopBaseCellView* Cell(int shopId) { return view->FindCell(shopId); }
    // A press of the cell's button as a tap gives it (cells low in the list may be scrolled out of view).
    void Press(int shopId) {
        ASSERT_NE(Cell(shopId), nullptr) << shopId;
        auto* btn = Cell(shopId)->_btn.Get();
        ASSERT_TRUE(btn->GetGameObject().ActiveInHierarchy());
        // Invoking OnClick directly goes past the button's own check, so a disabled button has to
        // be skipped here as a real tap would be.
        if (btn->IsInteractable())
            btn->OnClick.Invoke();
        H().RunFrames(1);
    }
    void Buy(int shopId) {
        Press(shopId);
        RunSeconds(0.5);
    }
    std::string HeaderCoins() { return Header().Coin()->_countText.Get()->GetText(); }
    CommonPopup* Message() { return H().Scenes().FindFirstObjectOfType<CommonPopup>(); }

    ShopPopup* popup = nullptr;
    ShopScrollView* view = nullptr;
    // One entry per reward message, in order of arrival.
    std::vector<std::vector<ItemData>> Applied;
    std::optional<Engine::Task<void>> _setup;
};

TEST_F(ShopScreen, CellsByTypeWithTheirButtons) {
    Open();
    ASSERT_EQ(view->Cells().size(), 6u);
    EXPECT_NE(dynamic_cast<ShopNoAdsCellView*>(Cell(2)), nullptr);
    EXPECT_NE(dynamic_cast<ShopPackCellView*>(Cell(3)), nullptr);
    EXPECT_NE(dynamic_cast<ShopPackCellView*>(Cell(4)), nullptr);
    // The view's own references to the video and daily cells must be the very cells found by id,
    // not copies.
    EXPECT_EQ(view->AdCoinCell.Get(), Cell(5));
    EXPECT_EQ(view->DailyCoinCell.Get(), Cell(6));
    EXPECT_EQ(Cell(1)->_btnText.Get()->GetText(), "1.99USD");
    EXPECT_EQ(Cell(6)->_btnText.Get()->GetText(), "Free");
    EXPECT_FALSE(Cell(5)->_btnText.Get()->GetGameObject().ActiveSelf()) << "the video cell shows its icon";
    // Row 4 sells pack 11, whose details are 500 coins and ad removal; hence the coin text and the
    // visible no-ads area.
    auto* pack = static_cast<ShopPackCellView*>(Cell(4));
    EXPECT_TRUE(pack->_noAdsArea.Get()->ActiveSelf());
    EXPECT_EQ(pack->_coinText.Get()->GetText(), "500");

    const std::pair<int, const char*> names[] = {{1, "Coin Pile"}, {2, "No Ads"},      {3, "Starter"},
                                                 {4, "VIP"},       {5, "Video Coins"}, {6, "Daily Coins"}};
    for (auto [row, name] : names)
        EXPECT_EQ(Cell(row)->_name.Get()->GetText(), name) << row;
    ShopData unnamed;
    unnamed.Dto = std::make_shared<Shared::Database::Game::ShopDTO>();
    unnamed.Dto->Id = 99;
    EXPECT_EQ(ShopBaseCellView::NameOf(unnamed), "") << "a row with no word stays unnamed";
}

TEST_F(ShopScreen, StorePurchasesGrantWithTheirResults) {
    Open();
    WalletService::I().AddCoin(0);
    Buy(1);
    // Row 1 grants 100 coins, and the header has to show the same total as the wallet.
    EXPECT_EQ(WalletService::I().Coin.Value(), 100);
    EXPECT_EQ(HeaderCoins(), "100");
    EXPECT_NE(Cell(1), nullptr) << "coins stay on sale";
    EXPECT_FALSE(Ui().Loading()->IsShow());

    Buy(3); // a pack: the confirmation first, its lines when it closes
    auto* confirm = H().Scenes().FindFirstObjectOfType<ShopConfirmPurchaseResultPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->_titleText.Get()->GetText(), "Purchase Successful");
    // Counted while the confirmation is still open, to show that the reward message goes out only
    // after OK is pressed.
    const size_t before = Applied.size();
    Tap(confirm->_okBtn);
    RunSeconds(0.4);
    EXPECT_EQ(Applied.size(), before + 1);
    // Pack 10 adds 50 coins to the 100 already there; its booster does not touch the wallet.
    EXPECT_EQ(WalletService::I().Coin.Value(), 150);

    // Row 2 is ad removal itself and row 4 a pack containing it, so both leave and 6 cells become
    // 4.
    Buy(2); // ad removal takes both no-ads offers with it
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_EQ(Cell(4), nullptr);
    EXPECT_EQ(view->Cells().size(), 4u);
}

TEST_F(ShopScreen, FreeCoinsThenTheirWait) {
    Open();
    Buy(6);
    EXPECT_EQ(WalletService::I().Coin.Value(), 30);
    auto* daily = static_cast<ShopCoinCellView*>(Cell(6));
    EXPECT_FALSE(daily->_btn.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(daily->_remainTimeArea.Get()->ActiveSelf());
    EXPECT_EQ(daily->_count.Get()->GetText(), "Climed");
    const std::string wait = daily->_remainTime.Get()->GetText();
    // The wait starts at 3600 s, and the run after the press may or may not cross a second, so
    // both readings are right.
    EXPECT_TRUE(wait == "01:00:00" || wait == "00:59:59") << wait;
    // 90000 s is 25 hours and is capped at 24:00:00; 3725 s is 3600 + 120 + 5, hence 01:02:05.
    EXPECT_EQ(ShopCoinCellView::RemainTimeText(90000), "24:00:00");
    EXPECT_EQ(ShopCoinCellView::RemainTimeText(3725), "01:02:05");
    EXPECT_EQ(ShopCoinCellView::RemainTimeText(0), "00:00:00");
}

TEST_F(ShopScreen, AVideoCellWithNoVideoAnswersAtOnce) {
    Open();
    auto* ad = static_cast<ShopCoinCellView*>(Cell(5));
    EXPECT_TRUE(ad->_remainAdCountLabel.Get()->ActiveSelf());
    // This test never starts the ad service, so no video can be ready when the cell is pressed.
    Press(5);
    ASSERT_NE(Message(), nullptr) << "a message comes at once";
    EXPECT_EQ(Message()->_title.Get()->GetText(), ShopScrollVM::NoVideoTitle);
    // The refusal must not leave the list locked: every cell still takes presses.
    for (auto* cell : view->Cells())
        EXPECT_TRUE(cell->_btn.Get()->IsInteractable()) << cell->ShopId;
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
}

class ShopVideo : public ShopScreen {
protected:
    static Sdk::SimulatedAdMediation& Ads() { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>(); }
    void StartAds() {
        auto& c = Ads().Controls();
        c.InitDelay = c.LoadDelay = 0.0;
        // A video lasts 1.0 s here; the runs after a press are chosen to outlast it.
        c.AdSeconds = 1.0;
        AdService::I().InitSdk({});
        // Start-up and loading are separate waits: the ad service must be initialised first, and
        // only then can a rewarded video become ready.
        ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsMaxInitialized; }, 5.0));
        H().RunFrames(3);
        ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsRewardReady(); }, 5.0));
    }
};

TEST_F(ShopVideo, WatchedVideosGrantUpToTheDailyCap) {
    Open();
    StartAds();
    auto* ad = static_cast<ShopCoinCellView*>(Cell(5));
    for (int watched = 1; watched <= 3; ++watched) {
        // Each round waits for a video to be ready again, because the previous one has been used
        // up.
        ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsRewardReady(); }, 5.0));
        Press(5);
        EXPECT_FALSE(Cell(1)->_btn.Get()->IsInteractable()) << "cells wait for the video";
        RunSeconds(1.6);
        // Row 5 grants 20 coins for each video, so the wallet reads 20, 40 and 60.
        EXPECT_EQ(WalletService::I().Coin.Value(), 20 * watched);
        EXPECT_EQ(HeaderCoins(), std::to_string(20 * watched));
        EXPECT_TRUE(Cell(1)->_btn.Get()->IsInteractable());
    }
    EXPECT_FALSE(ad->_btn.Get()->IsInteractable()) << "the cap is reached";
    EXPECT_FALSE(ad->_remainAdCountLabel.Get()->ActiveSelf());
    // Switching input back on for the whole list must not revive the video cell once its cap of 3
    // is reached.
    view->SetInput(true);
    EXPECT_FALSE(ad->_btn.Get()->IsInteractable());
}

TEST_F(ShopVideo, AFailingVideoAnswersAtOnceAndALateOneReachesNoClosedPopup) {
    Open();
    StartAds();
    // The failure is queued before the press, so it is the next video shown that fails.
    Ads().RewardedShows().Push({Sdk::RewardedOutcome::DisplayFailed});
    Press(5);
    RunSeconds(0.2);
    ASSERT_NE(Message(), nullptr);
    EXPECT_TRUE(Cell(5)->_btn.Get()->IsInteractable());
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
    // The first message has to go, or the check at the end could not tell it from one caused by
    // the second video.
    Message()->Hide();
    RunSeconds(0.4);

    ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsRewardReady(); }, 5.0));
    Press(5);
    Engine::WeakRef<ShopPopup> shop = Engine::RefOf(popup);
    // The shop is closed while the video is still running; the 2.0 s run then takes the clock past
    // the video's end.
    popup->Hide();
    RunSeconds(2.0);
    EXPECT_EQ(shop.Get(), nullptr);
    EXPECT_EQ(Message(), nullptr) << "no answer reaches the closed shop";
}

TEST_F(ShopScreen, ADeferredPaymentShowsWaitingAndLeavesWhenDelivered) {
    Open();
    // The script is queued before the purchase, so that the payment for row 2 is left open instead
    // of completing at once.
    Store().Purchases().Push(Sdk::PurchaseScript::Deferred());
    Buy(2);
    EXPECT_FALSE(Ui().Loading()->IsShow()) << "the busy overlay does not wait for the payment";
    ASSERT_NE(Cell(2), nullptr);
    EXPECT_TRUE(Cell(2)->_waitingText.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cell(2)->_waitingText.Get()->GetText(), "Waiting...");
    EXPECT_TRUE(Cell(1)->_btn.Get()->IsInteractable()) << "the other cells take presses again";
    // Delivery comes long after the press. Row 4 leaves along with row 2 because its pack contains
    // ad removal too.
    ASSERT_TRUE(Store().CompleteDeferred("SIM.1"));
    RunSeconds(0.5);
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_EQ(Cell(4), nullptr);
}

TEST_F(ShopScreen, ADeclinedDeferredPaymentGivesTheOfferBack) {
    Open();
    Store().Purchases().Push(Sdk::PurchaseScript::Deferred());
    Buy(2);
    ASSERT_TRUE(Cell(2)->_waitingText.Get()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Store().DeclineDeferred("SIM.1"));
    RunSeconds(0.5);
    ASSERT_NE(Cell(2), nullptr) << "nothing was bought";
    // Declining must undo the waiting state completely: the text goes, and the button is back and
    // takes presses.
    EXPECT_FALSE(Cell(2)->_waitingText.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(2)->_btn.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(2)->_btn.Get()->IsInteractable());
    EXPECT_FALSE(Ui().Loading()->IsShow());
}

TEST_F(ShopScreen, AShopOpenedAgainShowsTheWaitingPaymentAndLosesTheOfferOnDelivery) {
    Open();
    Store().Purchases().Push(Sdk::PurchaseScript::Deferred());
    Buy(2);
    popup->Hide();
    RunSeconds(0.5);

    popup = PopupManager::I()->Create<ShopPopup>();
    ASSERT_NE(popup, nullptr);
    // The second popup gets a model of its own, so the waiting state it reports cannot have been
    // kept by the closed popup's model.
    auto model = std::make_shared<ShopModel>();
    popup->Init(model);
    popup->Show();
    RunSeconds(0.4);
    // The old view belonged to the closed popup, and Cell reads this member, so it must be
    // replaced before any cell is looked up.
    view = popup->GetComponent<ShopScrollView>();
    ASSERT_NE(Cell(2), nullptr);
    EXPECT_TRUE(model->IsWaiting(2));
    EXPECT_TRUE(Cell(2)->_waitingText.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(2)->_btn.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(6)->_btn.Get()->GetGameObject().ActiveSelf()) << "other rows keep their buttons";

    ASSERT_TRUE(Store().CompleteDeferred("SIM.1"));
    RunSeconds(0.5);
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_EQ(Cell(4), nullptr);
}

class NoAdsOffer : public ShopScreen {
protected:
    // The offer as the home screen opens it: the model's no-ads entry, bought through the model.
    ShopNoAdsPopup* OpenOffer() {
        _offerModel = std::make_shared<ShopModel>();
        auto entry = _offerModel->GetNoAdsShopData();
        EXPECT_TRUE(entry);
        if (!entry)
            return nullptr;
        auto* offer = PopupManager::I()->Create<ShopNoAdsPopup>();
        EXPECT_NE(offer, nullptr) << "the offer's template is registered";
        if (!offer)
            return nullptr;
        offer->Init(*entry);
        // The handlers hold a weak reference, since the store's answer may come after the offer
        // has closed; hide then does nothing.
        Engine::WeakRef<ShopNoAdsPopup> ref = Engine::RefOf(offer);
        offer->OnClickBuy()
            .Subscribe([this, ref](Engine::Unit) {
                ++Presses;
                auto hide = [ref] {
                    if (auto* p = ref.Get())
                        p->Hide();
                };
                // Success and failure both end in hide, so the offer closes whether the purchase
                // goes through or is refused.
                _offerModel->BuyWithPurchase(ref.Get()->_data, hide, [hide](int) { hide(); });
            })
            .AddTo(offer);
        offer->Show();
        RunSeconds(0.4);
        return offer;
    }
    static bool NoAdsOwned() { return PlayerPurchaseProductService::I().NoAds(); }
    int Presses = 0;
    // Kept in the fixture because the press handler uses the model after OpenOffer has returned.
    std::shared_ptr<ShopModel> _offerModel;
};

TEST_F(NoAdsOffer, BuyingRemovesAdsClosesTheOfferAndNoneIsOfferedAgain) {
    UseScreen(1080, 1920);
    Open();
    // The shop is closed first, so the offer is alone in the picture and nothing else can answer
    // the tap.
    popup->Hide();
    RunSeconds(0.4);
    auto* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    auto* cell = offer->_view.Get();
    EXPECT_EQ(cell->_name.Get()->GetText(), "No Ads");
    EXPECT_EQ(cell->_btnText.Get()->GetText(), "2.99USD");
    Shot("shop_noads_popup.png");
    ExpectTidy(&offer->GetGameObject());
    Engine::WeakRef<ShopNoAdsPopup> ref = Engine::RefOf(offer);
    Tap(cell->_btn);
    RunSeconds(0.8);
    EXPECT_EQ(Presses, 1);
    EXPECT_TRUE(NoAdsOwned());
    EXPECT_EQ(ref.Get(), nullptr) << "the offer closed";
    // A newly built model is asked, so the answer comes from the recorded ownership and not from
    // what the offer's model remembers.
    EXPECT_FALSE(ShopModel().GetNoAdsShopData()) << "nothing left to offer";
}

TEST_F(NoAdsOffer, ClosingBuysNothing) {
    Open();
    auto* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    Engine::WeakRef<ShopNoAdsPopup> ref = Engine::RefOf(offer);
    Tap(offer->_closeBtn);
    RunSeconds(0.5);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Presses, 0);
    // The store's call log shows that closing did not even start a purchase.
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), 0);
    EXPECT_FALSE(NoAdsOwned());
}

TEST_F(NoAdsOffer, AnOfferStillOpenWhenAdsWereRemovedElsewhereAsksTheStoreForNothing) {
    Open();
    auto* offer = OpenOffer(); // open while the shop buys ad removal
    ASSERT_NE(offer, nullptr);
    Buy(2);
    ASSERT_TRUE(NoAdsOwned());
    // Counted after the shop's own purchase, so any further request caused by the offer would
    // raise the number.
    const int asked = Store().Log().Count("InitiatePurchase");
    Engine::WeakRef<ShopNoAdsPopup> ref = Engine::RefOf(offer);
    Tap(offer->_view.Get()->_btn);
    RunSeconds(0.5);
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), asked) << "already owned";
    EXPECT_EQ(ref.Get(), nullptr) << "the offer closes on the refusal";
    EXPECT_EQ(PlayerPurchaseProductService::I().NoAds(), true);
}

TEST_F(ShopScreen, Screenshot) {
    UseScreen(1080, 1920);
    Open();
    Shot("shop_popup.png");
    ExpectTidy(&popup->GetGameObject());
    // The video and daily coin rows at the foot of the list.
    auto* list = popup->GetGameObject().GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    // Position 0 is the bottom of a vertical list; the two frames afterwards let the move take
    // effect before the picture is taken.
    list->SetVerticalNormalizedPosition(0.0f);
    H().RunFrames(2);
    Shot("shop_popup_list_end.png");
    ExpectTidy(&popup->GetGameObject());
}

} // namespace
