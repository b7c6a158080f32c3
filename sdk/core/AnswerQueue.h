#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"

namespace Sdk {

// How a stand-in answers: through the engine's dispatcher, on the main thread, at the first frame after a
// virtual delay (the next frame for 0), never inside the call that posted it. An answer is dropped when the
// caller's owner has gone, when the stand-in itself has gone, or after DropAll (a simulated restart).
class AnswerQueue {
public:
    AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    // An answer to a caller: dropped once `owner` has gone.
    void Post(const Engine::LifeRef& owner, double delaySeconds, std::function<void()> fn);
    // An answer of the service itself (an event for its subscribers), bound only to the service's life.
    void Post(double delaySeconds, std::function<void()> fn);
    // Forgets every answer on its way.
    void DropAll();

    // The service's own liveness, for subscriptions a stand-in makes on another service.
    Engine::LifeRef Life() const { return _life->Ref(); }

private:
    std::unique_ptr<Engine::LifeOwner> _life;
};

} // namespace Sdk
