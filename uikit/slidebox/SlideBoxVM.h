#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/button/BaseButton.h"
#include "app/button/ObservableExtension.h"
#include "app/gesture/KelLightningTouch.h"
#include "app/mvvm/VM.h"
#include "app/ui/indicator/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakRef.h"
#include "engine/resources/Resources.h"
#include "engine/rx/Disposable.h"
#include "uikit/slidebox/ContentVM.h"
#include "uikit/slidebox/SlideBoxModel.h"

namespace Shared::UI::SlideBox {

// Builds one card per entry of the model's Contents under _contentRoot and moves them as the model
// publishes; the previous and next buttons and left and right drags move the row while no card is still
// sliding. Init or InitAsync with the model, then the model's Load.
template <typename TModel, typename TData, typename TContent,
          typename TIndicator = Shared::UI::Indicator::IndicatorView>
class SlideBoxVM : public Shared::MVVM::VM<TModel> {
public:
    Engine::WeakRef<BaseButton> _prevBtn;
    Engine::WeakRef<BaseButton> _nextBtn;
    Engine::WeakRef<KelLightningTouch> _touch;
    // Resource path of the card template; its root carries a TContent.
    std::string _contentTemplate;
    Engine::WeakRef<Engine::GameObject> _contentRoot;
    Engine::WeakRef<TIndicator> _indicator;

    const std::vector<Engine::WeakRef<TContent>>& Contents() const { return _contents; }

    void Bind() override {
        auto& model = *this->_prop;
        model.OnLoad().Subscribe([this](const Engine::Unit&) { Show(); }).AddTo(this);
        model.OnSlide().Subscribe([this](const SlideEvent& e) { SlideContent(e); }).AddTo(this);
        if (_indicator.Get())
            model.DataIndex()
                .Subscribe([this](int index) {
                    if (auto* dots = _indicator.Get())
                        dots->ChangeCell(index);
                })
                .AddTo(this);
        if (auto* touch = _touch.Get()) {
            touch->EnableDrag();
            touch->OnDrag()
                .Subscribe([this](KelLightningTouch::Direction d) {
                    if (!CanSlide() || !this->_prop)
                        return;
                    if (d == KelLightningTouch::Direction::Right)
                        this->_prop->GoPrev();
                    else if (d == KelLightningTouch::Direction::Left)
                        this->_prop->GoNext();
                })
                .AddTo(this);
        }
    }

    void SetEvent() override {
        if (auto* prev = _prevBtn.Get())
            ObservableExtension::SubscribeAsBtn<Engine::Unit>(prev->OnClick(), [this](const Engine::Unit&) {
                if (CanSlide())
                    this->_prop->GoPrev();
            }).AddTo(this);
        if (auto* next = _nextBtn.Get())
            ObservableExtension::SubscribeAsBtn<Engine::Unit>(next->OnClick(), [this](const Engine::Unit&) {
                if (CanSlide())
                    this->_prop->GoNext();
            }).AddTo(this);
    }

    // Builds the cards for the model's Contents (a later load replaces the earlier cards and dots, so every
    // event's card index names a card), the dots, places the centre at once and starts the auto-slide.
    virtual void Show() {
        auto& model = *this->_prop;
        for (auto& card : _contents)
            if (auto* c = card.Get())
                Engine::GameObject::Destroy(&c->GetGameObject());
        _contents.clear();
        for (const auto& entry : model.Contents) {
            auto* card = CreateContent(entry);
            if (card)
                card->Slide(SlideBoxModel<TData>::NEXT_02, SlideBoxModel<TData>::NEXT_02, true);
            _contents.push_back(card ? Engine::RefOf(card) : Engine::WeakRef<TContent>());
        }
        if (auto* dots = _indicator.Get()) {
            if (_shownOnce)
                if (auto* root = dots->_root.Get())
                    for (auto* child : root->GetTransform().Children())
                        Engine::GameObject::Destroy(&child->GetGameObject());
            dots->Init(static_cast<int>(model.Datas.size()));
            dots->ChangeCell(model.DataIndex().Value());
        }
        _shownOnce = true;
        model.SetIndex(model.Index().Value(), true);
        model.StartAutoSlide();
        const bool several = model.Contents.size() > 1;
        for (auto* btn : {_prevBtn.Get(), _nextBtn.Get()})
            if (btn)
                btn->GetGameObject().SetActive(several);
    }

    // A card for the item under _contentRoot; a press of it selects the item. Null (logged) without a
    // usable template.
    virtual TContent* CreateContent(const TData& data) {
        auto* root = _contentRoot.Get();
        auto* made = root ? Engine::Runtime::Current().GetResources().Instantiate(_contentTemplate,
                                                                                  &root->GetTransform())
                          : nullptr;
        auto* card = made ? made->GetComponent<TContent>() : nullptr;
        if (!card) {
            Engine::Log::Error("SlideBoxVM: no card from template \"" + _contentTemplate + "\"");
            if (made)
                Engine::GameObject::Destroy(made);
            return nullptr;
        }
        std::weak_ptr<TModel> weak = this->_prop;
        card->SetData(data, [weak, data] {
            if (auto model = weak.lock())
                model->FireSelectEvent(data);
        });
        return card;
    }

    void SlideContent(const SlideEvent& e) {
        if (e.Index < 0 || e.Index >= static_cast<int>(_contents.size()))
            return;
        if (auto* card = _contents[static_cast<size_t>(e.Index)].Get())
            card->Slide(e.From, e.To, e.IsForce);
    }

    // No card is still sliding.
    bool CanSlide() const {
        for (const auto& card : _contents)
            if (auto* c = card.Get(); c && c->IsPlaying)
                return false;
        return true;
    }

protected:
    void OnDestroy() override {
        if (this->_prop)
            this->_prop->StopAutoSlide();
    }

private:
    std::vector<Engine::WeakRef<TContent>> _contents;
    bool _shownOnce = false;
};

} // namespace Shared::UI::SlideBox
