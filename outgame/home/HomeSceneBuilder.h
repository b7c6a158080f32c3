#pragma once

namespace Engine {
class Runtime;
}

namespace ProjectName::Home {

class HomeSceneVM;

// The full home scene's objects: panels strip, footer, banner area, input blocker and the scene's
// view-models. Returns the scene view-model (not yet started).
struct HomeSceneBuilder {
    static HomeSceneVM* Build();
    // The templates the scene opens (the login-bonus popup).
    static void RegisterTemplates(Engine::Runtime& runtime);
};

} // namespace ProjectName::Home
