#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Shared::UI {

// A blocking dialog above every scene and popup with a title, a description and one button; its button
// is the only way out. Its object stays inactive until shown.
class ErrorPanel : public Engine::Component {
public:
    static inline const std::string BOOT_SCENE_NAME = "Loading";

    Engine::WeakRef<Engine::Text> _title;
    Engine::WeakRef<Engine::Text> _desc;
    Engine::WeakRef<Engine::Button> _btn;

    // Sets the texts; the button (its other listeners dropped) runs the action when given, then hides.
    void ShowPanel(const std::string& title, const std::string& description, std::function<void()> action);
    void ShowAppUpdate(std::function<void()> action);
    void ShowMasterDataUpdate(std::function<void()> action);
    // The default texts with the error number; without an action the button loads the boot scene directly
    // (not through the router, so a pending scene context is kept).
    void Show(int errorNo, std::function<void()> action = nullptr);
    void Hide();

    static std::string FormatDefaultDesc(int errorNo);
};

} // namespace Shared::UI
