#include "game/debug_hook/DebugToolsHook.h"

#if KEL_DEBUG_TOOLS
#include "debug/data_reset/PlayerDataDeletion.h"
#include "debug/menu/DebugTemplates.h"
#include "debug/menu/KelDebugMenuPresenter.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#endif

#if KEL_DEBUG_TOOLS

void DebugToolsHook::Register(Engine::Runtime& runtime) {
    DebugMenu::DebugTemplates::Register(runtime);
}

void DebugToolsHook::Build() {
    // A kept menu from an earlier load of the boot scene stays the only one.
    if (!Engine::Runtime::Current().Scenes().FindFirstObjectOfType<DebugMenu::KelDebugMenuPresenter>(true))
        DebugMenu::KelDebugMenuPresenter::Build();
}

bool DebugToolsHook::IsPlayerDataDeleted() {
    return PlayerDataDeletion::IsDeleted();
}

#else

// Same signatures as above, so callers need no switch of their own.
void DebugToolsHook::Register(Engine::Runtime&) {}
void DebugToolsHook::Build() {}
bool DebugToolsHook::IsPlayerDataDeleted() {
    return false;
}

#endif
