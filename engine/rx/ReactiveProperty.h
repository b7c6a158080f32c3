#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/SafeList.h"

namespace Engine::Rx {

template <typename T> class ReactiveProperty;

namespace Detail {
// A property's value and observers; shared by the property and its read-only views. A property made from a
// stream also holds that subscription, and lets it go once no view and no subscriber is left.
template <typename T>
class PropertyState final : public Source<T>,
                            public NodeOwner,
                            public std::enable_shared_from_this<PropertyState<T>> {
public:
    explicit PropertyState(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    // The current value goes to the new subscriber at once, then every change.
    Disposable Subscribe(const ObserverPtr<T>& observer) override {
        if (_disposed) {
            observer->OnCompleted();
            return Disposable();
        }
        auto keep = this->shared_from_this();
        auto node = AddObserver(_observers, this->weak_from_this(), observer);
        try {
            observer->OnNext(_value);
        } catch (...) {
            node->Dispose();
            throw;
        }
        return Disposable(std::move(node));
    }
    void OnNodeRemoved() override {
        _observers.OnRemoved();
        ReleaseUpstreamIfUnused();
    }

    void Set(T value, bool force) {
        if (_disposed)
            return;
        if constexpr (std::equality_comparable<T>) {
            if (!force && _value == value)
                return;
        }
        _value = std::move(value);
        Notify();
    }

    void Dispose() {
        if (_disposed)
            return;
        auto keep = this->shared_from_this();
        _disposed = true;
        _observers.Walk([](ObserverNode<T>& node) {
            node.Target->OnCompleted();
            return true;
        });
        _observers.KillAll();
        DropUpstream();
    }

    void AddHandle() { ++_handles; }
    void RemoveHandle() {
        --_handles;
        ReleaseUpstreamIfUnused();
    }
    // Follows `source`: each distinct value it sends becomes this property's value.
    void Follow(const Observable<T>& source) {
        _upstream = source.Subscribe(std::make_shared<Follower>(this->shared_from_this()));
    }

private:
    // Holds the state strongly: the source's subscription keeps a derived property alive, as it would be
    // kept by the stream it follows.
    struct Follower final : Observer<T> {
        explicit Follower(std::shared_ptr<PropertyState> s) : State(std::move(s)) {}
        void OnNext(const T& value) override { State->Set(value, false); }
        void OnError(std::exception_ptr error) override {
            LogUnhandledError(error);
            State->DropUpstream();
        }
        void OnCompleted() override { State->DropUpstream(); }
        std::shared_ptr<PropertyState> State;
    };

    void Notify() {
        auto keep = this->shared_from_this();
        // A subscriber that sets the value again starts a newer round, which reaches everyone; this older
        // round stops, so nobody ends on a stale value.
        const std::uint64_t round = ++_round;
        _observers.Walk([&](ObserverNode<T>& node) {
            node.Target->OnNext(_value);
            return _round == round;
        });
    }
    void ReleaseUpstreamIfUnused() {
        if (_handles == 0 && _observers.Empty() && !_upstream.IsDisposed())
            DropUpstream();
    }
    void DropUpstream() {
        auto keep = this->shared_from_this();
        Disposable up = std::move(_upstream);
        _upstream = Disposable();
        up.Dispose();
    }

    T _value;
    SafeList<ObserverNode<T>> _observers;
    Disposable _upstream;
    std::uint64_t _round = 0;
    int _handles = 0;
    bool _disposed = false;
};
} // namespace Detail

// A read-only view of a property: its value and its stream (current value on subscribe, then changes).
// Copyable; a view of a property made from a stream keeps that stream followed while it exists.
template <typename T> class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty() requires std::default_initializable<T>
        : ReadOnlyReactiveProperty(std::make_shared<Detail::PropertyState<T>>(T{})) {}
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property)
        : ReadOnlyReactiveProperty(property._state) {}
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty& other)
        : ReadOnlyReactiveProperty(other._state) {}
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty& other) {
        if (_state != other._state) {
            other._state->AddHandle();
            auto old = std::move(_state);
            _state = other._state;
            this->_source = other._state;
            old->RemoveHandle();
        }
        return *this;
    }
    ~ReadOnlyReactiveProperty() { _state->RemoveHandle(); }

    const T& Value() const { return _state->Value(); }

private:
    template <typename U> friend class Observable;
    explicit ReadOnlyReactiveProperty(std::shared_ptr<Detail::PropertyState<T>> state)
        : Observable<T>(state), _state(std::move(state)) {
        _state->AddHandle();
    }
    std::shared_ptr<Detail::PropertyState<T>> _state;
};

// A value with a stream of its changes: subscribing delivers the current value at once, then each change.
// SetValue notifies only when the value differs (types without == always notify); SetValueAndForceNotify
// always does. Delivery is synchronous, in subscription order, and allocates nothing. Dispose completes the
// subscribers and freezes the value.
template <typename T> class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : ReactiveProperty(std::make_shared<Detail::PropertyState<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _state->Value(); }
    void SetValue(T value) { _state->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { _state->Set(std::move(value), true); }
    void Dispose() { _state->Dispose(); }

    ReadOnlyReactiveProperty<T> ToReadOnly() const { return ReadOnlyReactiveProperty<T>(*this); }

private:
    friend class ReadOnlyReactiveProperty<T>;
    explicit ReactiveProperty(std::shared_ptr<Detail::PropertyState<T>> state)
        : Observable<T>(state), _state(std::move(state)) {}
    std::shared_ptr<Detail::PropertyState<T>> _state;
};

template <typename T> ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty() const {
    ReadOnlyReactiveProperty<T> view(std::make_shared<Detail::PropertyState<T>>(T{}));
    view._state->Follow(*this);
    return view;
}

} // namespace Engine::Rx
