#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/core/WeakRef.h"

namespace Engine {

// Base of everything the engine can destroy: a name, an id and a liveness flag that weak handles read.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t InstanceId() const { return _instanceId; }
    LifeRef Life() const { return _life.Ref(); }
    // False once the object has been freed at the end of the frame it was destroyed in.
    bool IsAlive() const { return _life.Alive(); }

protected:
    void MarkDead() { _life.Kill(); }

private:
    std::string _name;
    std::uint64_t _instanceId;
    LifeOwner _life;
};

// A weak handle to any engine object (or anything with Life()).
template <typename T> WeakRef<T> RefOf(T* obj) {
    if (!obj)
        return {};
    return WeakRef<T>(obj, obj->Life());
}

} // namespace Engine
