/*
 * Guards a scene change: without a current runtime it gives up silently, an unregistered name is
 * logged as an error, and only a name passing both checks reaches LoadScene.
 */
#include "uikit/sample/SceneExit.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace UISample {

bool ExitTo(const std::string& sceneName) {
    if (!Engine::Runtime::HasCurrent())
        return false;
    auto& scenes = Engine::Runtime::Current().Scenes();
    if (!scenes.IsRegistered(sceneName)) {
        Engine::Log::Error("UISample: no scene \"" + sceneName +
                           "\" to open (it does not exist or has no content)");
        return false;
    }
    scenes.LoadScene(sceneName);
    return true;
}

} // namespace UISample
