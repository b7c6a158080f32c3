#pragma once

#include "engine/core/Life.h"

namespace Engine {

// A handle that resolves to nothing once its object has been freed. Keep these across frames, never raw
// pointers.
template <typename T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* ptr, LifeRef life) : _ptr(ptr), _life(std::move(life)) {}
    template <typename U>
    WeakRef(const WeakRef<U>& other) : _ptr(other.RawUnchecked()), _life(other.Life()) {}

    // The object, or nullptr when it has gone.
    T* Get() const { return IsAlive(_life) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Expired() const { return Get() == nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    const LifeRef& Life() const { return _life; }
    T* RawUnchecked() const { return _ptr; }
    bool operator==(const WeakRef& o) const { return _ptr == o._ptr && Get() != nullptr; }

private:
    T* _ptr = nullptr;
    LifeRef _life;
};

} // namespace Engine
