/*
 * Measures laps between calls: each reading moves the mark to now, so consecutive laps adjoin
 * without overlap.
 */
#include "app/time/KelTimer.h"

#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

float KelTimer::EngineTime() {
    return Engine::Runtime::HasCurrent() ? static_cast<float>(Engine::Time::UnscaledNow()) : 0.0f;
}

void KelTimer::Start() {
    // Read from the clock source directly, so the server offset is not included.
    ApplicationLaunchRealTime = KelTimeUtil::GetDateTime(ClockSource::LocalNowSeconds());
    _currentGameTime = EngineTime();
}

float KelTimer::GetElapsedGameTime() {
    float now = EngineTime();
    float elapsed = now - _currentGameTime;
    _currentGameTime = now;
    return elapsed;
}
