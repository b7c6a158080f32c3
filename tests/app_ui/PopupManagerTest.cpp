/*
 * Checks how popups are created from templates, stacked, closed and destroyed, and how the input
 * blocker follows them. The host fixture registers two small popup templates, and most tests open
 * popups through it and then tap or hide them. Creating a popup already puts it on the stack; Init
 * and Show come after, in that order. Animations run on the harness clock, so each test lets the
 * opening or closing time pass before it checks the result.
 */
#include <memory>

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupFrame.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/app_ui/GlobalUIFixture.h"

using Engine::GameObject;
using Engine::Unit;

namespace {

// Adds nothing to the base, but the class name matters: an empty path looks for a template of that
// name.
class PlainPopup : public BasePopup {};
class ConsentPopup : public BasePopup {};

// The component is added by the template itself, since creation gives null for a template that
// lacks the requested one.
void BuildPlainPopup(GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {400.0f, 300.0f});
    auto* popup = root.AddComponent<PlainPopup>();
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
}

// What one popup reported, for the life of the test.
struct Record {
    int Shown = 0, Hidden = 0, Closed = 0;
    Engine::Rx::CompositeDisposable Subscriptions;
    // The handlers capture this record, so it must stay at the same address while subscribed.
    // Events from before the call are not counted.
    void Watch(BasePopup& popup) {
        Subscriptions.Add(popup.OnShow().Subscribe([this](Unit) { ++Shown; }));
        Subscriptions.Add(popup.OnHide().Subscribe([this](Unit) { ++Hidden; }));
        Subscriptions.Add(popup.OnClose().Subscribe([this](Unit) { ++Closed; }));
    }
};

class PopupHost : public UiTest::GlobalUIFixture {
protected:
    // The second template sits in a subfolder on purpose, so that its class name alone does not
    // find it.
    PopupHost() {
        auto& res = h.Runtime().GetResources();
        res.RegisterTemplate("Prefabs/Popup/PlainPopup", BuildPlainPopup);
        res.RegisterTemplate("Prefabs/Popup/GDPR/ConsentPopup", [](GameObject& root) {
            BuildPopupFrame(root, {300.0f, 200.0f});
            root.AddComponent<ConsentPopup>();
        });
    }
    // Made, initialised and shown to the end of its "Show".
    PlainPopup* Open(bool block = true) {
        auto* popup = Popups().Create<PlainPopup>("", block);
        EXPECT_NE(popup, nullptr);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer, so null is handled by hand.
        if (!popup)
            return nullptr;
        popup->Init();
        popup->Show();
        h.RunSeconds(PopupStyle::ShowSeconds + 0.1);
        EXPECT_FALSE(popup->IsPlaying);
        return popup;
    }
};

TEST_F(PopupHost, TemplatesAreFoundByClassNameOrPathUnderThePopupFolder) {
    auto* plain = Popups().Create<PlainPopup>();
    ASSERT_NE(plain, nullptr) << "an empty path names the template after the class";
    EXPECT_TRUE(plain->GetTransform().IsChildOf(Popups()._root.Get()->GetTransform()));
    // The subfolder has to be spelled out. Neither popup is initialised or shown, yet the stack
    // already counts two.
    EXPECT_NE(Popups().Create<ConsentPopup>("GDPR/ConsentPopup"), nullptr);
    EXPECT_EQ(Popups().StackCount(), 2);

    // No template (or a path that leaves the folder): null, the blocker as the flag set it, nothing stacked.
    EXPECT_EQ(Popups().Create<ConsentPopup>("", true), nullptr) << "ConsentPopup lives in GDPR/";
    EXPECT_TRUE(Popups().IsInputBlocked());
    // With the dots resolved this would name a registered template, yet it is refused.
    EXPECT_EQ(Popups().Create<PlainPopup>("../Popup/PlainPopup", false), nullptr);
    EXPECT_FALSE(Popups().IsInputBlocked());
    // A template without the asked-for component is thrown away.
    EXPECT_EQ(Popups().Create<ConsentPopup>("PlainPopup"), nullptr);
    // The three failed calls above have left the count unchanged.
    EXPECT_EQ(Popups().StackCount(), 2);
}

