/*
 * Dresses a present box in the three sprites of its type and drives its animator. Init sets the
 * sprites and a starting state in one call; the Play methods start one animation each and hand the
 * end callback to AnimatorExt.
 */
#include "outgame/gift_box/GiftBoxView.h"

#include "app/anim/AnimatorExt.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "outgame/gift_box/GiftBoxUtil.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace Kel::GiftBox {

const int GiftBoxView::CloseHash = Engine::Animator::StringToHash("Close");
const int GiftBoxView::OpenedHash = Engine::Animator::StringToHash("Opened");
const int GiftBoxView::OpenHash = Engine::Animator::StringToHash("Open");
const int GiftBoxView::JumpHash = Engine::Animator::StringToHash("Jump");

void GiftBoxView::Awake() {
    // An animator wired beforehand is kept; the lookup on the own object is only the fallback.
    if (!_anim.Get())
        _anim = Engine::RefOf(GetGameObject().GetComponent<Engine::Animator>());
}

void GiftBoxView::Init(PresentBoxType type, State state) {
    // An empty _atlas gives the bare sprite name, without a leading slash.
    auto prefix = _atlas.empty() ? std::string() : _atlas + "/";
    SvgSpriteLibrary::SetSprite(_openTop.Get(), prefix + GiftBoxUtil::GetOpenTopName(type));
    SvgSpriteLibrary::SetSprite(_openBtm.Get(), prefix + GiftBoxUtil::GetOpenBtmName(type));
    SvgSpriteLibrary::SetSprite(_close.Get(), prefix + GiftBoxUtil::GetCloseName(type));
    auto* anim = _anim.Get();
    if (!anim)
        return;
    switch (state) {
    case State::Jump:
        anim->Play(JumpHash);
        break;
    case State::Open:
        // State::Open plays Opened, the state after opening; the opening motion itself is
        // PlayOpenAnim's.
        anim->Play(OpenedHash);
        break;
    default:
        anim->Play(CloseHash);
        break;
    }
}

void GiftBoxView::PlayOpenAnim(std::function<void()> onEnd) {
    AnimatorExt::Play(_anim.Get(), OpenHash, std::move(onEnd));
}
void GiftBoxView::PlayOpenedAnim(std::function<void()> onEnd) {
    AnimatorExt::Play(_anim.Get(), OpenedHash, std::move(onEnd));
}
void GiftBoxView::PlayJumpAnim(std::function<void()> onEnd) {
    AnimatorExt::Play(_anim.Get(), JumpHash, std::move(onEnd));
}

} // namespace Kel::GiftBox
