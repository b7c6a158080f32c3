/*
 * Builds the debug menu in the running game and drives it as a player would, finding rows by title
 * and tapping their buttons. StartMenu has to run first, because the page helpers reach the menu
 * through the weak reference it fills. A test then opens a page and hands its list to Enter or
 * Press, which look the row up and let 0.4 s pass before the tap, so that the press guard does not
 * swallow it.
 */
#include "tests/debug/DebugMenuFixture.h"

#include <vector>

#include "debug/menu/DebugTemplates.h"
#include "debug/menu/Item.h"
#include "debug/pages/DebugPages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "shop_services/consent/GDPRConfigPopup.h"

namespace DebugTest {

void DebugMenuFixture::StartMenu() {
    Start();
    DebugMenu::DebugTemplates::Register(H().Runtime());
    GDPRConfigPopup::RegisterTemplates(H().Runtime()); // the consent popups, as the loading scene has them
    _presenter = Engine::RefOf(DebugMenu::KelDebugMenuPresenter::Build());
    H().RunFrames(2);
}

// Hiding first makes each call start from the menu frame, whatever page was open. The result is
// null when the menu list, the row or the opened page is not found, so callers must check it.
DebugMenu::ListView* DebugMenuFixture::OpenPage(const std::string& title) {
    Presenter().Hide();
    Presenter().Show();
    H().RunFrames(1);
    auto* menu = Presenter().list.Get();
    if (!menu)
        return nullptr;
    auto* row = Row(*menu, title);
    if (!row)
        return nullptr;
    RunSeconds(0.4); // past the press guard of the last tap
    Tap(row->_btn);
    for (auto& ref : Presenter()._menus)
        if (auto* page = ref.Get(); page && page->Title == title)
            return page->list.Get();
    return nullptr;
}

// The first row whose title begins with `title` wins, so "年: " finds the year row whatever year it
// shows. A miss is recorded as a test failure and gives null.
DebugMenu::Item* DebugMenuFixture::Row(DebugMenu::ListView& view, const std::string& title) {
    std::vector<DebugMenu::Item*> items;
    view.GetGameObject().GetComponentsInChildren(items);
    for (auto* item : items)
        if (item->Title().rfind(title, 0) == 0)
            return item;
    ADD_FAILURE() << "no row " << title;
    return nullptr;
}

// ASSERT and FAIL leave only this helper; the calling test carries on after them.
void DebugMenuFixture::Enter(DebugMenu::ListView& view, const std::string& title, const std::string& text) {
    auto* row = Row(view, title);
    ASSERT_NE(row, nullptr) << title;
    if (auto* number = dynamic_cast<DebugMenu::InputFieldItem*>(row))
        number->_input.Get()->SetText(text);
    else if (auto* field = dynamic_cast<DebugMenu::InputTextFieldItem*>(row))
        field->_input.Get()->SetText(text);
    else
        FAIL() << title << " is no input row";
    RunSeconds(0.4);
    Tap(row->_btn);
}

void DebugMenuFixture::Press(DebugMenu::ListView& view, const std::string& title) {
    auto* row = Row(view, title);
    ASSERT_NE(row, nullptr) << title;
    RunSeconds(0.4);
    Tap(row->_btn);
}

int DebugMenuFixture::CountLists() const {
    std::vector<DebugMenu::ListView*> lists;
    if (auto* p = _presenter.Get())
        p->GetGameObject().GetComponentsInChildren(lists);
    return static_cast<int>(lists.size());
}

} // namespace DebugTest
