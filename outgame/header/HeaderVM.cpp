/*
 * Runs the header bar: Init creates the model and gives its parts to the coin and heart widgets,
 * SetContentMode chooses the widgets shown, and SetVisible moves the bar in or out. Clicks pass
 * through Gate, which reads CanInput at each click, so SetInputBlock also acts on streams handed
 * out earlier. Init leaves the bar hidden and input off; both have to be switched on before a
 * click gets through.
 */
#include "outgame/header/HeaderVM.h"

#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"

using ProjectName::Common::HeaderContentMode;
using ProjectName::Common::HeaderModel;

void HeaderVM::Init() {
    // A repeated call keeps the running model and whatever is subscribed to it.
    if (GetModel())
        return;
    auto model = std::make_shared<HeaderModel>();
    if (auto* coin = _coin.Get())
        coin->Init(model->Coin);
    if (auto* heart = _heart.Get())
        heart->Init(model->Heart);
    // This is the inherited Init that takes a model; the child widgets already have theirs at this
    // point.
    Init(model);
    SetVisible(false, false);
    model->SetCanInput(false);
}

void HeaderVM::SetContentMode(HeaderContentMode mode) {
    auto* coin = _coin.Get();
    auto* container = _coinBtnOffsetContainer.Get();
    auto* heart = _heart.Get();
    switch (mode) {
    case HeaderContentMode::Default:
        if (coin)
            coin->GetGameObject().SetActive(true);
        if (container)
            container->SetAnchoredPosition({0.0f, 0.0f});
        if (heart) {
            heart->GetGameObject().SetActive(true);
            heart->SetAddIcon(true, false);
        }
        break;
    case HeaderContentMode::CoinOnly:
        if (coin)
            coin->GetGameObject().SetActive(true);
        if (container)
            container->SetAnchoredPosition(_coinBtnOffsetWhenCoinOnly);
        if (heart) {
            heart->GetGameObject().SetActive(false);
            heart->SetAddIcon(false, true);
        }
        break;
    }
}

void HeaderVM::SetVisible(bool visible, bool slide, std::function<void()> onComplete) {
    auto* root = _root.Get();
    if (!root)
        return;
    const glm::vec2 target = visible ? _showPos : _hidePos;
    if (!slide) {
        // A running slide has to stop first, or it would go on overwriting the position set here.
        _tween.Kill();
        root->SetAnchoredPosition(target);
        root->GetGameObject().SetActive(visible);
        return;
    }
    // Activated before the slide so that the way in is seen; on the way out the bar is deactivated
    // only at the end.
    if (visible)
        root->GetGameObject().SetActive(true);
    _tween.Kill();
    // The tween runs on after this call, so its callbacks hold a weak reference and check it each
    // time.
    auto rootRef = Engine::RefOf(root);
    _tween = Engine::Tweens::To<glm::vec2>(
                 [rootRef] {
                     auto* r = rootRef.Get();
                     return r ? r->AnchoredPosition() : glm::vec2(0.0f);
                 },
                 [rootRef](glm::vec2 p) {
                     if (auto* r = rootRef.Get())
                         r->SetAnchoredPosition(p);
                 },
                 target, SlideSeconds)
                 .SetEase(Engine::Ease::OutCubic)
                 .SetLink(root)
                 .OnComplete([rootRef, visible, onComplete = std::move(onComplete)] {
                     if (auto* r = rootRef.Get(); r && !visible)
                         r->GetGameObject().SetActive(false);
                     if (onComplete)
                         onComplete();
                 });
}

void HeaderVM::SetInputBlock(bool block) {
    if (auto& model = GetModel())
        model->SetCanInput(!block);
}

Engine::Rx::Observable<Engine::Unit> HeaderVM::Gate(Engine::Rx::Observable<Engine::Unit> clicks) const {
    // Weak, so a stream does not keep the model alive, and clicks are dropped once it is gone. It
    // is taken when the stream is requested: one requested before Init holds an empty pointer and
    // passes no clicks.
    std::weak_ptr<HeaderModel> model = GetModel();
    return clicks.Where([model](Engine::Unit) {
        auto m = model.lock();
        return m && m->CanInput;
    });
}

Engine::Rx::Observable<Engine::Unit> HeaderVM::OnCoinClick() const {
    auto* coin = _coin.Get();
    return Gate(coin ? coin->OnClickAdd() : Engine::Rx::Observable<Engine::Unit>());
}

Engine::Rx::Observable<Engine::Unit> HeaderVM::OnClickHeart() const {
    auto* heart = _heart.Get();
    return Gate(heart ? heart->OnClickAdd() : Engine::Rx::Observable<Engine::Unit>());
}

Engine::Rx::Observable<Engine::Unit> HeaderVM::OnClickSetting() const {
    auto* setting = _settingBtn.Get();
    return Gate(setting ? setting->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>());
}

void HeaderVM::RegisterItemAddEffects(const std::vector<std::pair<ItemType, int>>& items) {
    auto& model = GetModel();
    auto* coin = _coin.Get();
    auto* ui = GlobalUI::I();
    auto* effects = ui ? ui->ItemAddEffect() : nullptr;
    // Checked before any offset changes, because only a queued fly-in gives held-back coins back.
    if (!model || !coin || !effects || !effects->GetModel())
        return;
    auto* icon = coin->GetIconRect();
    if (!icon)
        return;
    std::weak_ptr<ProjectName::Common::CoinModel> coinModel = model->Coin;
    for (const auto& [type, amount] : items) {
        if (type != ItemType::Coin)
            continue;
        // Lines of 100 and 50 coins bring an offset of 0 to -150; the first arrival returns 100
        // and leaves -50, the second restores 0.
        model->Coin->AddCountOffset(-amount);
        effects->Register(
            {ProjectName::Common::ItemAddEffectType::Coin, Engine::RefOf(icon), [coinModel, amount] {
                 if (auto m = coinModel.lock())
                     m->AddCountOffset(amount);
             }});
    }
}
