/*
 * Walks the current world's objects and collects those of this scene that have no parent, skipping
 * dead ones and ones already being destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& obj : Runtime::Current().GetWorld().Objects())
        if (obj->IsAlive() && !obj->GetTransform().Parent() && obj->GetScene() == this &&
            !obj->IsDestroying())
            roots.push_back(obj.get());
    return roots;
}

} // namespace Engine
