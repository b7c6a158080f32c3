#pragma once

namespace Engine {
class Runtime;
class Transform;
} // namespace Engine

class GlobalUI;

// The kept UI root as the boot scene holds it, and the templates it makes popups from.
struct GlobalUIBuilder {
    // Adds a "GlobalUI" root object to the scene being built (or under `parent`): its canvas, the popup
    // host with its root and input blocker, the error panel, the busy overlay and the curtain, each set into
    // GlobalUI's fields. The curtain starts clear, so the boot scene's bar shows.
    static GlobalUI* Build(Engine::Transform* parent = nullptr);
    // Registers the popup templates under "Prefabs/Popup" with the runtime's resources.
    static void RegisterTemplates(Engine::Runtime& runtime);
};
