#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "ingame/game_state/StateType.h"

namespace ProjectName::InGame {

// The game's state machine: Clear and Fail are final for ChangeState; only Revive leaves Fail.
class StateModel {
public:
    using StateType = SampleGameEngine::StateType;

    Engine::Rx::ReactiveProperty<StateType> CurrentState{StateType::NotStarted};

    // Takes effect only while NotStarted or Playing.
    void ChangeState(StateType state) {
        const auto now = CurrentState.Value();
        if (now == StateType::NotStarted || now == StateType::Playing)
            CurrentState.SetValue(state);
    }
    // Fail -> Playing; nothing in any other state.
    void Revive() {
        if (CurrentState.Value() == StateType::Fail)
            CurrentState.SetValue(StateType::Playing);
    }
};

} // namespace ProjectName::InGame
