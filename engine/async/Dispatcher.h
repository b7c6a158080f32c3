#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/System.h"

namespace Engine {

// Answers delivered on the main thread by the frame loop: at the next frame's EarlyUpdate or once a virtual
// delay has passed, never inside the call that posted them. An answer whose owner has gone is dropped.
class Dispatcher : public System {
public:
    // delaySeconds counts unscaled frame time. Returns an id usable with Cancel.
    std::uint64_t Post(std::function<void()> fn, double delaySeconds = 0.0);
    std::uint64_t PostFor(LifeRef owner, std::function<void()> fn, double delaySeconds = 0.0);
    void Cancel(std::uint64_t id);
    size_t PendingCount() const { return _items.size(); }

    void EarlyUpdate() override;

private:
    struct Item {
        std::uint64_t Id;
        double Due;
        long long PostedFrame;
        bool HasOwner;
        LifeRef Owner;
        std::function<void()> Fn;
    };
    std::vector<Item> _items;
    std::uint64_t _nextId = 1;
};

} // namespace Engine
