/*
 * Turns each value into another, or runs an action beside it, then sends the result on. User code
 * runs inside a try and emitting happens after it, so only errors from the selector or action
 * reach Fail here. AsUnitObservable is a Select whose selector ignores the value.
 */
#pragma once

#include <optional>

#include "engine/rx/Observable.h"

// Select, Do and AsUnitObservable. A selector or action that throws ends the stream with that error.

namespace Engine::Rx {

namespace Detail {
template <typename In, typename Out, typename F> class SelectObserver final : public Forwarder<In, Out> {
public:
    SelectObserver(ObserverPtr<Out> down, F f) : Forwarder<In, Out>(std::move(down)), _f(std::move(f)) {}
    void OnNext(const In& value) override {
        if (this->Done())
            return;
        // Optional, so Out needs no default constructor and the result outlives the try block.
        std::optional<Out> out;
        try {
            out.emplace(_f(value));
        } catch (...) {
            this->Fail(std::current_exception());
            return;
        }
        this->Emit(*out);
    }

private:
    F _f;
};

template <typename T, typename F> class DoObserver final : public Forwarder<T, T> {
public:
    DoObserver(ObserverPtr<T> down, F f) : Forwarder<T, T>(std::move(down)), _f(std::move(f)) {}
    void OnNext(const T& value) override {
        if (this->Done())
            return;
        try {
            // The action runs before downstream sees the value; when it throws, the value is not
            // sent on.
            CallIfSet(_f, value);
        } catch (...) {
            this->Fail(std::current_exception());
            return;
        }
        this->Emit(value);
    }

private:
    F _f;
};
} // namespace Detail

// Decay strips references and const: a selector answering a const std::string& gives a stream of
// std::string values of their own.
template <typename T>
template <typename F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Observable<T>::Select(F selector) const {
    using Out = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Detail::Pipe<Out>(*this, [f = std::move(selector)](const ObserverPtr<Out>& down) {
        return std::make_shared<Detail::SelectObserver<T, Out, F>>(down, f);
    });
}

template <typename T> template <typename F> Observable<T> Observable<T>::Do(F action) const {
    return Detail::Pipe<T>(*this, [f = std::move(action)](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::DoObserver<T, F>>(down, f);
    });
}

template <typename T> Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

} // namespace Engine::Rx
