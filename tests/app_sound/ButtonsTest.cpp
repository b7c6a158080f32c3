// BaseButton's input switch and first-click stream, and BaseTabBtn's set-up.
#include <gtest/gtest.h>

#include "app/button/BaseButton.h"
#include "app/button/BaseTabBtn.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/Harness.h"

namespace {

// Clicks are raised on the engine button itself, so the test sees what BaseButton lets through to
// its own two streams.
TEST(BaseButtonTest, InputSwitchAndFirstClick) {
    TestSupport::Harness h;
    Engine::Button* btn = nullptr;
    BaseButton* base = nullptr;
    h.LoadScene("Buttons", [&](Engine::Scene&) {
        auto* obj = Engine::GameObject::Create("Button");
        btn = obj->AddComponent<Engine::Button>();
        base = obj->AddComponent<BaseButton>();
    });
    int clicks = 0, once = 0;
    base->OnClick().Subscribe([&](const Engine::Unit&) { ++clicks; }).AddTo(base);
    base->OnOnce().Subscribe([&](const Engine::Unit&) { ++once; }).AddTo(base);

    // The engine button's event still fires here; the click must be held back before it reaches
    // the subscribers.
    base->SetEnabled(false);
    btn->OnClick.Invoke();
    EXPECT_EQ(clicks, 0);
    base->SetEnabled(true);
    EXPECT_TRUE(btn->Interactable());
    // Three clicks in separate frames count three times on the click stream but only once on the
    // first-click stream.
    for (int i = 0; i < 3; ++i) {
        h.RunFrames(1);
        btn->OnClick.Invoke();
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(once, 1);
    // Switching input off and on again must not re-arm the first-click stream, so its count stays
    // at one.
    base->SetEnabled(false);
    base->SetEnabled(true);
    h.RunFrames(1);
    btn->OnClick.Invoke();
    EXPECT_EQ(once, 1);
}

TEST(BaseTabBtnTest, InitOnAnOnToggleReportsNothingAndChangesDrive) {
    TestSupport::Harness h;
    Engine::Toggle* toggle = nullptr;
    BaseTabBtn* tab = nullptr;
    Engine::Image* off = nullptr;
    h.LoadScene("Tabs", [&](Engine::Scene&) {
        auto* obj = Engine::GameObject::Create("Tab");
        toggle = obj->AddComponent<Engine::Toggle>();
        tab = obj->AddComponent<BaseTabBtn>();
        off = Engine::GameObject::Create("Off", &obj->GetTransform())->AddComponent<Engine::Image>();
        tab->_offImg = Engine::RefOf(off);
    });
    // The toggle is already on, silently, before Init, so Init(true) has no change to report.
    toggle->SetIsOnWithoutNotify(true);
    int selected = 0;
    tab->OnSelect().Subscribe([&](const Engine::Unit&) { ++selected; }).AddTo(tab);
    tab->Init(true);
    EXPECT_EQ(selected, 0);
    // The off image shows the opposite of the state: enabled when the tab is off, disabled when it
    // is on.
    tab->SetIsOn(false);
    EXPECT_TRUE(off->Enabled());
    tab->SetIsOn(true);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(off->Enabled());
    tab->Init(false); // a second Init does nothing
    EXPECT_TRUE(toggle->IsOn());
}

} // namespace
