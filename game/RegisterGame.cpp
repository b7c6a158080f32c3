#include "game/RegisterGame.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    // Scenes and templates are registered here as the subsystems arrive; until the boot scene exists the
    // game starts in an empty scene.
    runtime.Scenes().Register("Empty", [](Engine::Scene&) {});
    return "Empty";
}
