#pragma once

namespace Engine {
class Runtime;
}

namespace DebugMenu {

// The list and row templates under "Prefabs/Debug" the debug pages build from.
struct DebugTemplates {
    static void Register(Engine::Runtime& runtime);
};

} // namespace DebugMenu
