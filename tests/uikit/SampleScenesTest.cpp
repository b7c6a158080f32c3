/*
 * Walks through the sample scenes as a user would: opens each one, taps its controls and checks
 * what is shown. Each test loads a scene by name, finds its view model, and acts through the
 * fixture's Tap, which also lets time pass so that animations can end. Most states are also saved
 * as screenshots, and the same helper fails the test if a label does not fit.
 */
#include <string>
#include <vector>

#include "app/button/BaseButton.h"
#include "app/button/BaseTabBtn.h"
#include "app/ui/indicator/IndicatorCellView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/list/RecyclingScroller.h"
#include "uikit/sample/BannerAreaScene.h"
#include "uikit/sample/GridScene.h"
#include "uikit/sample/ListScene.h"
#include "uikit/sample/SceneName.h"
#include "uikit/sample/SlideBoxScene.h"
#include "uikit/sample/TabScene.h"
#include "uikit/sample/TopScene.h"

namespace {

using namespace UISample;

class SampleScenesTest : public UikitTest::UikitFixture {
protected:
    // Takes the scene's screenshot and checks no label is cut.
    void ShotChecked(const std::string& name) {
        // Saving the picture comes first, so a failing label check still leaves an image to look
        // at.
        Shot(name + ".png");
        // Comparing with an empty list, rather than asking whether it is empty, makes the failure
        // message print the labels that were cut.
        EXPECT_EQ(CutTexts(), std::vector<std::string>{}) << name;
    }
    // Back from a sample leads to the top menu.
    template <typename VM> void ExpectBackToTop() {
        auto* vm = Find<VM>();
        ASSERT_NE(vm, nullptr);
        Tap(vm->_backBtn);
        h.RunFrames(2);
        EXPECT_EQ(ActiveScene(), SceneName::UISample_00_Top);
    }
};

TEST_F(SampleScenesTest, TopMenuOpensEverySampleAndReportsTheOnesWithoutContent) {
    Open(SceneName::UISample_00_Top);
    ShotChecked("uisample_00_top");
    // The button is held as a pointer to member, not as an object, because the menu is loaded anew
    // after each sample. The member is applied to whichever menu exists at that moment.
    struct Entry {
        Engine::WeakRef<BaseButton> TopSceneVM::*Btn;
        std::string Scene;
        bool HasContent;
    };
    // The last three scene names are expected to be unknown to the scene manager; choosing them
    // must log an error and leave the menu open.
    const Entry entries[] = {
        {&TopSceneVM::_bannerAreBtn, SceneName::UISample_01_BannerArea, true},
        {&TopSceneVM::_listBtn, SceneName::UISample_02_List, true},
        {&TopSceneVM::_gridBtn, SceneName::UISample_03_Grid, true},
        {&TopSceneVM::_tabBtn, SceneName::UISample_04_Tab, true},
        {&TopSceneVM::_slideBoxBtn, SceneName::UISample_05_SlideBox, true},
        {&TopSceneVM::_commonPopupBtn, SceneName::UISample_06_CommonPopup, false},
        {&TopSceneVM::_imageSlidePopupBtn, SceneName::UISample_07_ImageSlidePopup, false},
        {&TopSceneVM::_rectangleBannerAdPopupBtn, SceneName::UISample_08_RectangleBannerAdPopup, false},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.Scene);
        // Looked up in each pass, since a menu found earlier is gone once a sample has been
        // opened.
        auto* top = Find<TopSceneVM>();
        ASSERT_NE(top, nullptr);
        // Cleared right before the tap, so errors found below belong to this entry alone.
        errors.clear();
        Tap(top->*e.Btn);
        h.RunFrames(4);
        if (!e.HasContent) {
            // The menu never closed here, so the loop goes on without pressing a back button.
            EXPECT_EQ(ActiveScene(), SceneName::UISample_00_Top);
            EXPECT_TRUE(ErrorLogged("no scene \"" + e.Scene + "\"")) << (errors.empty() ? "" : errors[0]);
            continue;
        }
        EXPECT_EQ(ActiveScene(), e.Scene);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Every sample leads back to the menu.
        auto* anyBack = h.Find("Canvas/BackBtn");
        // The button is found by its path and not through a view model, so one loop serves all the
        // samples. A sample that has its back button elsewhere fails here.
        ASSERT_NE(anyBack, nullptr);
        Tap(anyBack);
        h.RunFrames(2);
        EXPECT_EQ(ActiveScene(), SceneName::UISample_00_Top);
    }
    // The menu's own way back: Home, which hands over to the game's start.
    Tap(Find<TopSceneVM>()->_backBtn);
    // The start scene is a bare one registered by the fixture, so this tests the hand-over and not
    // the game itself.
    h.RunFrames(4);
    EXPECT_EQ(ActiveScene(), GameStart);
}

