/*
 * Passes on only some of a stream's values: one observer asks a predicate, the other compares each
 * value with the last one it passed. The factories make a new observer on every call, each with
 * its own predicate copy or last value.
 */
#pragma once

#include <optional>

#include "engine/rx/Observable.h"

// Where and DistinctUntilChanged. A predicate that throws ends the stream with that error.

namespace Engine::Rx {

namespace Detail {
template <typename T, typename P> class WhereObserver final : public Forwarder<T, T> {
public:
    WhereObserver(ObserverPtr<T> down, P p) : Forwarder<T, T>(std::move(down)), _p(std::move(p)) {}
    void OnNext(const T& value) override {
        if (this->Done())
            return;
        bool pass = false;
        try {
            pass = static_cast<bool>(_p(value));
        } catch (...) {
            this->Fail(std::current_exception());
            return;
        }
        // Emitting stays outside the try, so an exception from downstream is not taken for one
        // from the predicate.
        if (pass)
            this->Emit(value);
    }

private:
    P _p;
};

template <typename T> class DistinctObserver final : public Forwarder<T, T> {
public:
    using Forwarder<T, T>::Forwarder;
    void OnNext(const T& value) override {
        if (this->Done() || (_last && *_last == value))
            return;
        // Stored before emitting, so a value sent from inside the callback is compared with this
        // one. 1, 1, 2, 1 comes out as 1, 2, 1.
        _last = value;
        this->Emit(value);
    }

private:
    std::optional<T> _last;
};
} // namespace Detail

template <typename T> template <typename P> Observable<T> Observable<T>::Where(P predicate) const {
    return Detail::Pipe<T>(*this, [p = std::move(predicate)](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::WhereObserver<T, P>>(down, p);
    });
}

template <typename T> Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Detail::Pipe<T>(*this, [](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::DistinctObserver<T>>(down);
    });
}

} // namespace Engine::Rx
