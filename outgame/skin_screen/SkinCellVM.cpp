/*
 * Shows one skin cell and reports its button presses. Name and thumbnail are set once in Init,
 * while the look and button text follow the model through subscriptions. A press changes nothing
 * here: it goes out with the cell's model as an equip or unlock event for a subscriber to act on.
 */
#include "outgame/skin_screen/SkinCellVM.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

void SkinCellVM::Init(std::shared_ptr<SkinCellModel> model) {
    // A cell without a master row hides itself and returns before the base Init, so the model is
    // not handed on.
    if (!model || !model->Data.Dto) {
        GetGameObject().SetActive(false);
        return;
    }
    if (auto* name = _name.Get())
        name->SetText(model->Data.Dto->Name);
    if (auto* img = _skinImg.Get()) {
        const std::string path = model->ThumbSpritePath();
        SvgSpriteLibrary::SetSprite(img,
                                    model->IsPreview && !path.empty() ? path : std::string(_lockSkinSprite));
    }
    // Comes last because it moves the model away, and the lines above still read it.
    VM::Init(std::move(model));
}

void SkinCellVM::Bind() {
    auto self = Engine::RefOf(this);
    GetModel()
        ->State()
        .Subscribe([self](SkinCellModel::StateType state) {
            if (auto* vm = self.Get())
                vm->ShowState(state);
        })
        .AddTo(this);
    GetModel()
        ->BtnText()
        .Subscribe([self](const std::string& text) {
            if (auto* vm = self.Get(); vm && vm->_btnText.Get())
                vm->_btnText.Get()->SetText(text);
        })
        .AddTo(this);
}

void SkinCellVM::SetEvent() {
    auto* btn = _btn.Get();
    if (!btn)
        return;
    auto self = Engine::RefOf(this);
    btn->OnClickAsObservable()
        .Subscribe([self](Engine::Unit) {
            auto* vm = self.Get();
            if (!vm || !vm->GetModel())
                return;
            const auto& m = vm->GetModel();
            // Decided at the moment of the press, so one button serves both uses; when neither
            // condition holds, the press is dropped.
            if (m->CanEquip())
                vm->_onEquip.OnNext(m);
            else if (m->CanUnlock)
                vm->_onUnlock.OnNext(m);
        })
        .AddTo(this);
}

void SkinCellVM::ShowState(SkinCellModel::StateType state) {
    const auto& m = GetModel();
    using S = SkinCellModel::StateType;
    if (auto* btn = _btn.Get()) {
        btn->GetGameObject().SetActive(state != S::Equip);
        // Two cells in the Appear state can differ here, as CanUnlock depends on the coins. The
        // model therefore notifies even when the state repeats.
        btn->SetInteractable(m->CanEquip() || m->CanUnlock);
    }
    if (auto* coin = _btnCoinIcon.Get())
        coin->SetActive(state == S::Appear && m->Data.CostType == ShopCostType::Coin);
    if (auto* bg = _bg.Get())
        bg->SetColor(state == S::NotAppear ? _notAppearColor
                     : state == S::Appear  ? _appearColor
                     : state == S::Unequip ? _unequipColor
                                           : _equipColor);
    if (auto* t = _equipText.Get())
        t->GetGameObject().SetActive(state == S::Equip);
}
