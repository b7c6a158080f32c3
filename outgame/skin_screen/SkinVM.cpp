/*
 * Drives the skin screen and its unlock overlay. Init builds a view for each cell that has a list
 * and routes its events to the model; Bind follows the open tab, the wallet and item grants. A
 * coin purchase returns through the model's success callback and a store purchase through an item
 * message, and both end in PlaySkinUnlockAnim. The callbacks hold weak references, so a late one
 * does nothing once its view or model is gone.
 */
#include "outgame/skin_screen/SkinVM.h"

#include "app/anim/AnimatorExt.h"
#include "app/button/ObservableExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/item/ItemApplyMessage.h"
#include "outgame/skin_screen/SkinCellVM.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "outgame/wallet/WalletService.h"

namespace Kel::Skin {

void SkinUnlockAnimView::Init() {
    if (auto* close = _closeBtn.Get()) {
        auto self = Engine::RefOf(this);
        ObservableExtension::SubscribeAsBtn(*close, [self] {
            if (auto* v = self.Get())
                v->Hide();
        }).AddTo(this);
    }
    // Starts hidden at once, without playing the hide state.
    GetGameObject().SetActive(false);
}

void SkinUnlockAnimView::Show(const std::string& thumbPath) {
    if (auto* img = _skin.Get())
        SvgSpriteLibrary::SetSprite(img, thumbPath);
    SetCloseInteractable(false);
    GetGameObject().SetActive(true);
    ++ShowCount;
    // The callback below acts only while its serial is still the latest. Example: a show takes 1,
    // a hide 2 and a new show 3; when the end of hide 2 arrives, 2 no longer matches 3 and the
    // overlay stays open.
    const int serial = ++_serial;
    auto* anim = _anim.Get();
    // Without an animator no end would ever be reported, so the close button is enabled right
    // away.
    if (!anim) {
        SetCloseInteractable(true);
        return;
    }
    anim->Play(ShowState, 0, 0.0f);
    auto self = Engine::RefOf(this);
    AnimatorExt::DelayCall(anim, [self, serial] {
        if (auto* v = self.Get(); v && v->_serial == serial)
            v->SetCloseInteractable(true);
    });
}

void SkinUnlockAnimView::Hide() {
    // Blocks a second press while the overlay is on its way out.
    SetCloseInteractable(false);
    // Also outdates a show that is still waiting for its end, which would otherwise enable the
    // close button again during the hide.
    const int serial = ++_serial;
    auto* anim = _anim.Get();
    // With no animator, or under an inactive parent, there is nothing to play, so the overlay is
    // switched off directly.
    if (!anim || !GetGameObject().ActiveInHierarchy()) {
        GetGameObject().SetActive(false);
        return;
    }
    anim->Play(HideState, 0, 0.0f);
    auto self = Engine::RefOf(this);
    AnimatorExt::DelayCall(anim, [self, serial] {
        if (auto* v = self.Get(); v && v->_serial == serial)
            v->GetGameObject().SetActive(false);
    });
}

void SkinUnlockAnimView::SetCloseInteractable(bool on) {
    if (auto* close = _closeBtn.Get())
        close->SetInteractable(on);
}

bool SkinUnlockAnimView::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void SkinVM::Init(std::shared_ptr<SkinModel> model) {
    if (auto* anim = _unlockAnim.Get())
        anim->Init();
    // The button handlers below keep only this weak pointer, so they do not hold the model alive.
    std::weak_ptr<SkinModel> weak = model;
    auto self = Engine::RefOf(this);
    for (const auto& cell : model->Cells) {
        auto pick = [](const Engine::WeakRef<Engine::RectTransform>& content,
                       const Engine::WeakRef<Engine::RectTransform>& list) {
            return content.Get() ? content.Get() : list.Get();
        };
        // A skin that is neither a piece nor a background has no list and gets no view.
        Engine::RectTransform* list = cell->Type() == SkinType::Background ? pick(_bgContent, _bgList)
                                      : cell->Type() == SkinType::Piece    ? pick(_pieceContent, _pieceList)
                                                                           : nullptr;
        if (!list || !_cellTemplate)
            continue;
        auto* view = _cellTemplate(&list->GetTransform());
        if (!view)
            continue;
        view->Init(cell);
        std::function<void(const std::shared_ptr<SkinCellModel>&)> unlock =
            [weak, self](const std::shared_ptr<SkinCellModel>& c) {
                auto m = weak.lock();
                // The inner callback runs only after a completed coin purchase, so a refused one
                // opens no overlay.
                if (m)
                    m->Unlock(c, [self](std::shared_ptr<SkinCellModel> bought) {
                        if (auto* vm = self.Get())
                            vm->PlaySkinUnlockAnim(bought);
                    });
            };
        std::function<void(const std::shared_ptr<SkinCellModel>&)> equip =
            [weak](const std::shared_ptr<SkinCellModel>& c) {
                if (auto m = weak.lock())
                    m->Equip(c);
            };
        // Tied to the cell view and not to the screen, so the subscriptions end with the cell they
        // belong to.
        ObservableExtension::SubscribeAsBtn(view->OnUnlock(), unlock).AddTo(view);
        ObservableExtension::SubscribeAsBtn(view->OnEquip(), equip).AddTo(view);
        _cells.push_back(Engine::RefOf(view));
    }
    // Comes last because it moves the model away, and the loop above still reads its cells.
    VM::Init(std::move(model));
}

void SkinVM::Bind() {
    auto self = Engine::RefOf(this);
    GetModel()
        ->TabType()
        .Subscribe([self](SkinType tab) {
            auto* vm = self.Get();
            if (!vm)
                return;
            // Exactly one list is active for Piece or Background; None hides both.
            if (auto* l = vm->_pieceList.Get())
                l->GetGameObject().SetActive(tab == SkinType::Piece);
            if (auto* l = vm->_bgList.Get())
                l->GetGameObject().SetActive(tab == SkinType::Background);
        })
        .AddTo(this);
    std::weak_ptr<SkinModel> weak = GetModel();
    WalletService::I()
        .Coin
        .Subscribe([weak](int coin) {
            // A coin change can make cells buyable or take that away, so all of them are checked
            // again, including after a coin purchase made here.
            if (auto m = weak.lock())
                m->UpdateCanUnlock(coin);
        })
        .AddTo(this);
    Engine::Rx::MessageBroker::Default()
        .Receive<ItemApplyMessage>()
        .Subscribe([self, weak](const ItemApplyMessage& message) {
            auto* vm = self.Get();
            auto m = weak.lock();
            // Handles only a message with exactly one reward that is a skin; one with two rewards
            // is passed over whole.
            if (!vm || !m || message.Rewards.size() != 1 || message.Rewards[0].Type != ItemType::Skin)
                return;
            // Owned at once, so the open screen can never sell it again.
            m->MarkOwned(message.Rewards[0].Id);
            // GetCell gives null for a skin without a cell, and the call then does nothing.
            vm->PlaySkinUnlockAnim(m->GetCell(message.Rewards[0].Id));
        })
        .AddTo(this);
}

void SkinVM::SetEvent() {
    std::weak_ptr<SkinModel> weak = GetModel();
    // Makes the press handler for one tab. It only sets the model's tab; the lists are switched by
    // the subscription in Bind.
    auto tab = [weak](SkinType type) {
        return [weak, type] {
            if (auto m = weak.lock())
                m->ChangeTab(type);
        };
    };
    if (auto* b = _pieceTab.Get())
        ObservableExtension::SubscribeAsBtn(*b, tab(SkinType::Piece)).AddTo(this);
    if (auto* b = _bgTab.Get())
        ObservableExtension::SubscribeAsBtn(*b, tab(SkinType::Background)).AddTo(this);
}

void SkinVM::PlaySkinUnlockAnim(const std::shared_ptr<SkinCellModel>& cell) {
    if (!cell || !GetModel())
        return;
    // A newly gained skin is put on without asking, replacing the equipped one of its type.
    GetModel()->Equip(cell);
    if (auto* anim = _unlockAnim.Get())
        anim->Show(cell->ThumbSpritePath());
}

SkinCellVM* SkinVM::CellView(int skinId) const {
    // Views that are gone or hold no model are skipped, so the result can be null even for a
    // listed skin.
    for (const auto& ref : _cells)
        if (auto* v = ref.Get(); v && v->GetModel() && v->GetModel()->SkinId() == skinId)
            return v;
    return nullptr;
}

} // namespace Kel::Skin
