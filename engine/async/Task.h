#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace Engine {

// Reports a failure nobody awaited (cancellations are not reported). Goes to the task scheduler's handler.
void ReportUnhandledFailure(std::exception_ptr error);

namespace Detail {

// The shared result of a task. Whoever holds `Continuation` owns that suspended frame: it either resumes it
// or, when abandoned, destroys it, so no frame outlives its chance to run.
struct TaskStateBase {
    bool Done = false;
    bool Observed = false; // someone awaited or read the result
    bool HasOwner = true;  // a Task object still refers to it
    std::exception_ptr Error;
    std::coroutine_handle<> Continuation;

    void Abandon() {
        if (auto c = std::exchange(Continuation, {}))
            c.destroy();
    }
    // Called when the result is set: hand it to the awaiting frame, or report an unobserved failure.
    std::coroutine_handle<> Complete() {
        Done = true;
        if (Continuation) {
            Observed = true;
            return std::exchange(Continuation, {});
        }
        if (Error && !HasOwner) {
            Observed = true;
            ReportUnhandledFailure(Error);
        }
        return std::noop_coroutine();
    }
};

template <typename T> struct TaskState : TaskStateBase { std::optional<T> Value; };
template <> struct TaskState<void> : TaskStateBase {};

template <typename T> struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().State;
            auto next = state->Complete(); // marks the state done before the frame goes
            h.destroy();                   // the result lives on in the shared state
            return next;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { State->Error = std::current_exception(); }
    ~TaskPromiseBase() {
        // Destroyed while suspended: nobody will complete this task, so the frame awaiting it goes too.
        if (State && !State->Done)
            State->Abandon();
    }
};

} // namespace Detail

template <typename T> class Task;

namespace Detail {

// What every kind of task shares: the move-only handle on the shared state, the state queries, awaiting and
// the report of a failure nobody observed. Each kind adds how its result is made and read.
template <typename T> class TaskBase {
public:
    using State = TaskState<T>;

    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<State> s) : _state(std::move(s)) {}
    TaskBase(TaskBase&& o) noexcept : _state(std::move(o._state)) {}
    TaskBase& operator=(TaskBase&& o) noexcept {
        if (this != &o) {
            Release();
            _state = std::move(o._state);
        }
        return *this;
    }
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;
    ~TaskBase() { Release(); }

    static Task<T> FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->Error = e;
        s->Done = true;
        return Task<T>(s);
    }

    bool Valid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->Done; }
    bool IsFaulted() const { return _state && _state->Done && _state->Error; }
    bool IsCanceled() const {
        if (!IsFaulted())
            return false;
        try {
            std::rethrow_exception(_state->Error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // Lets the task run on with nobody waiting; a failure is then reported.
    void Forget() { Release(); }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) { _state->Continuation = h; }

    std::shared_ptr<State> SharedState() const { return _state; }

protected:
    std::shared_ptr<State> _state;

private:
    void Release() {
        if (!_state)
            return;
        _state->HasOwner = false;
        if (_state->Done && _state->Error && !_state->Observed) {
            _state->Observed = true;
            ReportUnhandledFailure(_state->Error);
        }
        _state.reset();
    }
};

} // namespace Detail

// An awaitable task that starts at once and resumes its awaiters on the frame loop. Move-only. A failure is
// rethrown to the awaiter; one that nobody awaits is reported.
template <typename T = void> class Task : public Detail::TaskBase<T> {
public:
    using State = Detail::TaskState<T>;

    struct promise_type : Detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->State); }
        template <typename U> void return_value(U&& v) { this->State->Value.emplace(std::forward<U>(v)); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : Detail::TaskBase<T>(std::move(s)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->Value.emplace(std::move(value));
        s->Done = true;
        return Task(s);
    }
    // The result of a completed task; rethrows its failure.
    T GetResult() {
        this->_state->Observed = true;
        if (this->_state->Error)
            std::rethrow_exception(this->_state->Error);
        return std::move(*this->_state->Value);
    }
    T await_resume() {
        if (!this->_state)
            throw std::logic_error("awaiting an empty task");
        return GetResult();
    }
};

template <> class Task<void> : public Detail::TaskBase<void> {
public:
    using State = Detail::TaskState<void>;

    struct promise_type : Detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->State); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : TaskBase(std::move(s)) {}

    static Task Completed() {
        auto s = std::make_shared<State>();
        s->Done = true;
        return Task(s);
    }
    // Rethrows the failure of a completed task; an empty task has none.
    void GetResult() {
        if (!_state)
            return;
        _state->Observed = true;
        if (_state->Error)
            std::rethrow_exception(_state->Error);
    }
    void await_resume() { GetResult(); }
};

// The producer side of a task completed by hand (a callback-based API, a popup's end). Dropping it
// unfinished abandons whatever awaits its task.
template <typename T = void> class TaskCompletionSource {
public:
    using State = Detail::TaskState<T>;
    TaskCompletionSource() : _state(std::make_shared<State>()) {}
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&& o) noexcept {
        if (this != &o) {
            Drop();
            _state = std::move(o._state);
        }
        return *this;
    }
    ~TaskCompletionSource() { Drop(); }

    // A task for the result; several may be taken, but only one may be awaited.
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state && _state->Done; }

    template <typename... U> bool TrySetResult(U&&... v) {
        if (!_state || _state->Done)
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->Value.emplace(std::forward<U>(v)...);
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (!_state || _state->Done)
            return false;
        _state->Error = e;
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    void Finish() {
        auto keep = _state; // the resumed frame may drop its task
        auto next = keep->Complete();
        if (next != std::noop_coroutine())
            next.resume();
    }
    void Drop() {
        if (_state && !_state->Done)
            _state->Abandon();
        _state.reset();
    }
    std::shared_ptr<State> _state;
};

} // namespace Engine
