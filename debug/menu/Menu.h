#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace DebugMenu {

class ListView;

// Base of every debug page and of the presenter: a page builds its list of rows under Root on Show and
// destroys it on Hide (or through the list's close button).
class Menu : public Engine::Component {
public:
    static inline const std::string LIST_TEMPLATE_PATH = "Prefabs/Debug/List";

    Engine::WeakRef<Engine::GameObject> Root;
    Engine::WeakRef<ListView> list;
    std::string Title;

    virtual void Show() {}
    virtual void Hide();
    virtual void CreateList();
    virtual void PrintLog(const std::string& /*text*/) {}
    // The page's class name; the list object is named after it with "List".
    virtual std::string ClassName() const = 0;

protected:
    void Awake() override { SetTitle(); }
    virtual void SetTitle() {}
};

} // namespace DebugMenu
