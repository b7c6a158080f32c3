#pragma once

#include <string>

#include "debug/menu/KelDebugMenuPresenter.h"
#include "debug/menu/ListView.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace DebugMenu {
class Item;
}

namespace DebugTest {

// The out-game fixture (real database, economy services, kept UI) with the debug menu built and its
// templates registered, as a development build's boot scene has it.
class DebugMenuFixture : public OutGameUITest::OutGameUIFixture {
protected:
    DebugMenuFixture() { UseScreen(1080, 1920); }
    void StartMenu();
    DebugMenu::KelDebugMenuPresenter& Presenter() { return *_presenter.Get(); }
    // Opens the menu, then the page titled `title`; the page's open list.
    DebugMenu::ListView* OpenPage(const std::string& title);
    // The row of the open list titled (or starting with) `title`.
    DebugMenu::Item* Row(DebugMenu::ListView& view, const std::string& title);
    // Types `text` into an input row (number or text) and presses it.
    void Enter(DebugMenu::ListView& view, const std::string& title, const std::string& text);
    // Presses a row, past the press guard of the last tap.
    void Press(DebugMenu::ListView& view, const std::string& title);
    int CountLists() const;

    Engine::WeakRef<DebugMenu::KelDebugMenuPresenter> _presenter;
};

} // namespace DebugTest