TEST_F(PopupHost, ClosingTheUpperOfTwoBlockingPopupsTurnsTheBlockerOff) {
    // Held as a weak reference, so that the end of the test can tell whether the lower popup still
    // exists.
    auto lower = Engine::RefOf(Open());
    auto* upper = Open();
    EXPECT_TRUE(Popups().IsInputBlocked());
    Record upperRecord;
    // Watching starts after the popup was shown, so what is counted here comes from closing it.
    upperRecord.Watch(*upper);
    Tap(upper->_closeBtn);
    h.RunSeconds(PopupStyle::HideSeconds + 0.1);
    EXPECT_EQ(upperRecord.Closed, 1);
    EXPECT_EQ(upperRecord.Hidden, 1);
    EXPECT_EQ(Popups().StackCount(), 1);
    EXPECT_FALSE(Popups().IsInputBlocked()) << "off although the lower popup is still open";
    ASSERT_TRUE(lower.Get());

    // A popup made without blocking over a blocking one turns the blocker off at once.
    Open(true);
    EXPECT_TRUE(Popups().IsInputBlocked());
    ASSERT_NE(Popups().Create<PlainPopup>("", false), nullptr);
    EXPECT_FALSE(Popups().IsInputBlocked());
}

TEST_F(PopupHost, ALowerPopupClosedFirstPopsTheTopEntry) {
    auto* lower = Open();
    auto* upper = Open();
    // Both references are taken before anything closes, because a raw pointer says nothing about
    // whether its popup is still alive.
    auto lowerRef = Engine::RefOf(lower);
    auto upperRef = Engine::RefOf(upper);
    lower->Hide();
    h.RunSeconds(PopupStyle::HideSeconds + 0.1);
    EXPECT_FALSE(lowerRef.Get());
    // One entry goes for each closed popup, whichever one it was, so the count falls from 2 to 1
    // and then to 0.
    EXPECT_EQ(Popups().StackCount(), 1);
    EXPECT_TRUE(upperRef.Get()) << "the upper popup stays open";
    upper->Hide();
    h.RunSeconds(PopupStyle::HideSeconds + 0.1);
    EXPECT_FALSE(Popups().HasPopup());
}

TEST_F(PopupHost, APopupDestroyedWithoutHideStillReportsHiddenAndLeavesTheStack) {
    auto* popup = Open();
    Record record;
    record.Watch(*popup);
    // The wait begins while the popup is alive; destroying the object must end it normally, not as
    // a fault.
    auto wait = popup->WaitUntilHide();
    GameObject::Destroy(&popup->GetGameObject());
    // Gives the destruction and the reports it triggers time to run.
    h.RunFrames(2);
    EXPECT_EQ(record.Hidden, 1);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    EXPECT_FALSE(Popups().HasPopup());
    EXPECT_FALSE(Popups().IsInputBlocked());
}

TEST_F(PopupHost, ACloseClickDuringShowIsDropped) {
    auto* popup = Popups().Create<PlainPopup>();
    Record record;
    record.Watch(*popup);
    popup->Init();
    popup->Show();
    // The tap lands within the 0.25 s "Show".
    Tap(popup->_closeBtn);
    // Still in its opening animation after the tap's three frames, so the click was dropped and
    // did not start a hide.
    EXPECT_TRUE(popup->IsPlaying);
    h.RunSeconds(PopupStyle::ShowSeconds);
    EXPECT_EQ(record.Closed, 0);
    EXPECT_EQ(record.Shown, 1);

    // The same tap now counts, because the opening animation has ended.
    Tap(popup->_closeBtn);
    EXPECT_EQ(record.Closed, 1);
    EXPECT_TRUE(popup->IsPlaying) << "hiding";
    Tap(popup->_closeBtn);
    EXPECT_EQ(record.Closed, 1) << "a click during Hide is dropped too";
    h.RunSeconds(PopupStyle::HideSeconds);
    EXPECT_EQ(record.Hidden, 1);
    EXPECT_FALSE(Popups().HasPopup());
}

