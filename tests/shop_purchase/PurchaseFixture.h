#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/time/ClockSource.h"
#include "data/model/DBModel.h"
#include "engine/async/Task.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/receipt/PlayerReceiptService.h"
#include "shop_services/shop/PurchaserShopService.h"
#include "tests/data/support/DataFixture.h"

namespace ShopTest {

// Products: coins (consumable, 100 coins), noads (non-consumable), pack (consumable pack: 50 coins and 2
// bombs), vip (non-consumable pack: 500 coins and ad removal), orphan (consumable without a shop row), sub
// (a subscription the grant does not know). Coin rewards for a video and free coins are rows 5 and 6.
inline constexpr const char* Master = R"({
    "iap_product": [["id","iap_id","product_type","product_id"], [],
        [1,1,"Consumable","coins"], [2,2,"NonConsumable","noads"], [3,3,"Consumable","pack"],
        [4,4,"NonConsumable","vip"], [5,5,"Consumable","orphan"], [6,6,"Subscription","sub"]],
    "shop": [["id","shop_id","sort_order","item_type","item_id","item_count","img_name","cost_type","iap_id",
              "start_date","end_date","version_ios","version_android"], [],
        [1,1,1,"Coin",0,100,"c","Purchase",1,"none","none","null","null"],
        [2,2,2,"NoAds",0,1,"n","Purchase",2,"none","none","null","null"],
        [3,3,3,"Pack",10,1,"p","Purchase",3,"none","none","null","null"],
        [4,4,4,"Pack_NoAds",11,1,"v","Purchase",4,"none","none","null","null"],
        [5,5,0,"Coin",0,20,"a","Ad",0,"none","none","null","null"],
        [6,6,0,"Coin",0,30,"f","Daily",0,"none","none","null","null"],
        [7,7,9,"Coin",0,1,"s","Purchase",6,"none","none","null","null"]],
    "shop_pack": [["id","pack_id","name"], [], [1,10,"Starter"], [2,11,"VIP"]],
    "shop_pack_detail": [["id","shop_pack_detail_id","pack_id","item_type","item_id","item_val"], [],
        [1,1,10,"Coin",0,50], [2,2,10,"Booster",1,2], [3,3,11,"Coin",0,500], [4,4,11,"NoAds",0,1]],
    "booster": [["id","booster_id","boot_count"], [], [1,1,0]],
    "parameter": [["id","keyword","number"], [],
        [1,"shop_max_coin_reward_count",3], [2,"shop_free_coin_reward_interval",3600]]})";

// A started game with the store connected: grant step installed, economy services up. The store's
// account outlives Restart and Reinstall, the database outlives Restart only.
class PurchaseFixture : public DataTest::DataFixture {
public:
    explicit PurchaseFixture(std::string master = Master) : _master(std::move(master)) {
        FreshStore();
        Open();
    }
    ~PurchaseFixture() override { Sdk::Services::Reset(); }

    // A new store with an empty account, answering at once.
    static void FreshStore() {
        Sdk::Services::Reset();
        auto& c = Store().Controls();
        c.ServicesInitDelay = c.ConnectDelay = c.PurchaseDelay = c.RestoreDelay = 0.0;
        std::vector<Sdk::CatalogueEntry> catalogue;
        for (auto [id, price, currency] : {std::tuple{"coins", "1.99", "USD"},
                                           {"noads", "2.99", "USD"},
                                           {"pack", "4.99", "EUR"},
                                           {"vip", "9.99", "USD"},
                                           {"orphan", "0.99", "USD"},
                                           {"sub", "3.99", "USD"}}) {
            Sdk::CatalogueEntry e;
            e.StoreId = id;
            e.Price = price;
            e.Currency = currency;
            catalogue.push_back(e);
        }
        Store().SetCatalogue(catalogue);
    }
    static Sdk::SimulatedStore& Store() { return Sdk::Services::Simulated<Sdk::SimulatedStore>(); }
    static PurchaseService& Purchases() { return PurchaseService::I(); }
    static void SetOnline(bool online) {
        Sdk::Services::Simulated<Sdk::SimulatedPlatform>().SetReachability(
            online ? Sdk::NetworkReachability::Wifi : Sdk::NetworkReachability::None);
    }

    // Boots the purchase set-up as the loading scene does and waits for the connection (when it can).
    void StartPurchases(bool waitConnected = true) {
        PurchaseService::ApplyPurchase grant = [](const PurchaseService::IapProductDTO& p) {
            return PurchaserShopService::I().ApplyPurchase(p);
        };
        _setup.emplace(Purchases().InitPurchaseSDK(std::move(grant)));
        if (waitConnected) {
            ASSERT_TRUE(H().RunUntil([] { return Purchases().IsConnected(); }, 2.0));
        }
    }

    // The app stops and starts again: store connection, answers on their way and every singleton go.
    void RestartGame(bool connect = true) {
        Store().SimulateRestart();
        _setup.reset();
        Restart();
        Open();
        StartPurchases(connect);
    }
    void ReinstallGame() {
        _setup.reset();
        Restart();
        auto status = Store().SimulateReinstall();
        ASSERT_TRUE(status) << status.Error();
        Open();
        StartPurchases();
    }

    // A purchase through the shop's entry point; the outcome lands in Outcome.
    void Buy(int iapId) {
        Outcome.reset();
        PurchaserShopService::I().Purchase(
            iapId,
            [this] {
                Outcome = "success";
                Outcomes.push_back("success");
            },
            [this](int code) {
                Outcome = "fail " + std::to_string(code);
                Outcomes.push_back(*Outcome);
            });
    }
    void Settle(double seconds = 5.0) { H().RunSeconds(seconds); }

    // "status:transaction:reason" of each purchase record, in id order (transaction "0" as "-").
    static std::vector<std::string> Receipts() {
        std::vector<std::string> out;
        for (const auto& r : Shared::Database::DBModel::I().Player.PlayerReceipt.Values())
            out.push_back(std::to_string(r->Status) + ":" + r->ProductId + ":" +
                          (r->TransactionId == "0" ? "-" : r->TransactionId) +
                          (r->Reason.empty() ? "" : ":" + r->Reason));
        return out;
    }
    // The records as stored in the file (read through a fresh load).
    static int Coins() { return WalletService::I().Coin.Value(); }
    static int StoredCoins() {
        Shared::Database::DBModel::I().Player.PlayerWallet.Record2Cache();
        return Shared::Database::DBModel::I().Player.PlayerWallet.Value()->Coin;
    }
    static int PurchaseCount(int iapId) {
        for (const auto& r : Shared::Database::DBModel::I().Player.PlayerPurchaserShop.Values())
            if (r->IapId == iapId)
                return r->PurchaseCount;
        return 0;
    }
    static size_t Unfinished() { return Store().Account().Unfinished.size(); }
    static int Confirms() { return Store().Log().Count("ConfirmPendingPurchase"); }

    TestSupport::Harness& Frames() { return H(); }

    std::optional<std::string> Outcome;
    std::vector<std::string> Outcomes;
    VirtualClock Clock{1'800'000'000};

private:
    void Open() {
        InitDatabase();
        std::string error;
        ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(_master), error))
            << error;
        WalletService::I().Init();
        BoosterService::I().Init();
        SkinService::I().Init();
    }
    std::string _master;
    std::optional<Engine::Task<void>> _setup;
};

} // namespace ShopTest
