#pragma once

namespace Engine {
class Runtime;
}

namespace ProjectName::InGame {

// The stage popups' templates under the popup folder, each named after its class.
struct StagePopupTemplates {
    static void Register(Engine::Runtime& runtime);
};

} // namespace ProjectName::InGame
