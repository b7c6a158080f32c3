#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Text;
}

namespace ProjectName::Loading {

// The boot scene's texts: the blinking loading label, the app version and the master-data version.
class LoadingSceneView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Text> _loadingText;
    Engine::WeakRef<Engine::Text> _appVerText;
    Engine::WeakRef<Engine::Text> _masterInfo;

    // Starts the label's endless blink and shows the version as given.
    void Init(const std::string& appVersion);
    // "_<version>", or "_<version>_<env>" outside production.
    void SetMasterInfo(int gameMasterVersion, const std::string& env);
};

} // namespace ProjectName::Loading
