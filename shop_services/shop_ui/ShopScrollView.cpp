/*
 * Builds the visible shop list and reports presses on it. AddCell picks a template by item type,
 * instantiates it under the root, wires its button into one shared click stream and stacks the
 * list again; RemoveCell takes a cell out and closes the gap. Lookups and input changes go through
 * Cells(), which leaves out cells that no longer exist.
 */
#include "shop_services/shop_ui/ShopScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shop_services/shop_ui/ShopCellView.h"

void ShopScrollView::Init(const std::vector<ShopData>& datas) {
    for (const auto& data : datas)
        AddCell(data);
}

void ShopScrollView::AddCell(const ShopData& data) {
    const std::string* path = nullptr;
    switch (data.Type) {
    case ItemType::NoAds:
        path = &_noAdsShopCell;
        break;
    case ItemType::Coin:
        path = &_coinShopCell;
        break;
    case ItemType::Pack:
    case ItemType::Pack_Starter:
        path = &_packShopCell;
        break;
    case ItemType::Pack_NoAds:
        path = &_noAdsPackCell;
        break;
    // An item type without a template adds nothing, so the list can hold fewer cells than the
    // model has entries.
    default:
        return;
    }
    auto* root = _cellRoot.Get();
    if (!root)
        return;
    auto* made = Engine::Runtime::Current().GetResources().Instantiate(*path, &root->GetTransform());
    auto* cell = made ? made->GetComponent<ShopBaseCellView>() : nullptr;
    if (!cell) {
        // A template lacking a cell view is destroyed again, otherwise the bare object would stay
        // under the root.
        if (made)
            Engine::GameObject::Destroy(made);
        return;
    }
    cell->Init(data);
    if (data.Type == ItemType::Coin) {
        // The cast is unchecked: it relies on the coin template carrying a ShopCoinCellView.
        auto* coin = static_cast<ShopCoinCellView*>(cell);
        if (data.CostType == ShopCostType::Ad)
            AdCoinCell = Engine::RefOf(coin);
        else if (data.CostType == ShopCostType::Daily)
            DailyCoinCell = Engine::RefOf(coin);
    }
    if (auto* btn = cell->Btn()) {
        // The subscription is tied to the cell, not to the list, so the list is held weakly and
        // looked up at each press.
        Engine::WeakRef<ShopScrollView> self = Engine::RefOf(this);
        btn->OnClickAsObservable()
            .Subscribe([self, data](const Engine::Unit&) {
                if (auto* me = self.Get())
                    me->_onClickBuy.OnNext(data);
            })
            .AddTo(cell);
    }
    _cells.push_back(Engine::RefOf(cell));
    Relayout();
}

void ShopScrollView::SetInput(bool enable) {
    for (auto* cell : Cells())
        cell->SetInput(enable);
}

void ShopScrollView::RemoveCell(int shopId) {
    for (auto it = _cells.begin(); it != _cells.end(); ++it) {
        auto* cell = it->Get();
        if (cell && cell->ShopId == shopId) {
            // Deactivating hides the cell at once, whenever the destruction takes effect. The
            // entry is erased before Relayout so that the remaining cells move up.
            cell->GetGameObject().SetActive(false);
            Engine::GameObject::Destroy(&cell->GetGameObject());
            _cells.erase(it);
            Relayout();
            return;
        }
    }
}

ShopBaseCellView* ShopScrollView::FindCell(int shopId) const {
    for (auto* cell : Cells())
        if (cell->ShopId == shopId)
            return cell;
    return nullptr;
}

std::vector<ShopBaseCellView*> ShopScrollView::Cells() const {
    std::vector<ShopBaseCellView*> cells;
    for (const auto& ref : _cells)
        if (auto* cell = ref.Get())
            cells.push_back(cell);
    return cells;
}

// Cells top down from the root's top edge, 10 units apart.
void ShopScrollView::Relayout() {
    auto* root = _cellRoot.Get();
    auto* rootRect = root ? root->GetComponent<Engine::RectTransform>() : nullptr;
    // Positions count from the root's centre. With a root 600 high and cells 100 high, y starts at
    // 300, the first cell is centred at 250, y drops to 190 and the second is centred at 140.
    float y = rootRect ? rootRect->Size().y * 0.5f : 0.0f;
    for (auto* cell : Cells()) {
        auto* rect = cell->GetComponent<Engine::RectTransform>();
        if (!rect)
            continue;
        const float h = rect->Size().y;
        rect->SetAnchoredPosition({0.0f, y - h * 0.5f});
        y -= h + 10.0f;
    }
}

void ShopScrollView::OnDestroy() {
    _onClickBuy.OnCompleted();
}
