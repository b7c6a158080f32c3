/*
 * Picks the name of the scene to start in, with an override from the environment in builds without
 * NDEBUG.
 */
#include "game/dev/DevStartScene.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "uikit/sample/SampleScenes.h"

std::string DevStartScene([[maybe_unused]] Engine::Runtime& runtime, const std::string& start) {
#ifdef NDEBUG
    return start;
#else
    // Registered before the lookup below, so KEL_SCENE can name a sample scene too.
    UISample::SampleScenes::Register(runtime, start);
    const char* wanted = std::getenv("KEL_SCENE");
    // An empty variable counts as unset and is not reported.
    if (!wanted || !*wanted)
        return start;
    if (!runtime.Scenes().IsRegistered(wanted)) {
        Engine::Log::Error(std::string("KEL_SCENE: no scene \"") + wanted + "\"; starting as usual");
        return start;
    }
    return wanted;
#endif
}
