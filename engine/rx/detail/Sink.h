#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace Engine::Rx::Detail {

// Writes `what` and the error's message to the engine log.
void LogStreamError(const char* what, std::exception_ptr error);
inline void LogUnhandledError(std::exception_ptr error) {
    LogStreamError("rx: unhandled stream error", error);
}

struct LogError {
    void operator()(std::exception_ptr e) const { LogUnhandledError(e); }
};
struct NoAction {
    void operator()() const {}
};

// Calls f with the value, or with nothing when f takes no argument (handy for streams of Unit). An empty
// std::function is skipped.
template <typename F, typename... A> void CallIfSet(F& f, const A&... args) {
    if constexpr (std::is_constructible_v<bool, F&>)
        if (!static_cast<bool>(f))
            return;
    if constexpr (std::is_invocable_v<F&, const A&...>)
        f(args...);
    else
        f();
}

// The end of a chain: the callbacks given to Subscribe, plus the handle of everything upstream. Once
// disposed, completed or failed it calls nothing more, whatever still arrives.
template <typename T, typename OnNextF, typename OnErrorF, typename OnCompletedF>
class LambdaSink final : public Observer<T>, public IDisposable {
public:
    LambdaSink(OnNextF n, OnErrorF e, OnCompletedF c)
        : _onNext(std::move(n)), _onError(std::move(e)), _onCompleted(std::move(c)) {}

    void OnNext(const T& value) override {
        if (!_stopped)
            CallIfSet(_onNext, value);
    }
    void OnError(std::exception_ptr error) override {
        if (_stopped)
            return;
        _stopped = true;
        ReleaseUpstream();
        if constexpr (std::is_constructible_v<bool, OnErrorF&>) {
            if (!static_cast<bool>(_onError)) {
                LogUnhandledError(error);
                return;
            }
        }
        _onError(error);
    }
    void OnCompleted() override {
        if (_stopped)
            return;
        _stopped = true;
        ReleaseUpstream();
        CallIfSet(_onCompleted);
    }

    void Dispose() override {
        _stopped = true;
        ReleaseUpstream();
    }
    bool IsDisposed() const override { return _stopped; }

    // The subscription this sink was given; disposed at once when the sink already stopped while it was
    // being made (a value delivered on subscribe that ends the stream).
    void SetUpstream(Disposable upstream) {
        if (_stopped)
            upstream.Dispose();
        else
            _upstream = std::move(upstream);
    }

private:
    void ReleaseUpstream() {
        Disposable up = std::move(_upstream);
        _upstream = Disposable();
        up.Dispose();
    }

    OnNextF _onNext;
    OnErrorF _onError;
    OnCompletedF _onCompleted;
    Disposable _upstream;
    bool _stopped = false;
};

// Base of operator observers: passes values on until the stream ends, then nothing.
template <typename In, typename Out> class Forwarder : public Observer<In> {
public:
    explicit Forwarder(ObserverPtr<Out> down) : _down(std::move(down)) {}
    void OnError(std::exception_ptr error) override { Fail(error); }
    void OnCompleted() override { Complete(); }

protected:
    void Emit(const Out& value) {
        if (!_done)
            _down->OnNext(value);
    }
    void Fail(std::exception_ptr error) {
        if (_done)
            return;
        _done = true;
        _down->OnError(error);
    }
    void Complete() {
        if (_done)
            return;
        _done = true;
        _down->OnCompleted();
    }
    bool Done() const { return _done; }

private:
    ObserverPtr<Out> _down;
    bool _done = false;
};

} // namespace Engine::Rx::Detail
