#pragma once

#include <exception>
#include <memory>

namespace Engine::Rx {

// Receives a stream: any number of OnNext, then at most one of OnError or OnCompleted. All calls come on the
// main thread, synchronously from whatever produced the value.
template <typename T> class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <typename T> using ObserverPtr = std::shared_ptr<Observer<T>>;

} // namespace Engine::Rx
