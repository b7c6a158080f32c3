/*
 * Connects the shop model to the cell list in both directions. Init fills the view from the
 * model's current entries, and Bind then carries model changes to the cells: entries added or
 * removed, loading, remaining ads, the daily reset time and waiting purchases. SetEvent takes the
 * opposite path, sending a pressed cell's entry to a purchase call chosen by its cost type. Ad
 * purchases detour through BuyWithVideo, which blocks input until the video answers.
 */
#include "shop_services/shop_ui/ShopScrollVM.h"

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/shop_ui/ShopCellView.h"
#include "shop_services/shop_ui/ShopScrollView.h"

void ShopScrollVM::Init(std::shared_ptr<ShopModel> model) {
    // The entries are read before the model is moved into the base, and the cells must exist
    // before Bind makes its pass over view->Cells().
    if (auto* view = _scrollView.Get(); view && model)
        view->Init(model->Datas().Items());
    VM::Init(std::move(model));
}

void ShopScrollVM::Bind() {
    auto* view = _scrollView.Get();
    if (!view || !_prop)
        return;
    Engine::WeakRef<ShopScrollView> viewRef = _scrollView;
    _prop->Datas()
        .ObserveAdd()
        .Subscribe([viewRef](const Engine::Rx::CollectionAddEvent<ShopData>& e) {
            if (auto* v = viewRef.Get())
                v->AddCell(e.Value);
        })
        .AddTo(this);
    _prop->Datas()
        .ObserveRemove()
        .Subscribe([viewRef](const Engine::Rx::CollectionRemoveEvent<ShopData>& e) {
            if (auto* v = viewRef.Get())
                v->RemoveCell(e.Value.ShopId());
        })
        .AddTo(this);
    _prop->IsLoading().Subscribe([this](bool loading) { SetLoading(loading); }).AddTo(this);
    _prop->RemainAdCount()
        .Subscribe([viewRef](int count) {
            auto* v = viewRef.Get();
            if (auto* cell = v ? v->AdCoinCell.Get() : nullptr)
                cell->SetRemainAdCount(count);
        })
        .AddTo(this);
    // The callback given to SetRemainTime is handed on to a cell, so it holds the model weakly and
    // does not prolong the model's life.
    std::weak_ptr<ShopModel> weakModel = _prop;
    _prop->DailyResetTime()
        .Subscribe([viewRef, weakModel](std::int64_t time) {
            auto* v = viewRef.Get();
            if (auto* cell = v ? v->DailyCoinCell.Get() : nullptr)
                cell->SetRemainTime(static_cast<float>(time), [weakModel] {
                    if (auto m = weakModel.lock())
                        m->UpdateDailyResetTime();
                });
        })
        .AddTo(this);
    // A purchase may already be waiting when the list is bound, so its cell is marked here; the
    // subscription below handles later changes.
    for (auto* cell : view->Cells())
        if (_prop->IsWaiting(cell->ShopId))
            cell->SetWaiting(true);
    _prop->OnWaitingChanged()
        .Subscribe([viewRef, weakModel](int shopId) {
            auto* v = viewRef.Get();
            auto m = weakModel.lock();
            // The event carries just the shop id, so the current state is asked from the model,
            // and one handler serves both the start and the end of waiting.
            if (auto* cell = v && m ? v->FindCell(shopId) : nullptr)
                cell->SetWaiting(m->IsWaiting(shopId));
        })
        .AddTo(this);
}

void ShopScrollVM::SetEvent() {
    auto* view = _scrollView.Get();
    if (!view)
        return;
    view->OnClickBuy()
        .Subscribe([this](const ShopData& data) {
            if (!_prop)
                return;
            switch (data.CostType) {
            case ShopCostType::Purchase:
                _prop->BuyWithPurchase(data, {}, {});
                break;
            case ShopCostType::Daily:
                _prop->BuyWithFree(data);
                break;
            case ShopCostType::Ad:
                BuyWithVideo(data);
                break;
            default:
                break;
            }
        })
        .AddTo(this);
}

void ShopScrollVM::BuyWithVideo(const ShopData& data) {
    auto* view = _scrollView.Get();
    if (!view)
        return;
    // Input stays off while the video runs. Both callbacks turn it on again, so a new way out of
    // this method must do the same.
    view->SetInput(false);
    Engine::WeakRef<ShopScrollVM> self = Engine::RefOf(this);
    auto onSuccess = [self, data] {
        auto* me = self.Get();
        if (!me || !me->_prop)
            return;
        me->_prop->BuyWithAd(data);
        if (auto* v = me->_scrollView.Get())
            v->SetInput(true);
    };
    // No video ready, a failed display or a closed video: the cells answer at once with a message.
    auto onFailed = [self] {
        auto* me = self.Get();
        if (!me)
            return;
        if (auto* v = me->_scrollView.Get())
            v->SetInput(true);
        me->ShowNoVideo();
    };
    auto& ads = AdService::I();
    // With no video ready, the failure path runs directly, which restores input before the message
    // appears.
    if (!ads.IsRewardReady()) {
        onFailed();
        return;
    }
    ads.ShowRewardVideoAd(_life.Ref(), onSuccess, onFailed, {});
}

void ShopScrollVM::ShowNoVideo() {
    auto* manager = PopupManager::I();
    auto* popup = manager ? manager->Create<CommonPopup>("", true) : nullptr;
    if (!popup)
        return;
    popup->Init(NoVideoTitle, NoVideoText);
    popup->Show();
}

// The overlay and the cells' input change together; either part is skipped if its object is
// absent.
void ShopScrollVM::SetLoading(bool isLoading) {
    auto* ui = GlobalUI::I();
    if (auto* loading = ui ? ui->Loading() : nullptr) {
        if (isLoading)
            loading->Show();
        else
            loading->Hide();
    }
    if (auto* view = _scrollView.Get())
        view->SetInput(!isLoading);
}

void ShopScrollVM::OnDestroy() {
    // The overlay belongs to GlobalUI and outlives this object, so it is hidden if loading is
    // still on. This runs before the base teardown because it reads _prop.
    if (_prop && _prop->IsLoading().Value())
        if (auto* ui = GlobalUI::I())
            if (auto* loading = ui->Loading())
                loading->Hide();
    VM::OnDestroy();
}
