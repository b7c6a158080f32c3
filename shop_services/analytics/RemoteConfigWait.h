#pragma once

#include "engine/async/Routine.h"

// Waits frame by frame until `ready` is set, or sets it itself once `seconds` have passed.
Engine::Routine WaitRemoteConfig(bool& ready, double seconds);
