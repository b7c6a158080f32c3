#pragma once

#include <memory>
#include <stdexcept>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/SafeList.h"

namespace Engine::Rx {

namespace Detail {
// The observers of a subject and its end state; shared with every Observable made from it.
template <typename T>
class SubjectState final : public Source<T>,
                           public NodeOwner,
                           public std::enable_shared_from_this<SubjectState<T>> {
public:
    Disposable Subscribe(const ObserverPtr<T>& observer) override {
        if (_ended) {
            if (_error)
                observer->OnError(_error);
            else
                observer->OnCompleted();
            return Disposable();
        }
        return Disposable(AddObserver(_observers, this->weak_from_this(), observer));
    }
    void OnNodeRemoved() override { _observers.OnRemoved(); }

    void OnNext(const T& value) {
        if (_ended)
            return;
        auto keep = this->shared_from_this(); // a subscriber may drop the subject's owner
        _observers.Walk([&](ObserverNode<T>& node) {
            node.Target->OnNext(value);
            return true;
        });
    }
    void End(std::exception_ptr error) {
        if (_ended)
            return;
        auto keep = this->shared_from_this();
        _ended = true;
        _error = error;
        _observers.Walk([&](ObserverNode<T>& node) {
            if (error)
                node.Target->OnError(error);
            else
                node.Target->OnCompleted();
            return true;
        });
        _observers.KillAll();
    }
    bool HasObservers() const { return !_observers.Empty(); }

private:
    SafeList<ObserverNode<T>> _observers;
    std::exception_ptr _error;
    bool _ended = false;
};
} // namespace Detail

// A stream the owner pushes values into. Delivery is synchronous, in subscription order, and allocates
// nothing. A subscriber added during a delivery hears from the next value on; one disposed during a delivery
// hears nothing more, even of the value being delivered. After OnCompleted or OnError, later subscribers get
// that end at once. Pass it on as Observable<T> (a read-only view sharing this subject).
template <typename T> class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<Detail::SubjectState<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _state->OnNext(value); }
    void OnNext() requires std::is_same_v<T, Unit> { _state->OnNext(Unit{}); }
    void OnError(std::exception_ptr error) {
        _state->End(error ? error : std::make_exception_ptr(std::runtime_error("rx: error")));
    }
    void OnCompleted() { _state->End(nullptr); }
    bool HasObservers() const { return _state->HasObservers(); }
    Observable<T> AsObservable() const { return *this; }

private:
    explicit Subject(std::shared_ptr<Detail::SubjectState<T>> state)
        : Observable<T>(state), _state(std::move(state)) {}
    std::shared_ptr<Detail::SubjectState<T>> _state;
};

} // namespace Engine::Rx
