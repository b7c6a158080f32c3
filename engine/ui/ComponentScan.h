#pragma once

#include "engine/core/GameObject.h"

namespace Engine {

// The first enabled component of type T on an object, found without building a list (the UI asks this
// of many objects every frame).
template <typename T> T* FirstEnabled(const GameObject& object) {
    for (auto& c : object.Components())
        if (c->Enabled() && !c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

} // namespace Engine
