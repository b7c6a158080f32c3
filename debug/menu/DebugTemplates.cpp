/*
 * Builds in code the object trees that the debug lists and their rows are instantiated from.
 * Register ties each template path to a build function; that function sizes the root object, adds
 * the view or row component and stores references to the created widgets in the component's public
 * fields. The row builders share RowBase and then add a title and their own widgets. No page
 * callback is attached here: ListView::Start and the rows' Init do that later through the stored
 * references.
 */
#include "debug/menu/DebugTemplates.h"

#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/menu/Menu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace DebugMenu {

namespace {

using Engine::UiFactory;

// The list's scroll view takes its width from x, so widening a row widens the list, but the child
// sizes and offsets in the builders are fixed numbers and must be adjusted by hand.
const glm::vec2 RowSize{500.0f, 56.0f};
const Engine::Color Panel{0.08f, 0.08f, 0.12f, 1.0f}; // opaque: a page list covers the menu under it
const Engine::Color RowColor{0.22f, 0.24f, 0.32f, 1.0f};
const Engine::Color FieldColor{0.95f, 0.95f, 0.95f, 1.0f};
const Engine::Color Accent{0.35f, 0.75f, 0.4f, 1.0f};

// Reuses a RectTransform the root already has and adds one only when it is missing, so callers
// need not know how the root was made.
Engine::RectTransform* Rect(Engine::GameObject& root, const glm::vec2& size) {
    auto* rect = root.GetComponent<Engine::RectTransform>();
    if (!rect)
        rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The text starts empty because a template knows no title; Item::SetTitle fills it, and its
// colour, through the row's _title.
Engine::Text* RowTitle(Engine::GameObject& root, const glm::vec2& size, const glm::vec2& at) {
    auto* text = UiFactory::CreateText("Title", &root.GetTransform(), "", 20.0f, size, Engine::Colors::White);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    text->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
    return text;
}

// Background image and button over the whole row.
Engine::Button* RowButton(Engine::GameObject& root) {
    root.AddComponent<Engine::Image>()->SetColor(RowColor);
    return root.AddComponent<Engine::Button>();
}

// The background image's object carries the InputField and the text is its child, 140 wide inside
// 150 so that the typed text keeps a margin. The caller must store the returned field in the row,
// which reads it on each press.
Engine::InputField* Field(Engine::GameObject& root, const glm::vec2& at) {
    auto* back = UiFactory::CreateImage("Input", &root.GetTransform(), {150.0f, 44.0f}, FieldColor, at);
    auto* field = back->GetGameObject().AddComponent<Engine::InputField>();
    auto* text = UiFactory::CreateText("Text", &back->GetTransform(), "", 20.0f, {140.0f, 44.0f});
    field->SetTextComponent(text);
    return field;
}

void BuildList(Engine::GameObject& root) {
    auto* rect = Rect(root, {0.0f, 0.0f});
    rect->StretchToParent();
    root.AddComponent<Engine::Image>()->SetColor(Panel);
    auto* view = root.AddComponent<ListView>();
    auto* close = UiFactory::CreateButton("CloseButton", &root.GetTransform(), "×", {64.0f, 64.0f},
                                          {0.8f, 0.25f, 0.25f, 1.0f}, Engine::Colors::White);
    auto* closeRect = close->GetComponent<Engine::RectTransform>();
    // Both anchors sit in the parent's top right corner, so the negative offset keeps the button
    // inside the list whatever the screen size.
    closeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->SetAnchoredPosition({-44.0f, -60.0f});
    auto* scroll = UiFactory::CreateScrollView("Scroll", &root.GetTransform(), {RowSize.x, 820.0f}, 6.0f);
    scroll->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -50.0f});
    // ListView reaches its parts only through these two references: without _scroll the rows would
    // land directly under the list object, and without _closeBtn nothing would close the list from
    // its own button.
    view->_scroll = Engine::RefOf(scroll);
    view->_closeBtn = Engine::RefOf(close);
}

