#pragma once

#include <optional>

#include "engine/rx/Observable.h"

namespace Engine::Rx {

namespace Detail {
template <typename T> class PairwiseObserver final : public Forwarder<T, Pair<T>> {
public:
    using Forwarder<T, Pair<T>>::Forwarder;
    void OnNext(const T& value) override {
        if (this->Done())
            return;
        if (!_previous) {
            _previous = value;
            return;
        }
        // The previous value moves on before emitting, so a value sent from inside the callback pairs with
        // this one.
        Pair<T> pair{std::move(*_previous), value};
        *_previous = value;
        this->Emit(pair);
    }

private:
    std::optional<T> _previous;
};
} // namespace Detail

template <typename T> Observable<Pair<T>> Observable<T>::Pairwise() const {
    return Detail::Pipe<Pair<T>>(*this, [](const ObserverPtr<Pair<T>>& down) {
        return std::make_shared<Detail::PairwiseObserver<T>>(down);
    });
}

} // namespace Engine::Rx
