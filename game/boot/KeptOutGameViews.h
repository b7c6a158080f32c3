#pragma once

namespace Engine {
class Runtime;
}

class GlobalUI;

// The out-game views the kept UI root carries across scenes (the header bar and the fly-in queue), and the
// out-game templates made from resource paths.
struct KeptOutGameViews {
    static void Attach(GlobalUI& ui);
    static void RegisterTemplates(Engine::Runtime& runtime);
};
