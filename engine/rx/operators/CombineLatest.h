#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/rx/Observable.h"

// CombineLatest: once every source has sent a value, each value of any source sends the latest of all.
// Completes when every source has completed (or one completes before sending anything); the first error of
// any source ends it.

namespace Engine::Rx {

namespace Detail {
template <typename... Ts> class CombineState {
public:
    explicit CombineState(ObserverPtr<std::tuple<Ts...>> down)
        : _down(std::move(down)), _subscriptions(std::make_shared<DisposableBag>()) {}

    template <std::size_t I, typename V> void Next(const V& value) {
        if (_done)
            return;
        auto& slot = std::get<I>(_latest);
        if (!slot)
            ++_filled;
        slot = value;
        if (_filled == sizeof...(Ts)) {
            std::tuple<Ts...> values =
                std::apply([](const auto&... v) { return std::tuple<Ts...>(*v...); }, _latest);
            _down->OnNext(values);
        }
    }
    template <std::size_t I> void Completed() {
        if (_done)
            return;
        if (++_completed == sizeof...(Ts) || !std::get<I>(_latest))
            End(nullptr);
    }
    void End(std::exception_ptr error) {
        if (_done)
            return;
        _done = true;
        _subscriptions->Dispose();
        if (error)
            _down->OnError(error);
        else
            _down->OnCompleted();
    }
    const std::shared_ptr<DisposableBag>& Subscriptions() const { return _subscriptions; }

private:
    ObserverPtr<std::tuple<Ts...>> _down;
    std::shared_ptr<DisposableBag> _subscriptions;
    std::tuple<std::optional<Ts>...> _latest;
    std::size_t _filled = 0;
    std::size_t _completed = 0;
    bool _done = false;
};

// The observer of source I; held by that source's subscription, which the state's bag ends.
template <std::size_t I, typename V, typename State> class CombineInner final : public Observer<V> {
public:
    explicit CombineInner(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void OnNext(const V& value) override { _state->template Next<I>(value); }
    void OnError(std::exception_ptr error) override { _state->End(error); }
    void OnCompleted() override { _state->template Completed<I>(); }

private:
    std::shared_ptr<State> _state;
};

template <typename... Ts, std::size_t... Is>
Observable<std::tuple<Ts...>> CombineLatestImpl(std::index_sequence<Is...>,
                                                const Observable<Ts>&... sources) {
    return Observable<std::tuple<Ts...>>::Create([sources...](const ObserverPtr<std::tuple<Ts...>>& down) {
        using State = CombineState<Ts...>;
        auto state = std::make_shared<State>(down);
        Disposable handle(state->Subscriptions());
        (state->Subscriptions()->Add(sources.Subscribe(std::make_shared<CombineInner<Is, Ts, State>>(state))),
         ...);
        return handle;
    });
}
} // namespace Detail

// A tuple of the latest value of each source.
template <typename... Ts> Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
    return Detail::CombineLatestImpl(std::index_sequence_for<Ts...>{}, sources...);
}

// selector(latest a, latest b).
template <typename A, typename B, typename F>
requires std::is_invocable_v<F&, const A&, const B&>
    Observable<std::decay_t<std::invoke_result_t<F&, const A&, const B&>>>
    CombineLatest(const Observable<A>& a, const Observable<B>& b, F selector) {
    return CombineLatest(a, b).Select(
        [f = std::move(selector)](const std::tuple<A, B>& v) mutable { return std::apply(f, v); });
}

// selector(latest a, latest b, latest c).
template <typename A, typename B, typename C, typename F>
requires std::is_invocable_v<F&, const A&, const B&, const C&>
    Observable<std::decay_t<std::invoke_result_t<F&, const A&, const B&, const C&>>>
    CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F selector) {
    return CombineLatest(a, b, c).Select(
        [f = std::move(selector)](const std::tuple<A, B, C>& v) mutable { return std::apply(f, v); });
}

} // namespace Engine::Rx
