#pragma once

namespace Engine {
class Runtime;
class Scene;
} // namespace Engine

namespace ProjectName::InGame {

// The stage scene "InGame": the camera with its pointer raycaster, the board, the HUD canvas and the
// scene's view-model; and the stage popups' templates.
struct InGameScene {
    static void Build(Engine::Scene& scene);
    static void Register(Engine::Runtime& runtime);
};

} // namespace ProjectName::InGame
