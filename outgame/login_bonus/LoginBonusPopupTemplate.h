#pragma once

namespace Engine {
class Runtime;
}

// The login-bonus popup's template: seven day cells, the seventh across the bottom row.
struct LoginBonusPopupTemplate {
    static void Register(Engine::Runtime& runtime);
};
