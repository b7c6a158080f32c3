/*
 * Tests a carousel at two levels: the model that decides which item goes to which slot, and the
 * view that moves cards, page dots and buttons to match. The model tests record slide events and
 * compare them with exact lists of item, start slot and end slot. The view tests build a carousel
 * by hand, then drive it by model calls, buttons, drags or the automatic timer. Since a running
 * slide blocks further drags, they let time pass before reading positions or dragging again.
 */
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/button/BaseButton.h"
#include "app/gesture/KelLightningTouch.h"
#include "app/ui/indicator/IndicatorCellView.h"
#include "app/ui/indicator/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/sample/DemoBox.h"
#include "uikit/sample/SampleLayout.h"

namespace {

using Shared::UI::SlideBox::SlideEvent;
using UISample::DemoBoxData;

// `Count` items with the Ids 0 .. Count-1 (or the Ids given), optionally sliding by itself.
class CountedBox : public UISample::DemoBoxModel {
public:
    // Used only while Ids is empty, so a box without items needs Count 0 and no Ids.
    int Count = 7;
    std::vector<int> Ids;
    // Off by default, so that the carousel does not move by itself while a test counts moves.
    bool Auto = false;
    float Interval = 1.0f;
    bool IsAutoSlide() const override { return Auto; }
    float _auto_slide_inverval() const override { return Interval; }
    std::vector<DemoBoxData> CreateContents() override {
        std::vector<DemoBoxData> list;
        if (!Ids.empty()) {
            for (int id : Ids)
                list.emplace_back(id);
            return list;
        }
        for (int id = 0; id < Count; ++id)
            list.emplace_back(id);
        return list;
    }
};

// Slots count from the centre: 0 is the middle, -1 and 1 its neighbours, -2 and 2 the outer ends.
// Equality lets a test compare whole lists of events.
struct Ev {
    int Index, From, To;
    bool operator==(const Ev&) const = default;
};
// The test library uses this operator to print events when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Ev& e) {
    return os << "(" << e.Index << ", " << e.From << ", " << e.To << ")";
}

// The model alone, with its slide events recorded.
struct Recorder {
    // The callback stores this object's address, so a recorder has to stay where it was created;
    // the destructor ends the subscription.
    explicit Recorder(std::shared_ptr<CountedBox> m) : model(std::move(m)) {
        sub = model->OnSlide().Subscribe([this](const SlideEvent& e) {
            events.push_back({e.Index, e.From, e.To});
        });
    }
    ~Recorder() { sub.Dispose(); }
    // Hands over the events and leaves the list empty, so the next check sees only what happened
    // since.
    std::vector<Ev> Take() { return std::exchange(events, {}); }
    std::shared_ptr<CountedBox> model;
    std::vector<Ev> events;
    Engine::Rx::Disposable sub;
};

TEST(SlideBoxModelTest, SevenItemsFirstShowAndOneMoveForward) {
    auto model = std::make_shared<CountedBox>();
    Recorder rec(model);
    model->Load();
    model->SetIndex(0, true);
    // With item 0 in the middle of seven, the slots from -2 to 2 hold 5, 6, 0, 1, 2. On this first
    // show each item comes from one slot to the left, and the leftmost stays at -2 because there
    // is no slot beyond it.
    EXPECT_EQ(rec.Take(), (std::vector<Ev>{{5, -2, -2}, {6, -2, -1}, {0, -1, 0}, {1, 0, 1}, {2, 1, 2}}));
    model->GoNext();
    // Moving forward shifts each item one slot to the left. Item 6 goes from -1 to -2, and item 3
    // is new, so it starts and ends at the right edge.
    EXPECT_EQ(rec.Take(), (std::vector<Ev>{{6, -1, -2}, {0, 0, -1}, {1, 1, 0}, {2, 2, 1}, {3, 2, 2}}));
    EXPECT_EQ(model->Index().Value(), 1);
    EXPECT_EQ(model->DataIndex().Value(), 1);
}

