#pragma once

namespace Engine {
class Runtime;
class Scene;
} // namespace Engine

// The boot scene "Loading": the kept objects of the whole run (GlobalUI, the app root, the sound and
// vibration managers) and the progress screen.
struct LoadingScene {
    static void Build(Engine::Scene& scene);
    // The scene and the templates it uses.
    static void Register(Engine::Runtime& runtime);
};
