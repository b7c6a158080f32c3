/*
 * Plays a present box from its appearance to its removal. Init hides it and wires the button,
 * PlayShowAnim dresses it and resets the flags, a tap leads to PlayOpenAnim, and PlayHideAnim
 * takes it away. _isOpen is set as opening starts and _isComplete when the animation ends, so a
 * caller can poll both. Without an animator, opening and hiding finish at once.
 */
#include "outgame/gift_box/GiftBoxAnimView.h"

#include "app/anim/AnimatorExt.h"
#include "app/sound/KelAudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/gift_box/GiftBoxUtil.h"
#include "outgame/item/ItemData.h"
#include "outgame/item/ItemService.h"
#include "outgame/item_view/ItemThumbView.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace Kel::GiftBox {

namespace {

void SetAtlasSprite(const Engine::WeakRef<Engine::Image>& image, const std::string& atlas,
                    const std::string& name) {
    // An empty atlas gives the bare name instead of one with a leading slash.
    SvgSpriteLibrary::SetSprite(image.Get(), atlas.empty() ? name : atlas + "/" + name);
}

} // namespace

void GiftBoxAnimView::Init() {
    SetActive(false);
    // Init may run again and hides the box each time, but a second subscription would make one tap
    // call PlayOpenAnim twice.
    if (_isInit)
        return;
    _isInit = true;
    if (auto* button = _openBtn.Get())
        button->OnClickAsObservable().Subscribe([this](Engine::Unit) { PlayOpenAnim(); }).AddTo(this);
}

void GiftBoxAnimView::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void GiftBoxAnimView::PlayShowAnim(const std::vector<ItemData>& rewards, PresentBoxType type) {
    // Clears both flags that PlayOpenAnim checks, so a box that was opened before can be opened
    // again.
    _isComplete = false;
    _isOpen = false;
    SetAtlasSprite(_openTop, _atlas, GiftBoxUtil::GetOpenTopName(type));
    SetAtlasSprite(_openBtm, _atlas, GiftBoxUtil::GetOpenBtmName(type));
    SetAtlasSprite(_close, _atlas, GiftBoxUtil::GetCloseName(type));
    if (auto* root = _thumbRoot.Get()) {
        // Loops over a copy of the child list, so destroying children cannot disturb the
        // iteration.
        for (auto* child : std::vector<Engine::Transform*>(root->GetTransform().Children()))
            Engine::GameObject::Destroy(&child->GetGameObject());
        auto& resources = Engine::Runtime::Current().GetResources();
        if (resources.HasTemplate(_thumbTemplate))
            for (const auto& reward : rewards) {
                auto* made = resources.Instantiate(_thumbTemplate, &root->GetTransform());
                if (auto* thumb = made ? made->GetComponent<ItemThumbView>() : nullptr)
                    thumb->Init(ItemService::I().GetThumbPath(reward.Type, reward.Id), reward.CountText);
            }
    }
    SetActive(true);
    // PlayOpenAnim hid the button, so a reused box needs it back.
    if (auto* button = _openBtn.Get())
        button->GetGameObject().SetActive(true);
    if (auto* anim = _anim.Get())
        anim->Play("Show");
}

void GiftBoxAnimView::PlayOpenAnim() {
    if (_isComplete || _isOpen)
        return;
    // Set before anything plays, so another tap during the animation is turned away above.
    _isOpen = true;
    if (!_openSe.empty())
        if (auto* audio = KelAudioManager::I())
            audio->PlaySE(_openSe);
    if (auto* button = _openBtn.Get())
        button->GetGameObject().SetActive(false);
    auto* anim = _anim.Get();
    // Nothing would report the end without an animator, and a caller waiting on IsComplete would
    // never go on.
    if (!anim) {
        _isComplete = true;
        return;
    }
    auto self = Engine::RefOf(this);
    AnimatorExt::Play(anim, "Open", [self] {
        if (auto* view = self.Get())
            view->_isComplete = true;
    });
}

// After a finished opening _isComplete is already true, so it marks the end of hiding only for a
// box that was not opened.
void GiftBoxAnimView::PlayHideAnim() {
    auto* anim = _anim.Get();
    if (!anim) {
        SetActive(false);
        _isComplete = true;
        return;
    }
    auto self = Engine::RefOf(this);
    AnimatorExt::Play(anim, "Hide", [self] {
        if (auto* view = self.Get()) {
            view->SetActive(false);
            view->_isComplete = true;
        }
    });
}

} // namespace Kel::GiftBox
