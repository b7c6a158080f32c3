/*
 * Links a component to its surroundings: enable changes go to the world, routines to the shared
 * runner with this component as their owner, and destruction to a cancellation source made on
 * first request.
 */
#include "engine/core/Component.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() {
    if (_destroyCts)
        _destroyCts->Cancel();
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // Stored before the world is told, so IsActiveAndEnabled already gives the new answer during
    // that call.
    _enabled = enabled;
    Runtime::Current().GetWorld().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

CancellationToken Component::GetDestroyToken() {
    if (!_destroyCts) {
        _destroyCts = std::make_unique<CancellationTokenSource>();
        // A token first asked for after destruction starts out cancelled, so late callers do not
        // wait on it.
        if (_destroyed)
            _destroyCts->Cancel();
    }
    return _destroyCts->Token();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().GetSystem<RoutineRunner>().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Runtime::Current().GetSystem<RoutineRunner>().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().GetSystem<RoutineRunner>().StopAll(this);
}

} // namespace Engine