TEST_F(PopupHost, AnOpenPopupStaysOpenInTheNextScene) {
    auto popup = Engine::RefOf(Open());
    // Replaces the boot scene. The popup survives because it hangs under the kept UI root, not
    // under the scene.
    h.LoadScene("Home", [](Engine::Scene&) { GameObject::Create("HomeRoot"); });
    h.RunFrames(1);
    ASSERT_NE(h.Find("HomeRoot"), nullptr);
    EXPECT_TRUE(popup.Get());
    EXPECT_EQ(Popups().StackCount(), 1);
    EXPECT_TRUE(Popups().IsInputBlocked());
}

// One way of calling Init, with the buttons that should then be active.
struct CommonCase {
    const char* Name;
    int Texts; // 0: title and description only; 1: with a yes text; 2: with both
    bool Close, Yes, No;
};

TEST_F(PopupHost, CommonPopupShowsTheButtonsItsTextsAskFor) {
    const CommonCase cases[] = {
        {"message", 0, true, false, false},
        {"one answer", 1, false, true, false},
        {"two answers", 2, false, true, true},
    };
    for (const auto& c : cases) {
        auto* popup = Popups().Create<CommonPopup>();
        ASSERT_NE(popup, nullptr) << c.Name;
        // The number of texts picks the overload, and with it the buttons: the close button
        // appears when there is no answer text.
        if (c.Texts == 0)
            popup->Init("Title", "Body");
        else if (c.Texts == 1)
            popup->Init("Title", "Body", "Yes");
        else
            popup->Init("Title", "Body", "Yes", "No");
        EXPECT_EQ(popup->_title.Get()->GetText(), "Title") << c.Name;
        EXPECT_EQ(popup->_description.Get()->GetText(), "Body") << c.Name;
        EXPECT_EQ(popup->_closeBtn.Get()->GetGameObject().ActiveSelf(), c.Close) << c.Name;
        EXPECT_EQ(popup->_yesBtn.Get()->GetGameObject().ActiveSelf(), c.Yes) << c.Name;
        EXPECT_EQ(popup->_noBtn.Get()->GetGameObject().ActiveSelf(), c.No) << c.Name;
        // A label is compared just for the rows that passed a text for it.
        if (c.Texts >= 1) {
            EXPECT_EQ(popup->_yesTxt.Get()->GetText(), "Yes") << c.Name;
        }
        if (c.Texts == 2) {
            EXPECT_EQ(popup->_noTxt.Get()->GetText(), "No") << c.Name;
        }
        // Each row starts without the popup of the last one; the frame lets the destruction take
        // effect.
        GameObject::Destroy(&popup->GetGameObject());
        h.RunFrames(1);
    }
}

TEST_F(PopupHost, CommonPopupAnswersDoNotCloseItByThemselves) {
    auto* popup = Popups().Create<CommonPopup>();
    popup->Init("Restore", "Done", "OK", "Back");
    int yes = 0, no = 0;
    // The returned subscription is not kept, and the taps below still reach the handler.
    popup->OnYes().Subscribe([&](Unit) { ++yes; });
    popup->OnNo().Subscribe([&](Unit) {
        ++no;
        // Closing is the handler's job: the yes handler above does not hide the popup, so that one
        // stays open.
        popup->Hide();
    });
    popup->Show();
    h.RunSeconds(PopupStyle::ShowSeconds + 0.1);
    auto ref = Engine::RefOf(popup);
    Tap(popup->_yesBtn);
    EXPECT_EQ(yes, 1);
    // Checked before the raw pointer is used again, since a popup that had closed itself would be
    // gone.
    ASSERT_TRUE(ref.Get());
    EXPECT_FALSE(popup->IsPlaying);
    Tap(popup->_noBtn);
    h.RunSeconds(PopupStyle::HideSeconds + 0.1);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(Popups().HasPopup());
}

} // namespace