TEST(SlideBoxModelTest, WrapAroundDirectionsPaddingAndDataIndex) {
    auto model = std::make_shared<CountedBox>();
    Recorder rec(model);
    model->Load();
    // Starts on the last item so that the very next move has to wrap. The events of this first
    // show are dropped.
    model->SetIndex(6, true);
    rec.Take();
    model->GoNext(); // last -> first, forward
    EXPECT_EQ(model->Index().Value(), 0);
    // Entry 2 is the event for the middle slot. The index falls from 6 to 0, but the card must
    // still come from the right (slot 1), as in any other forward move.
    EXPECT_EQ(rec.Take()[2], (Ev{0, 1, 0}));
    model->GoPrev(); // first -> last, backward
    EXPECT_EQ(model->Index().Value(), 6);
    EXPECT_EQ(rec.Take()[2], (Ev{6, -1, 0}));

    // Two and three items repeat in whole rounds, so the item after the last card is never the same one.
    struct Case {
        int Count;
        std::vector<int> Ids;
    };
    // Contents holds the cards and Datas the items. Two items are repeated three times and three
    // items twice, giving six cards each; four are left as they are, and so is a single one. Datas
    // keeps the plain count throughout.
    for (Case c : {Case{2, {0, 1, 0, 1, 0, 1}}, Case{3, {0, 1, 2, 0, 1, 2}}, Case{4, {0, 1, 2, 3}},
                   Case{1, {0}}, Case{0, {}}}) {
        auto m = std::make_shared<CountedBox>();
        m->Count = c.Count;
        m->Load();
        std::vector<int> ids;
        for (auto& d : m->Contents)
            ids.push_back(d.Id());
        EXPECT_EQ(ids, c.Ids) << c.Count;
        EXPECT_EQ(m->Datas.size(), static_cast<size_t>(c.Count));
    }

    // Four cards: the one two away ends in slot 2 whichever way the row moves.
    auto four = std::make_shared<CountedBox>();
    four->Count = 4;
    Recorder rec4(four);
    four->Load();
    // Five slots for four cards means that one card is named twice. With index 1 the slots hold 3,
    // 0, 1, 2, 3, so the first and last events both name card 3, and the last one settles it in
    // slot 2.
    for (int i = 0; i < 8; ++i) {
        i < 4 ? four->GoNext() : four->GoPrev();
        auto evs = rec4.Take();
        ASSERT_EQ(evs.size(), 5u);
        EXPECT_EQ(evs[0].Index, evs[4].Index);
        EXPECT_EQ(evs[4].To, 2);
    }

    // The same Id twice: the page dot names the first.
    auto twins = std::make_shared<CountedBox>();
    // Index 2 is the second item with Id 4. The data index is found by Id, so it gives the first
    // match, 0.
    twins->Ids = {4, 9, 4, 7, 8};
    twins->Load();
    twins->SetIndex(2, false);
    EXPECT_EQ(twins->DataIndex().Value(), 0);

    // One item: a single centring event, no moves. None: nothing at all.
    auto one = std::make_shared<CountedBox>();
    one->Count = 1;
    Recorder rec1(one);
    one->Load();
    one->SetIndex(0, true);
    one->GoNext();
    one->GoPrev();
    // Next and previous add no events here, so the one centring event is the whole list.
    EXPECT_EQ(rec1.Take(), (std::vector<Ev>{{0, 0, 0}}));
    auto none = std::make_shared<CountedBox>();
    none->Count = 0;
    Recorder rec0(none);
    none->Load();
    none->SetIndex(0, true);
    none->GoNext();
    EXPECT_TRUE(rec0.Take().empty());
}

TEST(SlideBoxModelTest, ASecondLoadWithFewerItemsKeepsTheIndicesInRange) {
    auto model = std::make_shared<CountedBox>();
    model->Load();
    // Index 5 is valid for seven items but not for the four that follow, so the load itself has to
    // bring it back into range.
    model->SetIndex(5, false);
    model->Count = 4;
    model->Load();
    EXPECT_LT(model->Index().Value(), 4);
    EXPECT_LT(model->DataIndex().Value(), 4);
    model->Count = 0;
    model->Load();
    // With no items there is no valid index, and both values rest at 0.
    EXPECT_EQ(model->Index().Value(), 0);
    EXPECT_EQ(model->DataIndex().Value(), 0);
    model->GoNext(); // nothing to move, nothing out of range
}

