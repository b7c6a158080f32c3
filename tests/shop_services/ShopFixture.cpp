/*
 * Measures how long a routine runs by starting it on a new object in the simulated runtime and
 * running frames until the runner no longer lists it; the time comes from the unscaled clock.
 */
#include "tests/shop_services/ShopFixture.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ShopTest {

namespace {
// Adds nothing of its own; StartRoutine is called on a component.
struct RoutineHost : Engine::Component {};
} // namespace

double ShopFixture::TimeToEnd(Engine::Routine routine, double limit) {
    auto* host = Engine::GameObject::Create("ShopTestHost")->AddComponent<RoutineHost>();
    auto& runner = H().Runtime().GetSystem<Engine::RoutineRunner>();
    const double start = H().Runtime().GetTime().UnscaledTime;
    auto handle = host->StartRoutine(std::move(routine));
    if (!H().RunUntil([&] { return !runner.IsRunning(handle); }, limit))
        return -1.0;
    return H().Runtime().GetTime().UnscaledTime - start;
}

} // namespace ShopTest
