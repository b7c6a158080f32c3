#pragma once

namespace Engine {
class Runtime;
class Scene;
} // namespace Engine

namespace ProjectName::Home {

// The reduced home scene "Home_Simple".
struct SimpleHomeScene {
    static void Build(Engine::Scene& scene);
    static void Register(Engine::Runtime& runtime);
};

} // namespace ProjectName::Home
