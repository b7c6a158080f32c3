#include "shop_services/analytics/RemoteConfigWait.h"

#include "engine/core/Time.h"

Engine::Routine WaitRemoteConfig(bool& ready, double seconds) {
    const double end = Engine::Time::UnscaledNow() + seconds;
    bool* flag = &ready;
    co_await Engine::WaitUntil([flag, end] { return *flag || Engine::Time::UnscaledNow() >= end; });
    ready = true;
}
