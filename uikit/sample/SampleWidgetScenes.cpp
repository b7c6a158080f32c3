/*
 * Builds the list, grid and slide box scenes and the templates their widgets are made from.
 * RegisterTemplates ties a name to a function that fills an empty root object, and the scene
 * builders hand the same name to their widget's view-model. Row heights, padding and spacing are
 * shared between the templates, the scrollers and the view height formulas, so they have to change
 * together. In each scene the widget's view-model sits on the canvas object beside the scene's own
 * view-model, which refers to it weakly.
 */
#include "app/button/BaseButton.h"
#include "app/gesture/KelLightningTouch.h"
#include "app/ui/indicator/IndicatorCellView.h"
#include "app/ui/indicator/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "uikit/list/RecyclingScroller.h"
#include "uikit/sample/GridScene.h"
#include "uikit/sample/ListScene.h"
#include "uikit/sample/SampleLayout.h"
#include "uikit/sample/SampleScenes.h"
#include "uikit/sample/SlideBoxScene.h"

namespace UISample {

namespace {

// These names are the link between RegisterTemplates and the scene builders; using the constants
// on both sides keeps the two from drifting apart.
const std::string ListCellTemplate = "UISample/ListCell";
const std::string GridRowTemplate = "UISample/GridRow";
const std::string DemoBoxCardTemplate = "UISample/DemoBoxCard";
const std::string DotTemplate = "UISample/IndicatorDot";

constexpr float ListRowHeight = 140.0f;
constexpr float GridRowHeight = 230.0f;
// BuildGridRow centres its cells for exactly four columns, so another count needs a new offset
// there as well.
constexpr int GridColumns = 4;
// Side cards clear the centre one; slots two away lie outside the clipped carousel.
constexpr float CardSlotDistance = 360.0f;

// A template's root as a UI rectangle of `size`.
Engine::RectTransform* RootRect(Engine::GameObject& root, const glm::vec2& size) {
    root.SetLayer(5);
    // Reuses a rectangle the root already has and adds one only when there is none.
    auto* rt = root.GetComponent<Engine::RectTransform>();
    if (!rt)
        rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// A clipped vertical scroll view whose rows a recycling scroller places.
Shared::UI::List::RecyclingScroller* MakeScroller(Engine::Transform* parent, const glm::vec2& size,
                                                  const glm::vec2& position) {
    auto* view = Engine::UiFactory::CreateImage("Scroller", parent, size, {1.0f, 1.0f, 1.0f, 0.6f}, position);
    auto& go = view->GetGameObject();
    // The mask clips rows to the view's rectangle, so rows scrolled past its edges don't draw over
    // the title bar or banner.
    go.AddComponent<Engine::RectMask2D>();
    auto* scroll = go.AddComponent<Engine::ScrollRect>();
    auto* content = Engine::UiFactory::CreateRect("Content", &go.GetTransform(), {0.0f, 0.0f});
    // Anchored to the full top edge with the pivot at the top, the content takes the view's width
    // and grows downwards, so a change of height leaves the first row where it is.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetContent(content);
    scroll->Horizontal = false;
    scroll->Vertical = true;
    auto* scroller = go.AddComponent<Shared::UI::List::RecyclingScroller>();
    scroller->_scrollRect = Engine::RefOf(scroll);
    // ListViewHeight and GridViewHeight below repeat this padding and spacing as plain 10s;
    // changing them here alone would leave a row cut at the start.
    scroller->PaddingTop = scroller->PaddingBottom = 10.0f;
    scroller->Spacing = 10.0f;
    return scroller;
}

// A pressable rectangle with a centred label, carrying the cell view T.
template <typename T>
T* MakeLabelledCell(Engine::GameObject& go, const Engine::Color& color, float fontSize,
                    const glm::vec2& textBox) {
    auto* img = go.AddComponent<Engine::Image>();
    img->SetColor(color);
    go.AddComponent<Engine::Button>();
    auto* base = go.AddComponent<BaseButton>();
    auto* text =
        Engine::UiFactory::CreateText("Text", &go.GetTransform(), "", fontSize, textBox, SampleLayout::Ink);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto* cell = go.AddComponent<T>();
    // T must have _btn and _text members of matching types. Here the cell view holds the label,
    // while the BaseButton's own _text is left unset.
    cell->_btn = Engine::RefOf(base);
    cell->_text = Engine::RefOf(text);
    return cell;
}

void BuildListCell(Engine::GameObject& root) {
    // The height is the same constant BuildList gives the list as _cellSize; the width is left at
    // 0 in the template.
    RootRect(root, {0.0f, ListRowHeight});
    MakeLabelledCell<SampleListCellView>(root, {0.86f, 0.91f, 0.99f, 1.0f}, 56.0f, {900.0f, 100.0f});
}

void BuildGridRow(Engine::GameObject& root) {
    RootRect(root, {0.0f, GridRowHeight});
    auto* row = root.AddComponent<SampleGridRowView>();
    // Cells 225 wide at a step of 245 leave gaps of 20.
    const float pitch = 245.0f;
    for (int i = 0; i < GridColumns; ++i) {
        // The middle of the indices 0 to 3 is 1.5, which centres the row: the cells land at
        // -367.5, -122.5, 122.5 and 367.5.
        auto* rt =
            Engine::UiFactory::CreateRect("Cell" + std::to_string(i), &root.GetTransform(), {225.0f, 210.0f},
                                          {pitch * (static_cast<float>(i) - 1.5f), 0.0f});
        auto* cell = MakeLabelledCell<SampleGridCellView>(rt->GetGameObject(), {0.99f, 0.88f, 0.72f, 1.0f},
                                                          46.0f, {215.0f, 90.0f});
        // Cells are stored from left to right, so an index in _cells is also the column.
        row->_cells.push_back(Engine::RefOf(cell));
    }
}

void BuildCard(Engine::GameObject& root) {
    auto* rt = RootRect(root, {380.0f, 560.0f});
    auto* img = root.AddComponent<Engine::Image>();
    // A template builder receives only its root, so the sprite library comes from the current
    // runtime; one must exist whenever a card is built.
    img->SetSprite(
        Engine::Runtime::Current().GetSystem<Engine::SpriteLibrary>().Load("Sprites/UISample/card.svg"));
    root.AddComponent<Engine::Button>();
    auto* base = root.AddComponent<BaseButton>();
    auto* text = Engine::UiFactory::CreateText("Text", &root.GetTransform(), "", 200.0f, {320.0f, 260.0f},
                                               SampleLayout::Ink);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Unlike the list and grid cells, a card keeps its label on the BaseButton, and the content
    // view gets the button alone.
    base->_text = Engine::RefOf(text);
    auto* card = root.AddComponent<DemoBoxContentView>();
    card->_rt = Engine::RefOf(rt);
    card->_btn = Engine::RefOf(base);
    // The distance between neighbouring slots, not the card's own width, which is 380.
    card->_size = CardSlotDistance;
}

void BuildDot(Engine::GameObject& root) {
    RootRect(root, {44.0f, 44.0f});
    auto* img = root.AddComponent<Engine::Image>();
    // Dots only display the position, so they are kept out of raycasts.
    img->RaycastTarget = false;
    auto* dot = root.AddComponent<Shared::UI::Indicator::IndicatorCellView>();
    auto& sprites = Engine::Runtime::Current().GetSystem<Engine::SpriteLibrary>();
    dot->_img = Engine::RefOf(img);
    dot->_onImg = sprites.Load("Sprites/UISample/dot_on.svg");
    dot->_offImg = sprites.Load("Sprites/UISample/dot_off.svg");
    // Must follow the two sprite assignments, so that the dot's first look can use them; it starts
    // as off.
    dot->SetOn(false);
}

} // namespace

void SampleScenes::RegisterTemplates(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    resources.RegisterTemplate(ListCellTemplate, BuildListCell);
    resources.RegisterTemplate(GridRowTemplate, BuildGridRow);
    resources.RegisterTemplate(DemoBoxCardTemplate, BuildCard);
    resources.RegisterTemplate(DotTemplate, BuildDot);
}

namespace {
// The scroll views between the title bar and the banner area, as high as a whole number of rows (with the
// top padding) so that no row shows cut at the start.
constexpr float ListViewHeight = 10.0f + 10 * (ListRowHeight + 10.0f);
// Six rows: 10 + 6 * (230 + 10) = 1450. By the same formula the list's ten rows give 10 + 10 * 150
// = 1510.
constexpr float GridViewHeight = 10.0f + 6 * (GridRowHeight + 10.0f);
// 20 below the title bar: 960 - 170 - 20 = 770.
constexpr float ContentTop = SampleLayout::Height / 2 - SampleLayout::HeaderHeight - 20.0f;
// Gives the centre of a view whose top edge is at ContentTop. The list's 1510 gives 770 - 755 =
// 15, so it reaches down to -740 and clears the banner strip, whose top is at -800.
constexpr glm::vec2 ViewAt(float height) {
    return {0.0f, ContentTop - height / 2};
}
} // namespace

void SampleScenes::BuildList(Engine::Scene&) {
    auto screen = SampleLayout::Make("List");
    auto* list = screen.Root->AddComponent<SampleListVM>();
    list->_scroller =
        Engine::RefOf(MakeScroller(screen.Canvas, {1040.0f, ListViewHeight}, ViewAt(ListViewHeight)));
    list->_cell = ListCellTemplate;
    // Must equal the template's height, since the scroller places rows by this size without the
    // template's own rectangle being consulted here.
    list->_cellSize = ListRowHeight;
    auto* vm = screen.Root->AddComponent<ListSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    vm->_sampleList = Engine::RefOf(list);
}

void SampleScenes::BuildGrid(Engine::Scene&) {
    auto screen = SampleLayout::Make("Grid");
    auto* grid = screen.Root->AddComponent<SampleGridVM>();
    grid->_scroller =
        Engine::RefOf(MakeScroller(screen.Canvas, {1040.0f, GridViewHeight}, ViewAt(GridViewHeight)));
    // The scroller's unit is a whole row of four cells, so both the template and _cellSize
    // describe the row, not a cell.
    grid->_row = GridRowTemplate;
    grid->_cellSize = GridRowHeight;
    auto* vm = screen.Root->AddComponent<GridSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    vm->_sampleGrid = Engine::RefOf(grid);
}

void SampleScenes::BuildSlideBox(Engine::Scene&) {
    auto screen = SampleLayout::Make("Slide box");
    auto* box = screen.Root->AddComponent<DemoBoxVM>();
    // The drag area: cards are children, and slots two away lie outside its clipped rectangle.
    auto* area = Engine::UiFactory::CreateImage("SlideBox", screen.Canvas, {1040.0f, 760.0f},
                                                {1.0f, 1.0f, 1.0f, 0.6f}, {0.0f, 180.0f});
    area->GetGameObject().AddComponent<Engine::RectMask2D>();
    // The touch component sits on the drag area itself, so the buttons and dots below are outside
    // the surface it is attached to.
    box->_touch = Engine::RefOf(area->GetGameObject().AddComponent<KelLightningTouch>());
    box->_contentRoot = Engine::RefOf(&area->GetGameObject());
    box->_contentTemplate = DemoBoxCardTemplate;
    // The area spans -200 to 560, so buttons centred at -330 and 140 high begin 60 below it; the
    // dots follow at -480.
    box->_prevBtn = SampleLayout::MakeButton("PrevBtn", screen.Canvas, "<", {200.0f, 140.0f},
                                             {-300.0f, -330.0f}, SampleLayout::Accent);
    box->_nextBtn = SampleLayout::MakeButton("NextBtn", screen.Canvas, ">", {200.0f, 140.0f},
                                             {300.0f, -330.0f}, SampleLayout::Accent);
    auto* dotsRoot = Engine::UiFactory::CreateRect("Dots", screen.Canvas, {600.0f, 60.0f}, {0.0f, -480.0f});
    // The layout group spaces the dots and keeps them centred, so no positions are set for them
    // here.
    auto* layout = dotsRoot->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->Spacing = 24.0f;
    layout->ChildAlignment = Engine::TextAnchor::MiddleCenter;
    auto* dots = dotsRoot->GetGameObject().AddComponent<Shared::UI::Indicator::IndicatorView>();
    // Dots are created under the object that carries the layout group; another root would leave
    // them without its arrangement.
    dots->_root = Engine::RefOf(&dotsRoot->GetGameObject());
    dots->_dotTemplate = DotTemplate;
    box->_indicator = Engine::RefOf(dots);
    auto* vm = screen.Root->AddComponent<SlideBoxSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    vm->_slideBox = Engine::RefOf(box);
}

} // namespace UISample
