#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"
#include "outgame/skin_screen/SkinCellModel.h"

namespace Kel::Skin {

// The skin screen: a cell per skin of the master, the open tab, buying and equipping.
class SkinModel : public Shared::MVVM::Model {
public:
    // Buys a store-priced skin; the game wires it to the store (the grant then arrives as an item message).
    using PurchaseFn = std::function<void(const SkinCellModel::ShopRow&)>;
    // The store's price text of a store row, wired by the game beside the purchase.
    using PriceFn = std::function<std::string(const SkinCellModel::ShopRow&)>;

    SkinModel(int stageTotalCount, PurchaseFn purchase, SkinType tab);

    const Engine::Rx::ReactiveProperty<SkinType>& TabType() const { return _tabType; }
    std::vector<std::shared_ptr<SkinCellModel>> Cells;
    const Engine::Rx::ReactiveProperty<bool>& HasUnlockable() const { return _hasUnlockable; }

    void ChangeTab(SkinType tab) { _tabType.SetValue(tab); }
    std::shared_ptr<SkinCellModel> GetCell(int skinId) const;
    void UpdateCanUnlock(int coin);
    void Unlock(const std::shared_ptr<SkinCellModel>& cell,
                const std::function<void(std::shared_ptr<SkinCellModel>)>& onSuccess);
    bool BuyWithCoin(const std::shared_ptr<SkinCellModel>& cell);
    void BuyWithPurchase(const std::shared_ptr<SkinCellModel>& cell);
    bool Equip(const std::shared_ptr<SkinCellModel>& cell);
    // The store purchase is the game's to wire (the store sits beside this layer); none leaves store-priced
    // skins unsold.
    void SetPurchase(PurchaseFn purchase) { _purchase = std::move(purchase); }
    // Shows the store's prices on the store-priced cells (again whenever the store's prices change).
    void ShowPrices(const PriceFn& priceOf);
    // A skin granted from outside the screen (a store purchase): owned at once, so it cannot be bought twice.
    void MarkOwned(int skinId);

private:
    Engine::Rx::ReactiveProperty<SkinType> _tabType{SkinType::Piece};
    Engine::Rx::ReactiveProperty<bool> _hasUnlockable{false};
    PurchaseFn _purchase;
};

} // namespace Kel::Skin
