/*
 * Fills the ad page with rows that call the ad services directly; the page keeps no state of its
 * own.
 */
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "debug/switch/DebugService.h"
#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"
#include "shop_services/ads/AdService.h"

namespace DebugMenu {

void Ad::Fill(ListView& view) {
    view.AddItem(
        "ヘッダーバナーの表示・非表示", [](bool) {}, true);
    // Shows and hides the same unit: the footer banner.
    view.AddItem(
        "フッターバナーを表示・非表示",
        [](bool on) {
            // Runs only on a change: the row sets its starting state silently, so opening the page
            // does not itself touch the banner.
            if (on)
                AdService::I().ShowBannerBottom();
            else
                AdService::I().HideBannerBottom();
        },
        true);
    view.AddItem("インステ広告を表示する", [] { AdService::I().ShowFullScreenAd({}, -1); });
    view.AddItem("動画リワード広告を表示する", [] { AdService::I().ShowRewardVideoAd({}, {}, {}); });
    // Called with a value the function sets the mode, without one it reads it, so a reopened page
    // shows the current mode.
    view.AddItem(
        "広告のデバックモード(表示しない)", [](bool on) { DebugService::IsDebugRemoveAdMode(on); },
        DebugService::IsDebugRemoveAdMode());
    view.AddItem("メディエーションデバッガー", [] { Sdk::Services::Ads().ShowMediationDebugger(); });
}

} // namespace DebugMenu
