#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"

namespace Kel::Roulette {

// One sector of the half wheel: its share of the half circle in percent and its coin multiplier; the made
// sector object and its highlight are filled in when the wheel is built.
struct ArrowRateValue {
    float _rate = 0.0f;
    int _magnifyRate = 1;
    Engine::WeakRef<Engine::GameObject> _cell;
    Engine::WeakRef<Engine::Image> _cellOn;
};

} // namespace Kel::Roulette
