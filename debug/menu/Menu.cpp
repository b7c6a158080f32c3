/*
 * Creates and destroys the one list that a page or the presenter tracks in its list reference.
 */
#include "debug/menu/Menu.h"

#include "debug/menu/ListView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace DebugMenu {

void Menu::Hide() {
    if (auto* open = list.Get())
        Engine::GameObject::Destroy(&open->GetGameObject());
    list = {};
}

void Menu::CreateList() {
    auto* obj = Engine::Runtime::Current().GetResources().Instantiate(
        LIST_TEMPLATE_PATH, Root ? &Root.Get()->GetTransform() : nullptr);
    // list keeps its former value here, so a caller that must not reuse an old list calls Hide
    // first.
    if (!obj)
        return;
    obj->SetName(ClassName() + "List");
    list = Engine::RefOf(obj->GetComponent<ListView>());
}

} // namespace DebugMenu
