#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

// A named node of a scene: a transform, an active flag, a layer and components. Created through
// GameObject::Create or a template; freed at the end of the frame Destroy was asked in.
class GameObject : public Object {
public:
    // A new object under `parent` (its scene), else at the root of the scene being built or the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Queues the object and everything under it for destruction at the end of the frame.
    static void Destroy(GameObject* obj);
    // Queues one component for destruction at the end of the frame.
    static void Destroy(Component* component);
    // Keeps a root object (and everything under it) across single scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    ~GameObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    bool IsDestroying() const { return _destroyRequested; }

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        comp->Component::_hooks = Component::HooksOf<T>();
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto* child : _transform.Children())
            if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (auto* child : _transform.Children())
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject().GetComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The path of names from the scene root, joined by '/'.
    std::string Path() const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name, World& world);
    void Attach(std::unique_ptr<Component> comp);
    void OnParentChanged();
    void RefreshActive(bool parentActive);

    World* _world;
    Transform _transform;
    Scene* _scene = nullptr; // meaningful for roots; children follow their root
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    int _layer = 0;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace Engine