TEST_F(SampleScenesTest, ListShowsThirtyRowsFromTheFirstToTheLast) {
    Open(SceneName::UISample_02_List);
    ShotChecked("uisample_02_list");
    auto* list = Find<SampleListVM>();
    ASSERT_NE(list, nullptr);
    // The sample model supplies 30 entries, which is why the last label below ends in 30.
    ASSERT_EQ(list->GetModel()->Cells.size(), 30u);
    auto* scroller = list->Scroller();
    // The cast is used without a null check, so this works only for views of the sample list's own
    // cell type.
    auto label = [](Shared::UI::List::RecyclingCellView* v) {
        return dynamic_cast<SampleListCellView*>(v)->_text.Get()->GetText();
    };
    EXPECT_EQ(label(scroller->ActiveCellViews().front()), "SampleText_1");
    scroller->SetNormalizedScrollPosition(1.0f);
    // The scroller gets a frame to bring in the last rows before the back view is read.
    h.RunFrames(1);
    EXPECT_EQ(label(scroller->ActiveCellViews().back()), "SampleText_30");
    ShotChecked("uisample_02_list_end");
}

TEST_F(SampleScenesTest, GridShowsEightRowsOfFour) {
    Open(SceneName::UISample_03_Grid);
    ShotChecked("uisample_03_grid");
    auto* grid = Find<SampleGridVM>();
    ASSERT_NE(grid, nullptr);
    // The scroller counts rows and not entries: 30 entries in rows of four make 8.
    EXPECT_EQ(grid->Scroller()->NumberOfCells(), 8);
    grid->Scroller()->SetNormalizedScrollPosition(1.0f);
    h.RunFrames(1);
    ShotChecked("uisample_03_grid_end");
}

TEST_F(SampleScenesTest, SlideBoxShowsSevenCardsWithCardZeroCentredAndSevenDots) {
    Open(SceneName::UISample_05_SlideBox);
    ShotChecked("uisample_05_slidebox");
    auto* box = Find<DemoBoxVM>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Contents().size(), 7u);
    // Seven items are enough not to be repeated, so card i carries item i and there is one dot for
    // each card.
    for (int i = 0; i < 7; ++i) {
        auto* card = box->Contents()[static_cast<size_t>(i)].Get();
        EXPECT_EQ(card->_btn.Get()->Text()->GetText(), std::to_string(i));
    }
    auto* centre = box->Contents()[0].Get()->_rt.Get();
    // A card at x 0 and full scale is the one in the centre; cards beside it differ in place or
    // size.
    EXPECT_FLOAT_EQ(centre->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(centre->GetTransform().LocalScale().x, 1.0f);
    auto* dots = box->_indicator.Get();
    ASSERT_EQ(dots->Indicators().size(), 7u);
    EXPECT_TRUE(dots->Indicators()[0].Get()->IsOn());
    // The tap waits 0.4 seconds before it returns, so the slide is over when the picture is taken.
    Tap(box->_nextBtn);
    ShotChecked("uisample_05_slidebox_next");
    EXPECT_TRUE(dots->Indicators()[1].Get()->IsOn());
}

TEST_F(SampleScenesTest, BannerAreaToggleShowsAndHidesIt) {
    Open(SceneName::UISample_01_BannerArea);
    auto* vm = Find<BannerAreaSceneVM>();
    ASSERT_NE(vm, nullptr);
    auto* banner = vm->_bannerArea.Get();
    // The banner has to start hidden, otherwise the first tap would hide it and the two checks
    // below would be reversed.
    EXPECT_FALSE(banner->ActiveSelf());
    ShotChecked("uisample_01_bannerarea");
    Tap(vm->_tglBannerAreaBtn);
    EXPECT_TRUE(banner->ActiveSelf());
    ShotChecked("uisample_01_bannerarea_on");
    Tap(vm->_tglBannerAreaBtn);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(SampleScenesTest, SelectingTheSecondTabShowsOnlyTheSecondPanel) {
    Open(SceneName::UISample_04_Tab);
    ShotChecked("uisample_04_tab");
    auto* vm = Find<TabSceneVM>();
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(vm->_tab02Btn.Get()->_text.Get()->GetText(), "Tab_02");
    Tap(vm->_tab02Btn);
    // All three panels are checked, because the old one must close as well as the new one open.
    // The model's current panel must agree with what is on screen.
    EXPECT_FALSE(vm->_panel01.Get()->ActiveSelf());
    EXPECT_TRUE(vm->_panel02.Get()->ActiveSelf());
    EXPECT_FALSE(vm->_panel03.Get()->ActiveSelf());
    EXPECT_EQ(vm->GetModel()->CurrentPanelType, PanelType::Tab_02);
    ShotChecked("uisample_04_tab_02");
}

} // namespace
