/*
 * Keeps an object's scene, active state and component list in step with its place in the
 * hierarchy. SetActive and OnParentChanged both work out whether the parent is active and pass it
 * to RefreshActive, which carries the result down the tree and tells the world about each object
 * that changed. Destruction is only requested here; the world carries it out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

GameObject::GameObject(std::string name, World& world) : _world(&world), _transform(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto& rt = Runtime::Current();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : rt.Scenes().SceneForNewObjects();
    auto* obj = rt.GetWorld().CreateObject(std::move(name), scene);
    if (parent) {
        obj->_transform.SetParent(parent, false);
    }
    return obj;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj && obj->IsAlive())
        obj->_world->RequestDestroy(obj);
}

void GameObject::Destroy(Component* component) {
    if (component && component->IsAlive())
        component->_gameObject->_world->RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj)
        return;
    if (obj->_transform.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + obj->Path());
        return;
    }
    obj->_scene = Runtime::Current().Scenes().DontDestroyOnLoadScene();
}

Scene* GameObject::GetScene() const {
    // Only the root's _scene counts, as OnParentChanged clears it on objects that have a parent.
    const Transform* t = &_transform;
    while (t->Parent())
        t = t->Parent();
    return t->GetGameObject()._scene;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    bool parentActive = !_transform.Parent() || _transform.Parent()->GetGameObject()._activeInHierarchy;
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    // An object is active only if its own flag and its parent's state both are. Under an inactive
    // parent, SetActive(true) stores the flag but changes nothing yet; the parent's later
    // activation brings it in.
    bool now = parentActive && _activeSelf;
    bool changed = now != _activeInHierarchy;
    _activeInHierarchy = now;
    if (changed && now)
        _world->OnActiveChanged(*this, true);
    // Walks a copy, because hooks run by the world may add, remove or reparent children meanwhile.
    for (auto* child : std::vector<Transform*>(_transform.Children()))
        child->GetGameObject().RefreshActive(now);
    // Disable runs children first.
    if (changed && !now)
        _world->OnActiveChanged(*this, false);
}

void GameObject::OnParentChanged() {
    // A child gives up its own scene, so an object later moved back to the root joins the scene
    // for new objects, not the one its former root was in.
    if (_transform.Parent())
        _scene = nullptr;
    else if (!_scene)
        _scene = Runtime::Current().Scenes().SceneForNewObjects();
    bool parentActive = !_transform.Parent() || _transform.Parent()->GetGameObject()._activeInHierarchy;
    RefreshActive(parentActive);
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    comp->_gameObject = this;
    Component* raw = comp.get();
    // The component is linked and stored before the world hears of it, so it can already reach its
    // object and be found by GetComponent.
    _components.push_back(std::move(comp));
    _world->OnComponentAttached(raw);
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (auto* p = _transform.Parent(); p; p = p->Parent())
        path = p->GetGameObject().Name() + "/" + path;
    return path;
}

} // namespace Engine
