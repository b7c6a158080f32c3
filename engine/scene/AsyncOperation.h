#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"

namespace Engine {

class Scene;

// Progress of a scene load or unload, or of a resource release. A held-back scene load stops at 0.9 until
// AllowSceneActivation is set.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation = true;
    // Runs fn when done (at once when already done).
    void OnCompleted(std::function<void()> fn) {
        if (_done) {
            fn();
            return;
        }
        _completed.push_back(std::move(fn));
    }
    Scene* TargetScene() const { return _scene.Get(); }

    // Engine side.
    void SetProgress(float p) { _progress = p; }
    void Finish() {
        if (_done)
            return;
        _done = true;
        _progress = 1.0f;
        auto callbacks = std::move(_completed);
        _completed.clear();
        for (auto& fn : callbacks)
            fn();
    }
    void SetScene(WeakRef<Scene> scene) { _scene = std::move(scene); }

private:
    float _progress = 0.0f;
    bool _done = false;
    WeakRef<Scene> _scene;
    std::vector<std::function<void()>> _completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace Engine