// A carousel on screen built from the sample's card and dot templates.
class SlideBoxTest : public UikitTest::UikitFixture {
protected:
    // The references are filled in before Init, and Init comes before Load, so the view is already
    // connected when the contents arrive. The two frames let the cards and dots settle. A test
    // that builds twice destroys the first carousel in between.
    void Build(std::shared_ptr<CountedBox> m) {
        model = std::move(m);
        auto* canvas = Engine::UiFactory::CreateCanvas("BoxCanvas", 0, {1080.0f, 1920.0f});
        box = canvas->AddComponent<UISample::DemoBoxVM>();
        area = Engine::UiFactory::CreateImage("Area", &canvas->GetTransform(), {1040.0f, 760.0f},
                                              Engine::Colors::White, {0.0f, 200.0f});
        // The touch component sits on the area, so drags have to start inside it to count.
        box->_touch = Engine::RefOf(area->GetGameObject().AddComponent<KelLightningTouch>());
        box->_contentRoot = Engine::RefOf(&area->GetGameObject());
        box->_contentTemplate = "UISample/DemoBoxCard";
        prev = UISample::SampleLayout::MakeButton("Prev", &canvas->GetTransform(), "<", {200.0f, 140.0f},
                                                  {-300.0f, -400.0f}, UISample::SampleLayout::Accent);
        next = UISample::SampleLayout::MakeButton("Next", &canvas->GetTransform(), ">", {200.0f, 140.0f},
                                                  {300.0f, -400.0f}, UISample::SampleLayout::Accent);
        box->_prevBtn = prev;
        box->_nextBtn = next;
        auto* dotsRoot =
            Engine::UiFactory::CreateRect("Dots", &canvas->GetTransform(), {600.0f, 60.0f}, {0.0f, -600.0f});
        dots = dotsRoot->GetGameObject().AddComponent<Shared::UI::Indicator::IndicatorView>();
        dots->_root = Engine::RefOf(&dotsRoot->GetGameObject());
        dots->_dotTemplate = "UISample/IndicatorDot";
        box->_indicator = Engine::RefOf(dots);
        box->Init(model);
        model->Load();
        h.RunFrames(2);
    }

    // The Id on the centred card (the one at x 0 and full scale); -1 unless exactly one card is there.
    int CentreId() {
        // Counting the matches catches two cards stacked in the centre, which a plain search for
        // the first would miss.
        int id = -1, found = 0;
        for (auto& ref : box->Contents()) {
            auto* card = ref.Get();
            // A reference whose card no longer exists is passed over.
            if (!card)
                continue;
            auto* rt = card->_rt.Get();
            // Both place and size are compared, each within 0.01, so a card that is still sliding
            // does not count as centred.
            if (std::abs(rt->AnchoredPosition().x) < 0.01f &&
                std::abs(rt->GetTransform().LocalScale().x - 1.0f) < 0.01f) {
                id = card->Data().Id();
                ++found;
            }
        }
        return found == 1 ? id : -1;
    }
    // The number of the lit dot, or -1 when none or more than one is lit.
    int Dot() {
        int on = -1, count = 0;
        const auto& cells = dots->Indicators();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].Get()->IsOn()) {
                on = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? on : -1;
    }
    // A point half way across the area and 40 units in from its edge, where the drags begin.
    glm::vec2 FreeSpotOfArea() {
        EXPECT_TRUE(render.DrawFrame());
        auto r = area->GetRectTransform()->WorldRect();
        return {r.X + r.Width / 2, r.Y + 40.0f};
    }
    // A negative dx drags to the left. The six frames let the model take up the move but do not
    // wait for the slide to end, so callers that need a resting row run more time themselves.
    void Drag(float dx) {
        auto from = FreeSpotOfArea();
        h.Runtime().GetSystem<Engine::InputSystem>().SimulateDrag(from, from + glm::vec2(dx, 0.0f), 4);
        h.RunFrames(6);
    }

    std::shared_ptr<CountedBox> model;
    UISample::DemoBoxVM* box = nullptr;
    Engine::Image* area = nullptr;
    Engine::WeakRef<BaseButton> prev, next;
    Shared::UI::Indicator::IndicatorView* dots = nullptr;
};

