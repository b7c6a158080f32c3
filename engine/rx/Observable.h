#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/detail/Sink.h"

namespace Engine::Rx {

template <typename T> class Observable;
template <typename T> class ReadOnlyReactiveProperty;

// A value and the one before it (Pairwise).
template <typename T> struct Pair {
    T Previous;
    T Current;
    bool operator==(const Pair&) const = default;
};

namespace Detail {
// What an Observable subscribes to: a subject, a property, a timer, an operator over another stream.
template <typename T> class Source {
public:
    virtual ~Source() = default;
    virtual Disposable Subscribe(const ObserverPtr<T>& observer) = 0;
};

template <typename T, typename F> class LambdaSource final : public Source<T> {
public:
    explicit LambdaSource(F f) : _f(std::move(f)) {}
    Disposable Subscribe(const ObserverPtr<T>& observer) override { return _f(observer); }

private:
    F _f;
};
} // namespace Detail

// A stream of T: copyable, cheap to pass by value, type-erased. A default-constructed stream never emits.
// Subscribe returns a handle that ends the subscription; tie it to an owner with AddTo.
//
// Subscribe callbacks: onNext takes the value (or nothing, for value-less streams); a second callback
// taking std::exception_ptr is onError, one taking nothing is onCompleted. An error with no onError is
// written to the engine log. Exceptions thrown by callbacks go back to whoever emitted the value.
template <typename T> class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<Detail::Source<T>> source) : _source(std::move(source)) {}

    // A stream whose subscribe step is f(const ObserverPtr<T>&) -> Disposable.
    template <typename F> static Observable Create(F subscribe) {
        return Observable(std::make_shared<Detail::LambdaSource<T, F>>(std::move(subscribe)));
    }

    Disposable Subscribe(const ObserverPtr<T>& observer) const {
        return _source ? _source->Subscribe(observer) : Disposable();
    }
    template <typename N>
    requires(!std::is_convertible_v<N, ObserverPtr<T>>) Disposable Subscribe(N&& onNext)
    const { return SubscribeWith(std::forward<N>(onNext), Detail::LogError{}, Detail::NoAction{}); }
    template <typename N, typename X> Disposable Subscribe(N&& onNext, X&& onErrorOrCompleted) const {
        if constexpr (std::is_invocable_v<std::decay_t<X>&, std::exception_ptr>)
            return SubscribeWith(std::forward<N>(onNext), std::forward<X>(onErrorOrCompleted),
                                 Detail::NoAction{});
        else
            return SubscribeWith(std::forward<N>(onNext), Detail::LogError{},
                                 std::forward<X>(onErrorOrCompleted));
    }
    template <typename N, typename E, typename C>
    Disposable Subscribe(N&& onNext, E&& onError, C&& onCompleted) const {
        return SubscribeWith(std::forward<N>(onNext), std::forward<E>(onError), std::forward<C>(onCompleted));
    }

    // Operators. Each subscription gets its own operator state (counters, windows, last values).

    // Values for which predicate(value) is true.
    template <typename P> Observable<T> Where(P predicate) const;
    // selector(value) for each value.
    template <typename F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Select(F selector) const;
    // Runs action(value), then passes the value on.
    template <typename F> Observable<T> Do(F action) const;
    // Unit for each value.
    Observable<Unit> AsUnitObservable() const;
    // Drops a value equal to the one before it.
    Observable<T> DistinctUntilChanged() const;
    // Drops the first `count` values.
    Observable<T> Skip(int count) const;
    // The first `count` values, then completion.
    Observable<T> Take(int count) const;
    // The first value, then completion (a stream that ends empty just completes).
    Observable<T> First() const;
    // Passes a value, then drops every value for `seconds` of frame time; the next one opens a new window.
    Observable<T> ThrottleFirst(double seconds) const;
    // (previous, current) from the second value on.
    Observable<Pair<T>> Pairwise() const;
    // A property that follows this stream (distinct values; T{} until the first). It stays subscribed while
    // a handle of it or a subscriber to it exists.
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const;

protected:
    std::shared_ptr<Detail::Source<T>> _source;

private:
    template <typename N, typename E, typename C> Disposable SubscribeWith(N&& n, E&& e, C&& c) const {
        using Sink = Detail::LambdaSink<T, std::decay_t<N>, std::decay_t<E>, std::decay_t<C>>;
        auto sink = std::make_shared<Sink>(std::forward<N>(n), std::forward<E>(e), std::forward<C>(c));
        if (_source) {
            try {
                sink->SetUpstream(_source->Subscribe(sink));
            } catch (...) {
                sink->Dispose();
                throw;
            }
        }
        return Disposable(std::move(sink));
    }
};

namespace Detail {
// An operator stage: subscribing makes the stage's observer for the downstream one and subscribes it above.
template <typename In, typename Out, typename Make> class PipeSource final : public Source<Out> {
public:
    PipeSource(Observable<In> upstream, Make make) : _upstream(std::move(upstream)), _make(std::move(make)) {}
    Disposable Subscribe(const ObserverPtr<Out>& down) override {
        ObserverPtr<In> stage = _make(down);
        return _upstream.Subscribe(stage);
    }

private:
    Observable<In> _upstream;
    Make _make;
};

template <typename Out, typename In, typename Make>
Observable<Out> Pipe(const Observable<In>& upstream, Make make) {
    return Observable<Out>(std::make_shared<PipeSource<In, Out, Make>>(upstream, std::move(make)));
}
} // namespace Detail

} // namespace Engine::Rx

#include "engine/rx/operators/CountOps.h"
#include "engine/rx/operators/FilterOps.h"
#include "engine/rx/operators/Pairwise.h"
#include "engine/rx/operators/ThrottleFirst.h"
#include "engine/rx/operators/TransformOps.h"
