/*
 * Checks toggles, toggle groups and text fields through simulated taps, typed text and key
 * presses. The base fixture supplies a canvas, a toggle builder and a tap that runs frames; the
 * field fixture adds an input field with its text and placeholder and records what its change and
 * end-of-edit events report. Records are compared with the whole expected sequence, so an extra or
 * missing event fails as well as a wrong value.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class Widgets : public ::testing::Test {
protected:
    TestSupport::Harness H;
    GameObject* CanvasObj = nullptr;
    void SetUp() override {
        H.Runtime().App().SetScreenSize(540, 960);
        CanvasObj = UiFactory::CreateCanvas("Canvas", 0, {540, 960});
    }
    Toggle* MakeToggle(const std::string& name, glm::vec2 pos, ToggleGroup* group) {
        auto* bg = UiFactory::CreateImage(name, &CanvasObj->GetTransform(), {80, 80}, Colors::White, pos);
        auto* toggle = bg->GetGameObject().AddComponent<Toggle>();
        auto* check =
            UiFactory::CreateImage("Check", &bg->GetGameObject().GetTransform(), {40, 40}, Colors::Green);
        // Keeps the mark from being hit, so a tap in the middle lands on the background that
        // carries the toggle.
        check->RaycastTarget = false;
        toggle->SetCheckGraphic(check);
        toggle->SetGroup(group);
        return toggle;
    }
    void Tap(Component* c) {
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(H.Runtime().GetSystem<EventSystem>().TapObject(c->GetGameObject()));
        H.RunFrames(2);
    }
};

TEST_F(Widgets, ATapFlipsAToggleAndItsCheckMarkAndReportsTheChange) {
    auto* t = MakeToggle("Sound", {0, 0}, nullptr);
    std::vector<bool> reports;
    t->OnValueChanged.AddListener([&](bool on) { reports.push_back(on); });
    EXPECT_FALSE(t->CheckGraphic()->Enabled());
    Tap(t);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(t->CheckGraphic()->Enabled());
    Tap(t);
    EXPECT_FALSE(t->IsOn());
    // Turned on silently, so the call after it finds nothing to change; the two taps give the only
    // reports.
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true); // no change, no report
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, AGroupKeepsExactlyOneOnUnlessItMayBeSwitchedOff) {
    auto* groupObj = GameObject::Create("Tabs", &CanvasObj->GetTransform());
    auto* group = groupObj->AddComponent<ToggleGroup>();
    auto* a = MakeToggle("A", {-100, 0}, group);
    auto* b = MakeToggle("B", {100, 0}, group);
    std::vector<std::string> log;
    a->OnValueChanged.AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b->OnValueChanged.AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
    a->SetIsOn(true);
    // Switching b on turns a off first, so the log holds a0 before b1.
    Tap(b);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Tap(b); // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a0", "b1"}));
    group->AllowSwitchOff = true;
    Tap(b);
    EXPECT_FALSE(group->AnyTogglesOn());
    // The group keeps to one toggle even for silent changes and with switching off allowed.
    a->SetIsOnWithoutNotify(true);
    b->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b}) << "turning one on turns the other off";
}

class Fields : public Widgets {
protected:
    InputField* Field = nullptr;
    Text* Shown = nullptr;
    Image* Hint = nullptr;
    std::vector<std::string> Changes, Ends;
    void SetUp() override {
        // Has to come first: the field is built under the canvas that the base creates.
        Widgets::SetUp();
        auto* bg = UiFactory::CreateImage("Field", &CanvasObj->GetTransform(), {300, 60});
        Field = bg->GetGameObject().AddComponent<InputField>();
        Shown = UiFactory::CreateText("Text", &bg->GetGameObject().GetTransform(), "", 24, {300, 60});
        Hint = UiFactory::CreateImage("Placeholder", &bg->GetGameObject().GetTransform(), {300, 60},
                                      Colors::Gray);
        Hint->RaycastTarget = false;
        Field->SetTextComponent(Shown);
        Field->SetPlaceholder(Hint);
        Field->OnValueChanged.AddListener([this](std::string s) { Changes.push_back(s); });
        Field->OnEndEdit.AddListener([this](std::string s) { Ends.push_back(s); });
    }
    // The text is queued whole and handled in one frame, so typing ab gives one change report, not
    // two.
    void Type(const std::string& text) {
        H.Runtime().GetSystem<InputSystem>().QueueText(text);
        H.RunFrames(1);
    }
};

TEST_F(Fields, TypedTextGoesInOnlyWhileFocusedAndReturnEndsTheEdit) {
    // Text typed without focus is dropped, not held back until the field is tapped.
    Type("lost");
    EXPECT_EQ(Field->GetText(), "");
    Tap(Field);
    ASSERT_TRUE(Field->IsFocused());
    Type("ab");
    // Two bytes in UTF-8, so the backspace below has to remove both to leave ab.
    Type("ç");
    EXPECT_EQ(Field->GetText(), "abç");
    EXPECT_EQ(Shown->GetText(), "abç");
    EXPECT_FALSE(Hint->Enabled());
    H.Runtime().GetSystem<InputSystem>().SimulateKeyPress(KeyCode::Backspace);
    H.RunFrames(1);
    EXPECT_EQ(Field->GetText(), "ab") << "backspace takes a whole character";
    H.Runtime().GetSystem<InputSystem>().SimulateKeyPress(KeyCode::Return); // after the backspace's release
    H.RunFrames(2);
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_EQ(Changes, (std::vector<std::string>{"ab", "abç", "ab"}));
    EXPECT_EQ(Ends, std::vector<std::string>{"ab"});
}

TEST_F(Fields, NumbersOnlyFieldsAndLimitsFilterWhatIsTyped) {
    Field->Content = InputField::ContentType::IntegerNumber;
    Field->CharacterLimit = 4;
    Tap(Field);
    // The leading minus stays, the letter and the point go, and the sign counts towards the limit:
    // -123 is four characters, so the next digits are refused.
    Type("-1a2.3");
    EXPECT_EQ(Field->GetText(), "-123");
    Type("45");
    EXPECT_EQ(Field->GetText(), "-123");
    // A press elsewhere ends the edit.
    H.Runtime().GetSystem<EventSystem>().TapScreenPoint({10, 10});
    H.RunFrames(2);
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_EQ(Ends, std::vector<std::string>{"-123"});
    // Text set by code is filtered too: the x goes, and the minus is dropped since it isn't at the
    // front.
    Field->SetText("x9-");
    EXPECT_EQ(Field->GetText(), "9");
}

} // namespace