TEST_F(SlideBoxTest, TwoLapsEachWayShowEveryItemInTurnWithItsPageDot) {
    std::ostringstream table;
    table << "items | move    | centre item / page dot after each move\n";
    // One item never moves, two and three are repeated to fill the row, and five and eight are
    // used as they are.
    for (int n : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(n);
        auto m = std::make_shared<CountedBox>();
        m->Count = n;
        Build(m);
        ASSERT_EQ(CentreId(), 0);
        ASSERT_EQ(Dot(), 0);
        // Dots stand for items and not for cards: two items make six cards but only two dots.
        ASSERT_EQ(dots->Indicators().size(), static_cast<size_t>(n));
        for (bool forward : {true, false}) {
            table << n << "     | " << (forward ? "next    " : "prev    ") << "| 0/0";
            // Each direction starts from item 0 again, because the moves before it are whole laps.
            // Two items have six cards, so 12 moves, and end where they began.
            int expected = 0, last = 0;
            // Two rounds of every card, so each wrap from the last card to the first is passed.
            const int moves = 2 * static_cast<int>(model->Contents.size());
            for (int k = 0; k < moves; ++k) {
                forward ? model->GoNext() : model->GoPrev();
                h.RunSeconds(0.35); // the slide ends
                // A backward step is written as adding n - 1, which keeps the value from going
                // negative: with five items, 0 leads to 4.
                if (n > 1)
                    expected = (expected + (forward ? 1 : n - 1)) % n;
                const int shown = CentreId(), dot = Dot();
                table << " " << shown << "/" << dot;
                EXPECT_EQ(shown, expected) << "move " << k;
                EXPECT_EQ(dot, expected) << "move " << k;
                // A single item is shown again after each move, so the check for repeats applies
                // only from two items up.
                if (n > 1) {
                    EXPECT_NE(shown, last) << "the same item twice in a row";
                }
                last = shown;
            }
            table << "\n";
        }
        // The old canvas has to go before the next round builds another one; the extra frame lets
        // the removal take place.
        Engine::GameObject::Destroy(&box->GetGameObject());
        h.RunFrames(1);
    }
    std::cout << table.str();
}

TEST_F(SlideBoxTest, DragsPastTheThresholdMoveShortOnesAndDragsDuringASlideDoNot) {
    Build(std::make_shared<CountedBox>());
    auto* touch = box->_touch.Get();
    // Taken from the component and not written as a number, so the drags below stay just short of
    // the threshold or well past it if it changes.
    const float threshold = touch->DragDistThreshold();
    Drag(-(threshold - 2.0f));
    EXPECT_EQ(model->Index().Value(), 0) << "short of the threshold";
    Drag(-(threshold + 60.0f));
    EXPECT_EQ(model->Index().Value(), 1) << "left: next";
    // Without this wait the next drag would fall into the running slide and be ignored.
    h.RunSeconds(0.4);
    Drag(threshold + 60.0f);
    EXPECT_EQ(model->Index().Value(), 0) << "right: previous";
    h.RunSeconds(0.4);

    model->GoNext(); // a slide is running now
    ASSERT_FALSE(box->CanSlide());
    Drag(-(threshold + 60.0f));
    // The index is 1 from GoNext alone; a drag that counted would have made it 2.
    EXPECT_EQ(model->Index().Value(), 1) << "ignored while sliding";
    h.RunSeconds(0.4);
    EXPECT_TRUE(box->CanSlide());
    EXPECT_EQ(CentreId(), 1);
}

