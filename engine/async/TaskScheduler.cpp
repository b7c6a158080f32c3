/*
 * Holds suspended task frames and resumes them from Update once their condition ends or their
 * token is cancelled. The Async functions build a FrameWait, whose await_suspend queues the
 * awaiting frame here. A queued frame belongs to the scheduler until it is resumed or, in the
 * destructor, destroyed. Failures that nobody awaited also arrive here, by way of
 * ReportUnhandledFailure.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void ReportUnhandledFailure(std::exception_ptr error) {
    if (Runtime::HasCurrent()) {
        Runtime::Current().GetSystem<TaskScheduler>().Report(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
        Log::Error(std::string("unhandled task failure: ") + e.what());
    } catch (...) {
        Log::Error("unhandled task failure");
    }
}

TaskScheduler::~TaskScheduler() {
    // Destroying a frame runs the destructors of its locals, which may reach back into the
    // scheduler, so the loop walks a local list.
    auto waits = std::move(_waits);
    _waits.clear();
    for (auto& w : waits) {
        w.Registration.Dispose();
        if (w.Handle)
            w.Handle.destroy();
    }
}

void TaskScheduler::Report(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return; // a cancelled task is not a failure
    } catch (...) {
    }
    // Counted with or without a handler; a handler replaces the logging below.
    ++_unhandled;
    if (_onUnhandled) {
        _onUnhandled(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("unhandled task failure: ") + e.what());
    } catch (...) {
        Log::Error("unhandled task failure");
    }
}

std::uint64_t TaskScheduler::Enqueue(std::coroutine_handle<> h, std::function<bool()> keepWaiting,
                                     const CancellationToken& token, bool* cancelledFlag) {
    Wait w{_nextId++, h, std::move(keepWaiting), Time::Frame(), cancelledFlag, std::make_shared<bool>(false),
           {}};
    if (token.CanBeCanceled()) {
        // The wait itself moves between vectors, so the callback points at a separately allocated
        // flag. Holding it weakly makes a late cancellation do nothing once the wait is gone.
        std::weak_ptr<bool> flag = w.Cancelled;
        w.Registration = token.Register([flag] {
            if (auto f = flag.lock())
                *f = true;
        });
    }
    _waits.push_back(std::move(w));
    return _waits.back().Id;
}

void TaskScheduler::Update() {
    long long frame = Time::Frame();
    // Take the ready waits out first: resuming may add new waits, which wait for the next pass.
    std::vector<Wait> ready;
    for (size_t i = 0; i < _waits.size();) {
        auto& w = _waits[i];
        bool cancelled = *w.Cancelled;
        // Cancellation is tested first, so a cancelled wait skips both the frame test and its
        // predicate. Otherwise a wait queued in frame 7 is first asked in frame 8, even if its
        // condition already holds.
        bool due = cancelled || (w.EnqueuedFrame < frame && (!w.KeepWaiting || !w.KeepWaiting()));
        if (due) {
            ready.push_back(std::move(w));
            _waits.erase(_waits.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (auto& w : ready) {
        w.Registration.Dispose();
        // CancelledFlag points into the FrameWait inside the suspended frame, so it must be
        // written before resume, which may end that frame.
        if (*w.Cancelled && w.CancelledFlag)
            *w.CancelledFlag = true;
        w.Handle.resume();
    }
}

void Detail::FrameWait::await_suspend(std::coroutine_handle<> h) {
    Runtime::Current().GetSystem<TaskScheduler>().Enqueue(h, std::move(KeepWaiting), Token, &Cancelled);
}

namespace Async {

Detail::FrameWait Delay(double seconds, CancellationToken token) {
    // The deadline is fixed when Delay is called, not when it is awaited: called at 2.0 with 0.5
    // seconds and awaited at 2.3, it still ends at 2.5.
    double until = Time::Now() + seconds;
    return Detail::FrameWait{[until] { return Time::Now() + 1e-7 < until; }, std::move(token)};
}

Detail::FrameWait DelayFrames(int frames, CancellationToken token) {
    long long until = Time::Frame() + std::max(1, frames);
    return Detail::FrameWait{[until] { return Time::Frame() < until; }, std::move(token)};
}

Detail::FrameWait NextFrame(CancellationToken token) {
    return Detail::FrameWait{nullptr, std::move(token)};
}

Detail::FrameWait WaitUntilFn(std::function<bool()> predicate, CancellationToken token) {
    return Detail::FrameWait{[p = std::move(predicate)] { return !p(); }, std::move(token)};
}

Detail::FrameWait WaitWhileFn(std::function<bool()> predicate, CancellationToken token) {
    return Detail::FrameWait{std::move(predicate), std::move(token)};
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            // Awaited in list order, so the error kept is that of the lowest failing index, not
            // the earliest in time.
            co_await t;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// Polls once per frame, and the lowest index wins a tie. The winner's error is not rethrown;
// unless it is a cancellation, it is reported when the list is released. The other tasks run on.
Task<int> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty())
        co_return -1;
    while (true) {
        for (size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].IsCompleted())
                co_return static_cast<int>(i);
        co_await NextFrame();
    }
}

} // namespace Async
} // namespace Engine
