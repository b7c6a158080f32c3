#pragma once

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "ingame/game_state/StateModel.h"

namespace SampleGameEngine {

// The bare game template: a sample value, a sample event and the game's state machine.
class SampleGameModel : public Shared::MVVM::Model {
public:
    Engine::Rx::ReactiveProperty<int> SampleProperty{0};
    Engine::Rx::Subject<int> OnSampleEvent;
    ProjectName::InGame::StateModel State;
};

} // namespace SampleGameEngine
