#pragma once

#include <type_traits>

#include "app/mvvm/VM.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/RectTransform.h"
#include "outgame/home_panel/BasePanelModel.h"

namespace ProjectName::Home {

// A panel view-model: hears the mover's show and hide messages of its own type.
template <typename TModel> class BasePanelVM : public Shared::MVVM::VM<TModel> {
    static_assert(std::is_base_of_v<BasePanelModel, TModel>);

public:
    Engine::WeakRef<Engine::RectTransform> Root;

    void Init(std::shared_ptr<TModel> model) override {
        Root = Engine::RefOf(this->GetGameObject().template GetComponent<Engine::RectTransform>());
        Shared::MVVM::VM<TModel>::Init(std::move(model));
    }
    void SetEvent() override {
        Engine::Rx::MessageBroker::Default()
            .Receive<PanelShowMessage>()
            .Subscribe([this](const PanelShowMessage& m) {
                if (this->GetModel() && m.Type == Type())
                    OnShow();
            })
            .AddTo(this);
        Engine::Rx::MessageBroker::Default()
            .Receive<PanelHideMessage>()
            .Subscribe([this](const PanelHideMessage& m) {
                if (this->GetModel() && m.Type == Type())
                    OnHide();
            })
            .AddTo(this);
    }
    virtual void OnShow() { ++ShowCount; }
    virtual void OnHide() { ++HideCount; }
    PanelType Type() const { return this->GetModel() ? this->GetModel()->Type() : PanelType::Home; }
    // How often the panel was announced shown or hidden (the panels react to nothing else yet).
    int ShowCount = 0;
    int HideCount = 0;
};

} // namespace ProjectName::Home
