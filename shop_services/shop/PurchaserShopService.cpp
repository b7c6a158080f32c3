/*
 * Decides whether a product may be bought, and carries out the grant of a bought one. Purchase
 * asks CanPurchased before it hands over to the store; ApplyPurchase raises the product's counter
 * row, gives the rewards to ItemService and publishes them for the shop screen. Both sides read
 * the same PurchaseCount, so what a grant counts is what blocks the next purchase of a
 * non-consumable.
 */
#include "shop_services/shop/PurchaserShopService.h"

#include "app/time/KelTimeUtil.h"
#include "app/util/EnumConvertUtil.h"
#include "data/model/DBModel.h"
#include "engine/rx/MessageBroker.h"
#include "outgame/item/ItemService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/receipt/IapProductService.h"
#include "shop_services/shop/PurchaseShopApplyMessage.h"
#include "shop_services/shop/ShopService.h"

using Shared::Database::DBModel;

bool PurchaserShopService::CanPurchased(const IapProductDTO* dto) const {
    if (!dto)
        return false;
    if (dto->ProductType == "Consumable")
        return true;
    if (dto->ProductType != "NonConsumable")
        return false;
    // The count decides, not the presence of a row: a row at 0 still allows the purchase, and no
    // row means never bought.
    for (const auto& row : DBModel::I().Player.PlayerPurchaserShop.Values())
        if (row->IapId == dto->IapId)
            return row->PurchaseCount == 0;
    return true;
}

void PurchaserShopService::Purchase(int iapId, std::function<void()> onSuccess,
                                    std::function<void(int)> onFail) {
    auto product = IapProductService::I().GetIapProduct(iapId);
    // An unknown iap id gives a null product, which CanPurchased refuses, so it fails in the same
    // way as a product already owned.
    if (!CanPurchased(product.get())) {
        if (onFail)
            onFail(0);
        return;
    }
    PurchaseService::I().Purchase(product, std::move(onSuccess), std::move(onFail));
}

GrantResult PurchaserShopService::ApplyPurchase(const IapProductDTO& iapProduct) {
    auto shop = ShopService::I().GetShopByIapId(iapProduct.IapId);
    if (!shop)
        return GrantResult::NoShopRow;
    // Both types are checked before anything is written, so an unknown type leaves no count
    // behind.
    const bool nonConsumable = iapProduct.ProductType == "NonConsumable";
    if (!nonConsumable && iapProduct.ProductType != "Consumable")
        return GrantResult::UnknownType;

    auto& table = DBModel::I().Player.PlayerPurchaserShop;
    Shared::Database::Player::PlayerPurchaserShopDTO* row = nullptr;
    for (const auto& r : table.Values())
        if (r->IapId == iapProduct.IapId) {
            row = r.get();
            break;
        }
    const auto now = KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow());
    if (row) {
        // The grant does not pass through CanPurchased, so the count of a non-consumable is tested
        // here as well.
        if (nonConsumable && row->PurchaseCount != 0)
            return GrantResult::AlreadyOwned;
        // A consumable bought for the third time goes from 2 to 3, and CreatedDate moves to the
        // latest purchase.
        row->PurchaseCount += 1;
        row->CreatedDate = now;
    } else {
        Shared::Database::Player::PlayerPurchaserShopDTO added;
        added.Id = table.CreateIndex();
        added.IapId = iapProduct.IapId;
        added.CreatedDate = now;
        added.PurchaseCount = 1;
        // Must point at the table's row: `added` is moved from and ends with this block, while the
        // save below still needs the row.
        row = &table.Add(std::move(added));
    }
    // The caller holds the transaction around the grant: a failed write anywhere in it fails the whole.
    table.Save(*row);
    if (_sendEvent)
        _sendEvent("Purchase:" + std::to_string(iapProduct.IapId));

    auto type = EnumConvertUtil::Str2ItemType<ItemType>(shop->ItemType);
    // A single item is described by the shop row itself; for a pack, the row's ItemId is the pack
    // id and the rewards come from its detail rows. The confirm flag of the message is false for
    // the first and true for the second.
    if (!ShopService::IsPack(type)) {
        ItemData line(shop->ItemType, shop->ItemId, shop->ItemCount);
        ItemService::I().Recive(line);
        Engine::Rx::MessageBroker::Default().Publish(PurchaseShopApplyMessage(shop, line, false));
    } else {
        auto lines = ShopService::I().GetPackRewards(shop->ItemId);
        ItemService::I().Recive(lines);
        Engine::Rx::MessageBroker::Default().Publish(PurchaseShopApplyMessage(shop, lines, true));
    }
    return GrantResult::Granted;
}
