#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace DebugMenu {

// A per-frame refresh that lives on a list's object: it starts with the list and ends when the list is
// destroyed, so a page never leaves one running behind a closed list.
class ListRefresh : public Engine::Component {
public:
    std::function<void()> OnFrame;

protected:
    void Update() override {
        if (OnFrame)
            OnFrame();
    }
};

} // namespace DebugMenu
