// One frame of a busy scene (1,000 objects, 300 running tweens, 100 live subscriptions) against the same
// work done on plain arrays: the same virtual calls, easings evaluated and callbacks invoked (the
// subscribers' and the tweens' setters).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kTweens = 300;
constexpr int kSubscriptions = 100;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTweenSeconds = 2.0f;

// The per-object work: a little arithmetic behind a virtual call.
struct Spinner : Engine::Component {
    float Angle = 0;
    void Update() override { Angle += 0.5f; }
};

// Publishes one value a frame to the subscribers.
struct Ticker : Engine::Component {
    Engine::Rx::Subject<float>* Stream = nullptr;
    float Value = 0;
    void Update() override { Stream->OnNext(Value += 1.0f); }
};

void EngineFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Log::SetEnabled(false);
    Engine::Rx::Subject<float> stream;
    std::vector<Engine::Rx::Disposable> subs;
    float sink = 0;
    for (int i = 0; i < kSubscriptions; ++i)
        subs.push_back(stream.Subscribe([&sink](float v) { sink += v; }));
    for (int i = 0; i < kObjects - 1; ++i)
        Engine::GameObject::Create("Obj")->AddComponent<Spinner>();
    Engine::GameObject::Create("Ticker")->AddComponent<Ticker>()->Stream = &stream;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Engine::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kTweenSeconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    runtime.Tick(kFrame);
    for (auto _ : state)
        runtime.Tick(kFrame);
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(values.data());
    Engine::Log::SetEnabled(true);
}

// The baseline: the same calls and arithmetic with no engine.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float Angle = 0;
    void Update() override { Angle += 0.5f; }
};

void PlainArrays(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(std::make_unique<PlainSpinner>());
    std::vector<std::function<void(float)>> callbacks;
    float sink = 0;
    for (int i = 0; i < kSubscriptions; ++i)
        callbacks.push_back([&sink](float v) { sink += v; });
    std::vector<float> values(kTweens, 0.0f), elapsed(kTweens, 0.0f);
    // Each tween hands its value to a setter, as the engine's tweens do.
    std::vector<std::function<void(float)>> setters;
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        setters.push_back([v](float x) { *v = x; });
    }
    float published = 0;
    for (auto _ : state) {
        for (auto& o : objects)
            o->Update();
        published += 1.0f;
        for (auto& cb : callbacks)
            cb(published);
        for (int i = 0; i < kTweens; ++i) {
            float& e = elapsed[static_cast<size_t>(i)];
            e += kFrame;
            float t = e / kTweenSeconds;
            int loop = static_cast<int>(t);
            t -= static_cast<float>(loop);
            if (loop & 1)
                t = 1.0f - t;
            setters[static_cast<size_t>(i)](Engine::EvaluateEase(Engine::Ease::OutQuad, t));
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(values.data());
}

BENCHMARK(PlainArrays);
BENCHMARK(EngineFrame);

} // namespace

int main(int argc, char** argv) {
    return RunWithRatio(argc, argv, "EngineFrame", "PlainArrays");
}
