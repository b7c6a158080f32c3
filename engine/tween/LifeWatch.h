#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// A liveness check cheap enough to run for every tween every frame: it keeps the object's small liveness
// block (never the object) and reads its flag, with no lock of a weak handle.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Object* obj) { Watch(obj); }

    void Watch(const Object* obj) {
        if (!obj) {
            Reset();
            return;
        }
        _block = obj->Life().lock();
        if (!_block)
            _block = std::make_shared<const LifeBlock>(LifeBlock{false}); // already gone
    }
    void Reset() { _block.reset(); }
    bool Watching() const { return _block != nullptr; }
    // True while nothing is watched or the watched object lives.
    bool Alive() const { return !_block || _block->Alive; }

private:
    std::shared_ptr<const LifeBlock> _block;
};

} // namespace Engine
