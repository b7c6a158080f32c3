#include "ingame/game_template/SampleGameVM.h"

#include "app/scene/SceneRouter.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/rx/Disposable.h"
#include "ingame/game_template/DevReloadKey.h"
#include "ingame/game_template/SampleGameView.h"

namespace SampleGameEngine {

void SampleGameVM::Init(std::shared_ptr<SampleGameModel> model) {
    if (auto* view = _view.Get())
        view->Init();
    VM::Init(std::move(model));
}

void SampleGameVM::Bind() {
    // The template shows where a game's values would be drawn; it draws nothing.
    _prop->SampleProperty.Subscribe([](int) {}).AddTo(this);
    _prop->OnSampleEvent.AsObservable().Subscribe([](int) {}).AddTo(this);
}

void SampleGameVM::SetEvent() {
    if (auto* view = _view.Get()) {
        view->OnClickClearBtn.AsObservable().Subscribe([this](int) { ClearGame(); }).AddTo(this);
        view->OnClickFailBtn.AsObservable().Subscribe([this](int) { FailGame(); }).AddTo(this);
    }
}

void SampleGameVM::StartGame() {
    _prop->State.ChangeState(StateType::Playing);
    ExcSampleEvent();
}

void SampleGameVM::ClearGame() {
    _prop->State.ChangeState(StateType::Clear);
}

void SampleGameVM::FailGame() {
    _prop->State.ChangeState(StateType::Fail);
}

void SampleGameVM::ExcSampleEvent() {
    _prop->OnSampleEvent.OnNext(1);
}

void SampleGameVM::Update() {
    if constexpr (KelDevReloadKey) {
        auto* input = Engine::Runtime::Current().FindSystem<Engine::InputSystem>();
        if (input && input->GetKeyDown(Engine::KeyCode::R))
            SceneRouter::Reload();
    }
}

} // namespace SampleGameEngine
