/*
 * Declares the shop list component, which owns the click stream and the ordered cell references
 * while the cells themselves are held weakly. Template paths and the root must be set before cells
 * are added.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"
#include "shop_services/shop/ShopData.h"

namespace Engine {
class GameObject;
}
class ShopBaseCellView;
class ShopCoinCellView;

// The list of shop cells, one per entry, made from the cell templates by type and stacked top down.
class ShopScrollView : public Engine::Component {
public:
    Engine::WeakRef<Engine::GameObject> _cellRoot;
    std::string _coinShopCell;
    std::string _noAdsShopCell;
    std::string _packShopCell;
    std::string _noAdsPackCell;
    // AddCell points these two at the coin cell with the matching cost type; a later cell of the
    // same kind replaces the earlier one.
    Engine::WeakRef<ShopCoinCellView> DailyCoinCell;
    Engine::WeakRef<ShopCoinCellView> AdCoinCell;

    void Init(const std::vector<ShopData>& datas);
    void AddCell(const ShopData& data);
    void SetInput(bool enable);
    void RemoveCell(int shopId);
    ShopBaseCellView* FindCell(int shopId) const;
    std::vector<ShopBaseCellView*> Cells() const;
    Engine::Rx::Observable<ShopData> OnClickBuy() const { return _onClickBuy.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    void Relayout();
    Engine::Rx::Subject<ShopData> _onClickBuy;
    // Kept in the order added, which is also the order from top to bottom.
    std::vector<Engine::WeakRef<ShopBaseCellView>> _cells;
};
