#pragma once

#include <vector>

#include "debug/menu/Menu.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace DebugMenu {

// The menu button and the list of page titles; kept across scene loads for the whole run.
class KelDebugMenuPresenter : public Menu {
public:
    Engine::WeakRef<Engine::GameObject> _root;
    Engine::WeakRef<Engine::Button> _btn;
    std::vector<Engine::WeakRef<Menu>> _menus;
    Engine::Rx::Subject<Engine::Unit> OnCloseMenu;

    void Show() override;
    std::string ClassName() const override { return "KelDebugMenuPresenter"; }

    // A canvas above every other layer holding the menu button, the lists' root and the presenter.
    static KelDebugMenuPresenter* Build();

protected:
    void Start() override;
};

} // namespace DebugMenu
