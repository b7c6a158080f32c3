/*
 * Fills a progress image through a routine that runs one tween after another, each with a random
 * duration. Play starts it, while Complete and Stop end it early; _completed tells the loop not to
 * start another step.
 */
#include "game/boot/LoadingGaugeView.h"

#include <cmath>
#include <random>

#include "app/util/KelRandom.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace ProjectName::Loading {

void LoadingGaugeView::Awake() {
    if (auto* image = _gauge.Get())
        image->SetFillAmount(0.0f);
}

void LoadingGaugeView::Play() {
    auto* image = _gauge.Get();
    if (!image)
        return;
    image->SetFillAmount(0.0f);
    _completed = false;
    _durations.clear();
    _routine = StartRoutine(RunSteps());
}

Engine::Routine LoadingGaugeView::RunSteps() {
    // Both ends included.
    std::uniform_real_distribution<float> duration(0.3f, std::nextafter(0.5f, 1.0f));
    for (int i = 1; i <= StepCount && !_completed; ++i) {
        auto* image = _gauge.Get();
        if (!image)
            co_return;
        const float seconds = duration(KelRandom::Engine());
        _durations.push_back(seconds);
        // The target is absolute: step 3 ends at 0.3 and step 9 at 0.9, leaving the last tenth to
        // Complete.
        _tween = Engine::Tweens::FillAmount(*image, static_cast<float>(i) * 0.1f, seconds);
        _tween.SetEase(Engine::Ease::Linear);
        co_await Engine::WaitUntil([this] { return !_tween.IsActive(); });
    }
}

void LoadingGaugeView::Complete() {
    auto* image = _gauge.Get();
    if (!image)
        return;
    // Killing the tween lets the waiting routine go on, and without this flag it would start the
    // next step.
    _completed = true;
    _tween.Kill();
    image->SetFillAmount(1.0f);
}

void LoadingGaugeView::Stop() {
    _tween.Kill();
    StopRoutine(_routine);
}

} // namespace ProjectName::Loading
