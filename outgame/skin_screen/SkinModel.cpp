/*
 * Holds the cells of the skin screen and carries out buying and equipping. A coin purchase is
 * completed within the call, while a store purchase is only handed to the wired function, and
 * MarkOwned takes in its result later. The cells copy the service's state when they are built, so
 * buying with coins and equipping must update both the service and the cells.
 */
#include "outgame/skin_screen/SkinModel.h"

#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"

namespace Kel::Skin {

SkinModel::SkinModel(int stageTotalCount, PurchaseFn purchase, SkinType tab)
    : _purchase(std::move(purchase)) {
    _tabType.SetValue(tab);
    for (auto& data : SkinService::I().GetSkinDatas())
        Cells.push_back(std::make_shared<SkinCellModel>(std::move(data), stageTotalCount));
}

std::shared_ptr<SkinCellModel> SkinModel::GetCell(int skinId) const {
    for (const auto& cell : Cells)
        if (cell->SkinId() == skinId)
            return cell;
    return nullptr;
}

void SkinModel::ShowPrices(const PriceFn& priceOf) {
    if (!priceOf)
        return;
    for (const auto& cell : Cells)
        if (cell->Data.CostType == ShopCostType::Purchase && cell->ShopData)
            cell->SetPriceText(priceOf(cell->ShopData));
}

void SkinModel::UpdateCanUnlock(int coin) {
    bool any = false;
    for (const auto& cell : Cells) {
        // Runs for every cell, even after one buyable skin is found, because each cell's own
        // button depends on it.
        cell->SetCanUnlock(coin);
        any = any || cell->CanUnlock;
    }
    _hasUnlockable.SetValue(any);
}

void SkinModel::Unlock(const std::shared_ptr<SkinCellModel>& cell,
                       const std::function<void(std::shared_ptr<SkinCellModel>)>& onSuccess) {
    if (!cell)
        return;
    if (cell->Data.CostType == ShopCostType::Coin) {
        if (BuyWithCoin(cell) && onSuccess)
            onSuccess(GetCell(cell->SkinId()));
    } else if (cell->Data.CostType == ShopCostType::Purchase) {
        // Gives no result here, so onSuccess is not called for a store purchase.
        BuyWithPurchase(cell);
    }
}

bool SkinModel::BuyWithCoin(const std::shared_ptr<SkinCellModel>& cell) {
    if (!cell || !cell->Data.Dto || cell->Data.CostType != ShopCostType::Coin || cell->IsUnlock)
        return false;
    const int cost = cell->Data.Dto->CostCount;
    // All checks come before the first change, so a refused purchase leaves coins and ownership as
    // they were. A negative cost is refused too.
    if (cost < 0 || !WalletService::I().HasCoin(cost))
        return false;
    WalletService::I().RemoveCoin(cost);
    SkinService::I().Unlock(cell->SkinId());
    cell->SetUnlock(true);
    return true;
}

void SkinModel::BuyWithPurchase(const std::shared_ptr<SkinCellModel>& cell) {
    // Not for sale without a store row, and never twice.
    if (!cell || cell->IsUnlock || !cell->ShopData || !_purchase)
        return;
    _purchase(cell->ShopData);
}

bool SkinModel::Equip(const std::shared_ptr<SkinCellModel>& cell) {
    // Asks the service and not the cell, so the player's saved ownership decides.
    if (!cell || !SkinService::I().IsUnlock(cell->SkinId()))
        return false;
    SkinService::I().Equip(cell->Type(), cell->SkinId());
    // Only cells of the same type change: equipping another piece skin takes the mark off piece 1
    // but leaves background 1001 equipped.
    for (const auto& other : Cells)
        if (other->Type() == cell->Type())
            other->SetEquip(other->SkinId() == cell->SkinId());
    return true;
}

void SkinModel::MarkOwned(int skinId) {
    // Only the cell is marked. Equip asks the service, so the grant must be recorded there as well
    // before the skin can be equipped.
    for (const auto& cell : Cells)
        if (cell->SkinId() == skinId && !cell->IsUnlock)
            cell->SetUnlock(true);
}

} // namespace Kel::Skin
