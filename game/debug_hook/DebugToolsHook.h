#pragma once

namespace Engine {
class Runtime;
}

// Attaches the developer tools in development builds; in a release build (KEL_DEBUG_TOOLS off) every call
// does nothing and the tools are not linked in.
struct DebugToolsHook {
    static void Register(Engine::Runtime& runtime);
    // The kept debug menu; made once, it stays across scene loads.
    static void Build();
    // The player data was deleted from the debug menu: nothing may be saved any more in this run.
    static bool IsPlayerDataDeleted();
};
