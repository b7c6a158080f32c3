#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Shared {

namespace Detail {
// The cached scene instance of T, re-searched whenever it is gone.
template <typename T> T* FindCached(Engine::WeakRef<T>& cache) {
    if (T* alive = cache.Get(); alive && !alive->IsDestroying())
        return alive;
    if (!Engine::Runtime::HasCurrent())
        return nullptr;
    T* found = Engine::Runtime::Current().Scenes().template FindFirstObjectOfType<T>();
    cache = Engine::RefOf(found);
    return found;
}
} // namespace Detail

// A scene component that exists once: found by type among the loaded scenes, never created by code. A second
// copy destroys its own object; with _isDontDestroy true the first is kept across scene loads.
template <typename T> class SingletonComponent : public Engine::Component {
public:
    // Null when no loaded scene holds one (the next call searches again).
    static T* I() { return Detail::FindCached(Cache()); }

protected:
    virtual bool _isDontDestroy() const { return false; }
    void Awake() override {
        if (I() != static_cast<T*>(this)) {
            Engine::GameObject::Destroy(&GetGameObject());
            return;
        }
        if (_isDontDestroy())
            Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    }

private:
    static Engine::WeakRef<T>& Cache() {
        static Engine::WeakRef<T> cache;
        return cache;
    }
};

// The app root and the sound and vibration managers: kept across scene loads while IsDontDestroy is true
// (a second copy then destroys its own object); with it false, neither kept nor checked.
template <typename T> class KelSingletonComponent : public Engine::Component {
public:
    bool IsDontDestroy = true;

    static T* Instance() { return Detail::FindCached(Cache()); }
    static T* I() { return Instance(); }

protected:
    void Awake() override {
        if (!IsDontDestroy)
            return;
        if (Instance() != static_cast<T*>(this)) {
            Engine::GameObject::Destroy(&GetGameObject());
            return;
        }
        Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    }
    void Start() override {}

private:
    static Engine::WeakRef<T>& Cache() {
        static Engine::WeakRef<T> cache;
        return cache;
    }
};

// Kept across scene loads, a second copy destroying itself. A type with a static ResourcePath() is made from
// that template when no loaded scene holds one.
template <typename T> class AttSingletonComponent : public Engine::Component {
public:
    static T* I() {
        T* found = Detail::FindCached(Cache());
        if constexpr (requires { T::ResourcePath(); }) {
            if (!found && Engine::Runtime::HasCurrent()) {
                if (auto* obj = Engine::Runtime::Current().GetResources().Instantiate(T::ResourcePath())) {
                    found = obj->template GetComponent<T>();
                    Cache() = Engine::RefOf(found);
                }
            }
        }
        return found;
    }

protected:
    void Awake() override {
        T* current = Detail::FindCached(Cache());
        if (current && current != static_cast<T*>(this)) {
            Engine::GameObject::Destroy(&GetGameObject());
            return;
        }
        Cache() = Engine::RefOf(static_cast<T*>(this));
        if (!GetTransform().Parent())
            Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    }

private:
    static Engine::WeakRef<T>& Cache() {
        static Engine::WeakRef<T> cache;
        return cache;
    }
};

} // namespace Shared
