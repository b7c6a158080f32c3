#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace ProjectName::Loading {

// The boot's progress bar: nine linear steps of 0.3 to 0.5 s each up to 0.9, then full at the end.
class LoadingGaugeView : public Engine::Component {
public:
    static constexpr int StepCount = 9;
    Engine::WeakRef<Engine::Image> _gauge;

    // Fill 0, then the nine steps (nothing without an image).
    void Play();
    // Full at once. A step still running is ended, so it cannot pull the full bar back to its own value.
    void Complete();
    // Kills the running tween and stops the steps.
    void Stop();
    // The durations drawn for the steps started so far.
    const std::vector<float>& StepDurations() const { return _durations; }
    bool IsCompleted() const { return _completed; }

protected:
    void Awake() override;

private:
    Engine::Routine RunSteps();
    Engine::RoutineHandle _routine;
    Engine::Tween _tween;
    std::vector<float> _durations;
    bool _completed = false;
};

} // namespace ProjectName::Loading