TEST_F(SlideBoxTest, ButtonsMoveTheRowAndAreHiddenForASingleItem) {
    Build(std::make_shared<CountedBox>());
    // Each tap lets 0.4 seconds pass, so one slide is over before the next button is pressed.
    Tap(next);
    EXPECT_EQ(model->Index().Value(), 1);
    Tap(prev);
    Tap(prev);
    // Two steps back from 1 pass 0 and wrap to the last of the seven items.
    EXPECT_EQ(model->Index().Value(), 6);
    EXPECT_EQ(CentreId(), 6);
    EXPECT_EQ(Dot(), 6);

    std::vector<int> picked;
    auto sub = model->OnSelect().Subscribe([&](const DemoBoxData& d) { picked.push_back(d.Id()); });
    // With seven items each Id is on exactly one card, so this presses one button only, that of
    // the centred card.
    for (auto& ref : box->Contents())
        if (ref.Get()->Data().Id() == 6)
            Tap(ref.Get()->_btn);
    EXPECT_EQ(picked, std::vector<int>{6});
    sub.Dispose();
    Engine::GameObject::Destroy(&box->GetGameObject());
    h.RunFrames(1);

    auto single = std::make_shared<CountedBox>();
    single->Count = 1;
    Build(single);
    // There is nowhere to move with one item, so both buttons are off, and a drag must leave the
    // card in the centre as well.
    EXPECT_FALSE(prev.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(next.Get()->GetGameObject().ActiveSelf());
    Drag(-200.0f);
    EXPECT_EQ(CentreId(), 0);
}

TEST_F(SlideBoxTest, AutoSlideMovesEveryIntervalAndStopsWhenTheCarouselGoes) {
    auto m = std::make_shared<CountedBox>();
    m->Auto = true;
    m->Interval = 1.0f;
    Build(m);
    // Slightly more than one interval, so exactly one automatic move is due.
    h.RunSeconds(1.1);
    EXPECT_EQ(model->Index().Value(), 1);
    h.RunSeconds(1.0); // restarted from inside its own callback
    EXPECT_EQ(model->Index().Value(), 2);
    model->GoNext(); // a manual move restarts the wait
    // Shorter than the interval of one second, so the index shows the manual move and no automatic
    // one on top of it.
    h.RunSeconds(0.6);
    EXPECT_EQ(model->Index().Value(), 3);
    EXPECT_TRUE(model->IsAutoSliding());

    Engine::GameObject::Destroy(&box->GetGameObject());
    h.RunFrames(1);
    // The test still holds the model, so the timer has to stop because the carousel is destroyed,
    // not because the model is. Three more intervals then change nothing.
    EXPECT_FALSE(model->IsAutoSliding());
    h.RunSeconds(3.0);
    EXPECT_EQ(model->Index().Value(), 3);
}

TEST_F(SlideBoxTest, ASecondLoadRebuildsTheCardsAndDotsToMatch) {
    Build(std::make_shared<CountedBox>());
    // Card 5 does not exist after the next load, so the view has to follow the index that the
    // model corrects.
    model->SetIndex(5, true);
    model->Count = 4;
    model->Load();
    h.RunFrames(2);
    EXPECT_EQ(box->Contents().size(), 4u);
    EXPECT_EQ(dots->Indicators().size(), 4u);
    // The expected card is read through the model, so the check holds whichever valid index the
    // load settles on.
    EXPECT_EQ(CentreId(), model->Contents[static_cast<size_t>(model->Index().Value())].Id());
    EXPECT_EQ(Dot(), model->DataIndex().Value());
    model->GoNext();
    h.RunSeconds(0.4);
    // Ids run from 0 without gaps or repeats, so the centred Id and the dot's number must be
    // equal.
    EXPECT_EQ(CentreId(), Dot());

    model->Count = 0;
    model->Load();
    h.RunFrames(2);
    // An empty load has to clear away the cards and dots of the previous one, and hide the button
    // as for a single item.
    EXPECT_TRUE(box->Contents().empty());
    EXPECT_TRUE(dots->Indicators().empty());
    EXPECT_FALSE(next.Get()->GetGameObject().ActiveSelf());
}

} // namespace
