#pragma once

#include <string>

namespace Engine {
class Runtime;
class Scene;
} // namespace Engine

namespace UISample {

// The UI kit's sample scenes, for development builds only: no flow of the game opens them.
struct SampleScenes {
    // Registers the sample scenes and their templates. When no scene "Home" exists, one is registered that
    // goes straight on to `homeScene`, so the top menu's back button leads back into the game.
    static void Register(Engine::Runtime& runtime, const std::string& homeScene);

    static void BuildTop(Engine::Scene& scene);
    static void BuildBannerArea(Engine::Scene& scene);
    static void BuildTab(Engine::Scene& scene);
    static void BuildList(Engine::Scene& scene);
    static void BuildGrid(Engine::Scene& scene);
    static void BuildSlideBox(Engine::Scene& scene);
    // The row, cell, card and page-dot templates of the widget samples.
    static void RegisterTemplates(Engine::Runtime& runtime);
};

} // namespace UISample
