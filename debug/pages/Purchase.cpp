#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"

namespace DebugMenu {

void Purchase::Fill(ListView& view) {
    // The purchase flow and the store products are not in this build yet: the rows keep their place and
    // do nothing until they land.
    view.AddInputItem("課金アイテムを購入する", [](int) {});
    view.AddItem("リストア", {});
    view.AddItem("購入履歴をログ出力", {});
    auto* status = view.AddItem("", {});
    if (!status)
        return;
    if (PlayerPurchaseProductService::I().NoAds())
        status->SetTitle("広告非表示: 購入済み", {1.0f, 0.92156863f, 0.015686275f, 1.0f});
    else
        status->SetTitle("広告非表示: 未購入");
}

} // namespace DebugMenu
