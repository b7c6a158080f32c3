#include "shop_services/analytics/RemoteConfigWait.h"

#include <functional>

#include "engine/core/Time.h"

Engine::Routine WaitRemoteConfig(bool& ready, Engine::LifeRef owner, double seconds) {
    if (ready)
        co_return;
    const double end = Engine::Time::UnscaledNow() + seconds;
    bool* flag = &ready;
    // Named first: a lambda holding the owner's reference must not be a temporary inside co_await.
    std::function<bool()> done = [flag, owner, end] {
        return !Engine::IsAlive(owner) || *flag || Engine::Time::UnscaledNow() >= end;
    };
    co_await Engine::WaitUntil(done);
    if (Engine::IsAlive(owner))
        *flag = true;
}