// T must be Item or derive from it, since _btn is declared there. It must also be the type
// ListView::Make asks for under the same path.
template <typename T> T* RowBase(Engine::GameObject& root) {
    Rect(root, RowSize);
    auto* item = root.AddComponent<T>();
    item->_btn = Engine::RefOf(RowButton(root));
    return item;
}

void BuildItem(Engine::GameObject& root) {
    auto* item = RowBase<Item>(root);
    item->_title = Engine::RefOf(RowTitle(root, {480.0f, RowSize.y}, {0.0f, 0.0f}));
}

void BuildToggle(Engine::GameObject& root) {
    auto* item = RowBase<ToggleItem>(root);
    item->_title = Engine::RefOf(RowTitle(root, {400.0f, RowSize.y}, {-40.0f, 0.0f}));
    auto* box =
        UiFactory::CreateImage("Toggle", &root.GetTransform(), {40.0f, 40.0f}, FieldColor, {220.0f, 0.0f});
    // The check mark is a child of the box and is handed to the Toggle as its check graphic; the
    // row's large button flips the same Toggle.
    auto* check = UiFactory::CreateImage("Check", &box->GetTransform(), {28.0f, 28.0f}, Accent);
    auto* toggle = box->GetGameObject().AddComponent<Engine::Toggle>();
    toggle->SetCheckGraphic(check);
    item->_toggle = Engine::RefOf(toggle);
}

void BuildInput(Engine::GameObject& root) {
    auto* item = RowBase<InputFieldItem>(root);
    item->_title = Engine::RefOf(RowTitle(root, {320.0f, RowSize.y}, {-85.0f, 0.0f}));
    item->_input = Engine::RefOf(Field(root, {165.0f, 0.0f}));
}

// Same layout as the number row; only the component differs, and with it whether the text is
// parsed or passed on as typed.
void BuildInputText(Engine::GameObject& root) {
    auto* item = RowBase<InputTextFieldItem>(root);
    item->_title = Engine::RefOf(RowTitle(root, {320.0f, RowSize.y}, {-85.0f, 0.0f}));
    item->_input = Engine::RefOf(Field(root, {165.0f, 0.0f}));
}

// The two small buttons carry the actions. The row's own button from RowBase stays unbound,
// because ChangeValueItem::Init subscribes only plus and minus.
void BuildChangeValue(Engine::GameObject& root) {
    auto* item = RowBase<ChangeValueItem>(root);
    item->_title = Engine::RefOf(RowTitle(root, {320.0f, RowSize.y}, {-85.0f, 0.0f}));
    item->_minus = Engine::RefOf(UiFactory::CreateButton("Minus", &root.GetTransform(), "-", {56.0f, 44.0f},
                                                         FieldColor, Engine::Colors::Black, {130.0f, 0.0f}));
    item->_plus = Engine::RefOf(UiFactory::CreateButton("Plus", &root.GetTransform(), "+", {56.0f, 44.0f},
                                                        FieldColor, Engine::Colors::Black, {200.0f, 0.0f}));
}

} // namespace

// Must run before the first list is opened, as Menu::CreateList and ListView::Make look templates
// up by these same path constants.
void DebugTemplates::Register(Engine::Runtime& runtime) {
    auto& res = runtime.GetResources();
    res.RegisterTemplate(Menu::LIST_TEMPLATE_PATH, BuildList);
    res.RegisterTemplate(ListView::_itemTemplatePath, BuildItem);
    res.RegisterTemplate(ListView::_toggleTemplatePath, BuildToggle);
    res.RegisterTemplate(ListView::_inputTemplatePath, BuildInput);
    res.RegisterTemplate(ListView::_inputTextTemplatePath, BuildInputText);
    res.RegisterTemplate(ListView::_changeValueTemplatePath, BuildChangeValue);
}

} // namespace DebugMenu
