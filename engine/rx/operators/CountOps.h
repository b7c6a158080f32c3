/*
 * Limits a stream by counting down values in an observer placed before the subscriber. The count
 * is copied into each observer, and errors and completion pass through the Forwarder base, even
 * while values are still being skipped.
 */
#pragma once

#include "engine/rx/Observable.h"

// Skip, Take and First: operators that count values.

namespace Engine::Rx {

namespace Detail {
template <typename T> class SkipObserver final : public Forwarder<T, T> {
public:
    SkipObserver(ObserverPtr<T> down, int count) : Forwarder<T, T>(std::move(down)), _left(count) {}
    void OnNext(const T& value) override {
        // Skip(2) drops two values, then passes the rest; zero or a negative count drops nothing.
        if (_left > 0) {
            --_left;
            return;
        }
        this->Emit(value);
    }

private:
    int _left;
};

template <typename T> class TakeObserver final : public Forwarder<T, T> {
public:
    TakeObserver(ObserverPtr<T> down, int count) : Forwarder<T, T>(std::move(down)), _left(count) {}
    void OnNext(const T& value) override {
        if (this->Done())
            return;
        // Counted before emitting, so a value sent again from inside the callback cannot slip past the limit.
        const bool last = --_left <= 0;
        // The last value must go out before Complete, because Emit passes nothing once the stream
        // is done.
        this->Emit(value);
        if (last)
            this->Complete();
    }

private:
    int _left;
};
} // namespace Detail

template <typename T> Observable<T> Observable<T>::Skip(int count) const {
    return Detail::Pipe<T>(*this, [count](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::SkipObserver<T>>(down, count);
    });
}

template <typename T> Observable<T> Observable<T>::Take(int count) const {
    // TakeObserver tests its count only after a value arrives, so a count of 0 would let one
    // through; this completes without subscribing to the source.
    if (count <= 0)
        return Observable<T>::Create([](const ObserverPtr<T>& down) {
            down->OnCompleted();
            return Disposable();
        });
    return Detail::Pipe<T>(*this, [count](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::TakeObserver<T>>(down, count);
    });
}

template <typename T> Observable<T> Observable<T>::First() const {
    return Take(1);
}

} // namespace Engine::Rx
