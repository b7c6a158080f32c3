/*
 * Holds what the pages share: the way a list is opened and the creation of the page components.
 */
#include "debug/pages/DebugPages.h"

#include "debug/menu/ListView.h"
#include "engine/core/GameObject.h"

namespace DebugMenu {

void Page::Show() {
    // Hide also empties the list reference, so if CreateList fails, Fill is skipped instead of
    // filling the old list again.
    Hide();
    CreateList();
    if (auto* view = list.Get())
        Fill(*view);
}

namespace {
template <typename T> void Add(Engine::GameObject& owner, std::vector<Engine::WeakRef<Menu>>& menus) {
    menus.push_back(Engine::RefOf<Menu>(owner.AddComponent<T>()));
}
} // namespace

// The order of these calls is the order of the menu's rows.
void AddPages(Engine::GameObject& owner, std::vector<Engine::WeakRef<Menu>>& menus) {
    Add<InGame>(owner, menus);
    Add<Inventory>(owner, menus);
    Add<ManualTimeMenu>(owner, menus);
    Add<Ad>(owner, menus);
    Add<MasterData>(owner, menus);
    Add<ErrorTest>(owner, menus);
    Add<Purchase>(owner, menus);
    Add<Setting>(owner, menus);
    Add<LoginBonus>(owner, menus);
    Add<Mission>(owner, menus);
    Add<Skin>(owner, menus);
}

} // namespace DebugMenu
