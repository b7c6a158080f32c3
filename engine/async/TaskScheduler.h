#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CoroutineSafety.h"
#include "engine/async/Task.h"
#include "engine/core/System.h"

namespace Engine {

// Resumes tasks waiting on the frame loop (delays, next frame, conditions) in the Update phase, in the order
// they started waiting. A cancelled wait resumes at the next pass with OperationCanceledException. Frames
// still waiting when the engine shuts down are destroyed, never leaked.
class TaskScheduler : public System {
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    TaskScheduler() = default;
    ~TaskScheduler() override;

    // keepWaiting is asked each pass; null waits for one pass. Returns the wait's id.
    std::uint64_t Enqueue(std::coroutine_handle<> h, std::function<bool()> keepWaiting,
                          const CancellationToken& token, bool* cancelledFlag);
    void Update() override;
    size_t PendingCount() const { return _waits.size(); }

    void SetUnhandledFailureHandler(FailureHandler handler) { _onUnhandled = std::move(handler); }
    void Report(std::exception_ptr error);
    int UnhandledCount() const { return _unhandled; }

private:
    struct Wait {
        std::uint64_t Id;
        std::coroutine_handle<> Handle;
        std::function<bool()> KeepWaiting;
        long long EnqueuedFrame;
        bool* CancelledFlag;
        std::shared_ptr<bool> Cancelled;
        CancellationRegistration Registration;
    };
    std::vector<Wait> _waits;
    std::uint64_t _nextId = 1;
    FailureHandler _onUnhandled;
    int _unhandled = 0;
};

namespace Detail {
struct FrameWait {
    std::function<bool()> KeepWaiting;
    CancellationToken Token;
    bool Cancelled = false;
    bool await_ready() const { return Token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {
        if (Cancelled || Token.IsCancellationRequested())
            throw OperationCanceledException();
    }
};
} // namespace Detail

// Awaitables for tasks; all resume on the frame loop.
namespace Async {
// Scaled seconds of frame time.
Detail::FrameWait Delay(double seconds, CancellationToken token = {});
Detail::FrameWait DelayFrames(int frames, CancellationToken token = {});
Detail::FrameWait NextFrame(CancellationToken token = {});
Detail::FrameWait WaitUntilFn(std::function<bool()> predicate, CancellationToken token);
Detail::FrameWait WaitWhileFn(std::function<bool()> predicate, CancellationToken token);
template <typename F> Detail::FrameWait WaitUntil(F&& predicate, CancellationToken token = {}) {
    Detail::CheckAwaitTemporary<F>();
    return WaitUntilFn(std::function<bool()>(std::forward<F>(predicate)), std::move(token));
}
template <typename F> Detail::FrameWait WaitWhile(F&& predicate, CancellationToken token = {}) {
    Detail::CheckAwaitTemporary<F>();
    return WaitWhileFn(std::function<bool()>(std::forward<F>(predicate)), std::move(token));
}

// Completes when all have; rethrows the first failure after every task has ended.
Task<void> WhenAll(std::vector<Task<void>> tasks);
// Completes with the index of the first task to end.
Task<int> WhenAny(std::vector<Task<void>> tasks);
} // namespace Async

} // namespace Engine
