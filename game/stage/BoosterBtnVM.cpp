/*
 * Shows one booster button and turns a press into a use or a purchase offer. Bind draws the fixed
 * lock state and follows the model's count, SetEvent connects the press, and the model does the
 * spending, so the number shown changes only through its count. A use bought with coins or a video
 * is announced at once and does not pass through the stock.
 */
#include "game/stage/BoosterBtnVM.h"

#include <string>

#include "app/button/ObservableExtension.h"
#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/InGameBoosterBuyPopup.h"
#include "game/stage/StageRewardVideo.h"
#include "outgame/booster/BoosterTypeName.h"

namespace ProjectName::InGame {

namespace {
std::string LowerName(BoosterType type) {
    std::string name(BoosterTypeName(type));
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
} // namespace

void BoosterBtnVM::Init(std::shared_ptr<BoosterBtnModel> model) {
    VM::Init(std::move(model));
}

void BoosterBtnVM::Bind() {
    if (auto* icon = _icon.Get())
        icon->SetSpritePath("Sprites/Booster/" + LowerName(_prop->Type));
    const bool unlocked = _prop->IsUnlock;
    if (auto* btn = _btn.Get())
        btn->SetInteractable(unlocked);
    if (auto* label = _lockLabel.Get())
        label->SetActive(!unlocked);
    if (auto* cover = _lockCover.Get())
        cover->SetActive(!unlocked);
    SetTutorial(false);
    // A locked button shows neither number nor plus sign; an unlocked one shows the number above 0
    // and the plus sign at 0. Capturing the lock state once is enough, as it is const in the
    // model.
    _prop->Count()
        .Subscribe([this, unlocked](int count) {
            if (auto* text = _countText.Get()) {
                text->SetText(std::to_string(count));
                text->GetGameObject().SetActive(unlocked && count > 0);
            }
            if (auto* plus = _plusIcon.Get())
                plus->SetActive(unlocked && count <= 0);
        })
        .AddTo(this);
}

void BoosterBtnVM::SetEvent() {
    if (auto* btn = _btn.Get())
        ObservableExtension::SubscribeAsBtn(*btn, [this] { OnPress(); }).AddTo(this);
}

void BoosterBtnVM::OnPress() {
    // Enable starts false in the model, so even an unlocked button ignores presses until
    // SetEnable(true).
    if (!_prop->IsUnlock || !_prop->Enable)
        return;
    if (_prop->Count().Value() > 0)
        _prop->UseByStock();
    else
        ShowBuyPopup();
}

InGameBoosterBuyPopup* BoosterBtnVM::ShowBuyPopup() {
    auto* manager = PopupManager::I();
    auto* popup = manager ? manager->Create<InGameBoosterBuyPopup>() : nullptr;
    if (!popup)
        return nullptr;
    popup->Init(_prop->Dto, _prop->Count().Value(), _prop->CanUseByCoin());
    auto model = _prop;
    // The handlers hold the model itself but only a weak reference to the popup, so they need
    // neither this button nor an open popup when they run.
    Engine::WeakRef<InGameBoosterBuyPopup> offer = Engine::RefOf(popup);
    popup->OnBuyByCoin()
        .Subscribe([model, offer](Engine::Unit) {
            model->UseByCoin();
            if (auto* p = offer.Get())
                p->Hide();
        })
        .AddTo(popup);
    popup->OnBuyByAd()
        .Subscribe([model, offer](Engine::Unit) {
            auto* video = StageRewardVideo::Current();
            if (!video)
                return;
            // A video that fails or gives no reward leaves the offer open.
            video->Show([model, offer] {
                // The use is taken before the popup is looked up, so it counts even when the popup
                // is already gone.
                model->UseByAd();
                if (auto* p = offer.Get())
                    p->Hide();
            });
        })
        .AddTo(popup);
    popup->Show();
    return popup;
}

void BoosterBtnVM::SetTutorial(bool enable) {
    if (auto* finger = _fingerIcon.Get())
        finger->SetActive(enable);
}

} // namespace ProjectName::InGame
