#pragma once

#include <memory>

namespace Engine {

// Shared liveness flag: the owner flips it off when it goes, holders of a LifeRef can tell.
struct LifeBlock {
    bool Alive = true;
};

using LifeRef = std::weak_ptr<LifeBlock>;

inline bool IsAlive(const LifeRef& ref) {
    auto block = ref.lock();
    return block && block->Alive;
}

// An owner's side of the flag; marks it dead on destruction so late callbacks become no-ops.
class LifeOwner {
public:
    LifeOwner() : _block(std::make_shared<LifeBlock>()) {}
    LifeOwner(const LifeOwner&) = delete;
    LifeOwner& operator=(const LifeOwner&) = delete;
    ~LifeOwner() { _block->Alive = false; }

    LifeRef Ref() const { return _block; }
    bool Alive() const { return _block->Alive; }
    void Kill() { _block->Alive = false; }

private:
    std::shared_ptr<LifeBlock> _block;
};

} // namespace Engine
