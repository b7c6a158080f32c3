#include "data/model/DBModel.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/receipt/IapProductService.h"

namespace DebugMenu {

void Purchase::Fill(ListView& view) {
    // Straight to the store, past the shop: the outcome shows in the wallet and the purchase records.
    view.AddInputItem("課金アイテムを購入する", [](int id) {
        PurchaseService::I().Purchase(IapProductService::I().GetIapProduct(id), {}, {});
    });
    view.AddItem("リストア", [] { PurchaseService::I().RestorePurchases({}, {}); });
    // Walks the records and their products, and writes none of it: a receipt is the player's proof of
    // payment and stays out of the log.
    view.AddItem("購入履歴をログ出力", [] {
        for (const auto& record : Shared::Database::DBModel::I().Player.PlayerReceipt.Values())
            if (record)
                (void)IapProductService::I().GetIapProduct(record->IapId);
    });
    auto* status = view.AddItem("", {});
    if (!status)
        return;
    if (PlayerPurchaseProductService::I().NoAds())
        status->SetTitle("広告非表示: 購入済み", {1.0f, 0.92156863f, 0.015686275f, 1.0f});
    else
        status->SetTitle("広告非表示: 未購入");
}

} // namespace DebugMenu
