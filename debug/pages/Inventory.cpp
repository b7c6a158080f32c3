/*
 * Fills the inventory page with rows that change coins, skip tickets, hearts and boosters through
 * their services. The number rows hand over amounts that ParseAmount has already accepted, so
 * these are zero or more. Three label rows show heart times and are rewritten each frame by a
 * ListRefresh on the list's own object, so the updates end when the list is destroyed.
 */
#include <algorithm>
#include <string>

#include "app/time/KelTimeUtil.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListRefresh.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "engine/core/GameObject.h"
#include "ingame/messages/BoosterType.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/heart/HeartService.h"
#include "outgame/wallet/WalletService.h"

namespace DebugMenu {

namespace {
// A time already past shows as zero: until 130 and now 100 give 30秒, until 100 and now 130 give
// 0秒.
std::string Seconds(std::int64_t until, std::int64_t now) {
    return std::to_string(std::max<std::int64_t>(until - now, 0)) + "秒";
}
} // namespace

// Amounts go through the services, which saturate at the largest int and refuse negatives.
void Inventory::Fill(ListView& view) {
    view.AddInputItem("コインの所持数を追加", [](int n) { WalletService::I().AddCoin(n); });
    view.AddItem("コインの所持数をリセット", [] {
        // The balance is read at the moment of the press, not when the page opens, so coins added
        // meanwhile are removed too.
        auto& wallet = WalletService::I();
        wallet.RemoveCoin(wallet.Coin.Value());
    });
    view.AddInputItem("広告スキップチケットの所持数を追加",
                      [](int n) { WalletService::I().AddRewardVideoAdSkipTicket(n); });
    view.AddItem("広告スキップチケットの所持数をリセット", [] {
        auto& wallet = WalletService::I();
        wallet.RemoveRewardVideoAdSkipTicket(wallet.RewardVideoAdSkipTicket.Value());
    });
    view.AddInputItem("ハートを消費する", [](int n) { HeartService::I().RemoveHeart(n); });
    view.AddInputItem("ハートを追加する", [](int n) { HeartService::I().AddHeart(n); });
    view.AddInputItem("指定した秒数の無限ハートを追加する",
                      [](int n) { HeartService::I().AddInfiniteHeart(n); });
    view.AddItem("無限ハートを終了する", [] { HeartService::I().Debug_EndInfiniteHeart(); });

    // These rows have no action and show placeholder text until the first refresh. They are held
    // weakly because the refresh must not touch a row that is gone.
    auto full = Engine::RefOf(view.AddItem("ハートが全回復する時刻: 00:00:00", {}));
    auto next = Engine::RefOf(view.AddItem("ハートが1つ回復するまであと: 00秒", {}));
    auto infinite = Engine::RefOf(view.AddItem("無限ハート終了まであと: 00秒", {}));
    auto* refresh = view.GetGameObject().AddComponent<ListRefresh>();
    // The references are captured by value, since the locals of Fill no longer exist when the
    // first frame runs.
    refresh->OnFrame = [full, next, infinite] {
        auto& hearts = HeartService::I();
        const auto now = KelTimeUtil::GetNow();
        const auto& status = hearts.Status.Value();
        if (auto* row = full.Get())
            row->SetTitle("ハートが全回復する時刻: " + hearts.Debug_GetRecoveryDate());
        if (auto* row = next.Get())
            row->SetTitle("ハート全回復時刻: " + Seconds(status.AllHeartRecoveryTime, now));
        if (auto* row = infinite.Get())
            row->SetTitle("ハート全回復時刻: " + Seconds(status.InfiniteHeartEndTime, now));
    };

    view.AddInputItem("BombBoosterを付与する", [](int n) { BoosterService::I().Add(BoosterType::Bomb, n); });
    view.AddInputItem("HammerBoosterを付与する",
                      [](int n) { BoosterService::I().Add(BoosterType::Hammer, n); });
}

} // namespace DebugMenu
