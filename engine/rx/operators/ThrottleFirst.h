/*
 * Lets a value through, then drops those that follow until the window, counted in frame time from
 * the last value passed, has run out.
 */
#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/RxFrameSystem.h"

namespace Engine::Rx {

namespace Detail {
template <typename T> class ThrottleFirstObserver final : public Forwarder<T, T> {
public:
    ThrottleFirstObserver(ObserverPtr<T> down, double seconds)
        : Forwarder<T, T>(std::move(down)), _window(seconds) {}
    void OnNext(const T& value) override {
        if (this->Done())
            return;
        const double now = FrameNow();
        // _open lets the first value pass whatever the time. With a window of 1, values at 5.0,
        // 5.4 and 6.0 give 5.0 and 6.0.
        if (_open || now + kFrameEpsilon >= _last + _window) {
            _open = false;
            _last = now;
            this->Emit(value);
        }
    }

private:
    double _window;
    double _last = 0.0;
    bool _open = true;
};
} // namespace Detail

template <typename T> Observable<T> Observable<T>::ThrottleFirst(double seconds) const {
    return Detail::Pipe<T>(*this, [seconds](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::ThrottleFirstObserver<T>>(down, seconds);
    });
}

} // namespace Engine::Rx
