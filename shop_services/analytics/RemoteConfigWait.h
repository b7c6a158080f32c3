#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Life.h"

// Waits frame by frame until `ready` is set, or sets it itself once `seconds` have passed; ends at once,
// without a frame, when it is already set. `ready` belongs to `owner`: once the owner has gone the wait ends
// and touches nothing.
Engine::Routine WaitRemoteConfig(bool& ready, Engine::LifeRef owner, double seconds);
