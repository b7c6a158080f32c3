/*
 * Delivers delayed callbacks through the engine's dispatcher, tied to the lives of those involved.
 * The overload with an owner gives the dispatcher the caller's life and checks the queue's own
 * inside the callback; the other binds to the queue's life alone.
 */
#include "sdk/core/AnswerQueue.h"

#include "engine/async/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Sdk {

AnswerQueue::AnswerQueue() : _life(std::make_unique<Engine::LifeOwner>()) {}

void AnswerQueue::Post(const Engine::LifeRef& owner, double delaySeconds, std::function<void()> fn) {
    if (!Engine::IsAlive(owner)) {
        // A caller that has already gone (or passed no owner) could never be answered.
        Engine::Log::Warning("sdk: answer for an owner that has gone is dropped");
        return;
    }
    if (!Engine::Runtime::HasCurrent()) {
        Engine::Log::Error("sdk: no engine runtime to deliver an answer");
        return;
    }
    // PostFor takes a single owner, so the queue's life as of now is captured and tested when the
    // callback runs.
    auto self = _life->Ref();
    Engine::Runtime::Current().GetSystem<Engine::Dispatcher>().PostFor(
        owner,
        [self, fn = std::move(fn)] {
            if (Engine::IsAlive(self))
                fn();
        },
        delaySeconds);
}

void AnswerQueue::Post(double delaySeconds, std::function<void()> fn) {
    if (!Engine::Runtime::HasCurrent()) {
        Engine::Log::Error("sdk: no engine runtime to deliver an answer");
        return;
    }
    Engine::Runtime::Current().GetSystem<Engine::Dispatcher>().PostFor(_life->Ref(), std::move(fn),
                                                                       delaySeconds);
}

void AnswerQueue::DropAll() {
    // Ends the life that pending answers hold, and with it refs handed out earlier by Life();
    // later posts use the new one.
    _life = std::make_unique<Engine::LifeOwner>();
}

} // namespace Sdk
