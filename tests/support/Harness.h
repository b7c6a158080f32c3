#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestFolders.h"

namespace TestSupport {

// A fresh headless engine on a virtual clock with its own temporary data folder.
class Harness {
public:
    explicit Harness(float frameSeconds = 1.0f / 60.0f);
    ~Harness();

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::SceneManager& Scenes() { return _runtime->Scenes(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    float FrameSeconds() const { return _frame; }

    void RunFrames(int frames);
    // Frames until `seconds` of virtual time have passed.
    void RunSeconds(double seconds);
    // Frames until pred holds or maxSeconds pass; returns whether it held.
    template <typename P> bool RunUntil(P pred, double maxSeconds = 30.0) {
        int limit = static_cast<int>(maxSeconds / _frame) + 1;
        for (int i = 0; i < limit; ++i) {
            if (pred())
                return true;
            _runtime->Tick(_frame);
        }
        return pred();
    }
    // Frames until pred holds or `wallSeconds` of real time pass, giving web requests in flight a moment
    // between frames (a loopback host answers on its own thread); returns whether it held.
    bool RunUntilWithWeb(const std::function<bool()>& pred, double wallSeconds);
    // Registers a scene, loads it in single mode and runs the frame that applies the load.
    void LoadScene(const std::string& name, Engine::SceneBuilder builder);
    Engine::GameObject* Find(const std::string& path) { return Scenes().FindByPath(path); }

private:
    float _frame;
    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace TestSupport
