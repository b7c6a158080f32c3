#pragma once

namespace Engine {
class Runtime;
}

// The refill popup's template, "Prefabs/Popup/HeartRecoveryPopup".
struct HeartRecoveryPopupTemplate {
    static void Register(Engine::Runtime& runtime);
};
