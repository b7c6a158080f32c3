#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CoroutineSafety.h"
#include "engine/async/Task.h"
#include "engine/core/Life.h"
#include "engine/core/System.h"

namespace Engine {

class Component;
namespace Detail {
struct FrameWait;
}

// A step sequence: a coroutine run by a component frame by frame. Inside one, co_await NextFrame(),
// WaitForSeconds{s}, WaitUntil{pred}, WaitWhile{pred}, any object with `bool KeepWaiting()`, or another
// Routine (which runs to its end first). A failure inside is logged and ends the sequence.
class Routine {
public:
    struct promise_type {
        std::function<bool()> KeepWaiting; // set while suspended on a wait; null means "next frame"
        std::coroutine_handle<promise_type> Child;
        std::coroutine_handle<promise_type> Parent;
        std::exception_ptr Error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto parent = h.promise().Parent)
                    return parent;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        // A task awaited inside a step sequence is polled each frame; the task never holds this frame.
        template <typename T> auto await_transform(Task<T>& task) { return TaskPoll<T>{task.SharedState()}; }
        template <typename T> auto await_transform(Task<T>&& task) { return TaskPoll<T>{task.SharedState()}; }
        template <typename A> decltype(auto) await_transform(A&& a) {
            static_assert(
                !std::is_same_v<std::remove_cvref_t<A>, Detail::FrameWait>,
                "task waits resume tasks: use WaitForSeconds, WaitUntil or NextFrame() in a step sequence");
            return std::forward<A>(a);
        }

        template <typename T> struct TaskPoll {
            std::shared_ptr<Detail::TaskState<T>> State;
            bool await_ready() const { return !State || State->Done; }
            void await_suspend(std::coroutine_handle<promise_type> h) {
                auto s = State;
                h.promise().KeepWaiting = [s] { return !s->Done; };
            }
            T await_resume() {
                if (!State)
                    throw std::logic_error("awaiting an empty task");
                State->Observed = true;
                if (State->Error)
                    std::rethrow_exception(State->Error);
                if constexpr (!std::is_void_v<T>)
                    return std::move(*State->Value);
            }
        };

        ~promise_type() {
            if (Child)
                Child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h)
                _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h)
            _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }
    bool Valid() const { return static_cast<bool>(_h); }

    // Awaiting a routine from another runs it now, up to its first wait, and resumes the caller at its end.
    struct Awaiter {
        Handle Child;
        bool await_ready() { return !Child || Child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) {
            Child.promise().Parent = parent;
            parent.promise().Child = Child;
            return Child;
        }
        void await_resume() {
            if (!Child)
                return;
            Handle parentSide = Child.promise().Parent;
            std::exception_ptr error = Child.promise().Error;
            if (parentSide)
                parentSide.promise().Child = {};
            Child.destroy();
            Child = {};
            if (error)
                std::rethrow_exception(error);
        }
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle _h;
};

struct RoutineHandle {
    std::uint64_t Id = 0;
    bool Valid() const { return Id != 0; }
};

// Waits usable inside a Routine.
struct WaitForFrames {
    int Frames = 1;
};
inline WaitForFrames NextFrame() {
    return {1};
}
struct WaitForSeconds {
    double Seconds;
};
struct WaitUntil {
    template <typename F> explicit WaitUntil(F&& predicate) : Predicate(std::forward<F>(predicate)) {
        Detail::CheckAwaitTemporary<F>();
    }
    std::function<bool()> Predicate;
};
struct WaitWhile {
    template <typename F> explicit WaitWhile(F&& predicate) : Predicate(std::forward<F>(predicate)) {
        Detail::CheckAwaitTemporary<F>();
    }
    std::function<bool()> Predicate;
};

template <typename W>
concept KeepWaitingObject = requires(W w) {
    { w.KeepWaiting() } -> std::convertible_to<bool>;
};

namespace Detail {
struct RoutineWait {
    std::function<bool()> Keep;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().KeepWaiting = std::move(Keep); }
    void await_resume() const noexcept {}
};
RoutineWait MakeWait(WaitForFrames w);
RoutineWait MakeWait(WaitForSeconds w);
} // namespace Detail

inline Detail::RoutineWait operator co_await(WaitForFrames w) {
    return Detail::MakeWait(w);
}
inline Detail::RoutineWait operator co_await(WaitForSeconds w) {
    return Detail::MakeWait(w);
}
inline Detail::RoutineWait operator co_await(WaitUntil w) {
    auto p = std::move(w.Predicate);
    return {[p] { return !p(); }};
}
inline Detail::RoutineWait operator co_await(WaitWhile w) {
    return {std::move(w.Predicate)};
}
// A wait object asked each frame (animation waits and the like). Its lifetime is the awaiting frame's.
template <KeepWaitingObject W> Detail::RoutineWait operator co_await(W& w) {
    return {[&w] { return static_cast<bool>(w.KeepWaiting()); }};
}

// Runs the step sequences of every component: resumed once per frame in the Update phase, in start order.
class RoutineRunner : public System {
public:
    RoutineRunner();
    ~RoutineRunner() override;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t Count() const { return _records.size(); }

    void Update() override;

private:
    struct Record {
        std::uint64_t Id;
        Component* Owner;
        LifeRef OwnerLife;
        Routine::Handle Root;
        bool Stopped = false;
    };
    void Step(Record& r);
    void Sweep();
    bool OwnerGone(const Record& r) const;
    void OnComponentDestroyed(Component* comp);

    std::vector<Record> _records;
    std::uint64_t _nextId = 1;
    int _running = 0;
};

} // namespace Engine
