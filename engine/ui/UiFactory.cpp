/*
 * Builds UI objects in code from small steps stacked on each other: a rect comes first, an image
 * or text is put on it, and buttons, blockers and scroll views are made from those. Apart from the
 * canvas, the pieces all start in CreateRect, which sets the layer, size and position. A call
 * makes a new object under the given parent and returns the component a caller is likely to go on
 * setting up, or the object itself for a canvas.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

GameObject* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, const glm::vec2& reference,
                                    float match, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->SetLayer(5);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SortingOrder = sortingOrder;
    // While enabled, the scaler decides the scale that UiSystem gives a root canvas, in place of
    // the canvas's own factor.
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->ReferenceResolution = reference;
    scaler->MatchWidthOrHeight = match;
    return go;
}

RectTransform* UiFactory::CreateRect(const std::string& name, Transform* parent, const glm::vec2& size,
                                     const glm::vec2& anchoredPosition) {
    auto* go = GameObject::Create(name, parent);
    go->SetLayer(5);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, const glm::vec2& size,
                              const Color& color, const glm::vec2& anchoredPosition) {
    auto* rt = CreateRect(name, parent, size, anchoredPosition);
    auto* image = rt->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, const glm::vec2& size, const Color& color) {
    auto* rt = CreateRect(name, parent, size);
    auto* t = rt->GetGameObject().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    // UiSystem::Raycast skips graphics without this flag, so a tap on a label reaches what lies
    // behind it, such as the image of its button.
    t->RaycastTarget = false;
    return t;
}

Text* UiFactory::CreateLabel(const std::string& name, Transform* parent, const std::string& text,
                             float fontSize, const glm::vec2& size, const glm::vec2& anchoredPosition,
                             const Color& color, TextAnchor anchor) {
    auto* t = CreateText(name, parent, text, fontSize, size, color);
    t->SetAlignment(anchor);
    // CreateText takes no position and leaves the rect at 0,0, so it is moved here.
    t->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
    return t;
}

Button* UiFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                const glm::vec2& size, const Color& background, const Color& labelColor,
                                const glm::vec2& anchoredPosition) {
    auto* image = CreateImage(name, parent, size, background, anchoredPosition);
    auto& go = image->GetGameObject();
    auto* button = go.AddComponent<Button>();
    // The font size follows the button's height: a button 100 units high gets a 45 unit label.
    auto* text = CreateText("Text", &go.GetTransform(), label, size.y * 0.45f, size, labelColor);
    text->GetRectTransform()->StretchToParent();
    text->SetAlignment(TextAnchor::MiddleCenter);
    return button;
}

Image* UiFactory::CreateBlocker(const std::string& name, Transform* parent) {
    // The zero size is only a start, as stretching sets the real extent. Being clear does not stop
    // hits, since UiSystem::Raycast looks at flags and areas and not at colour.
    auto* image = CreateImage(name, parent, {0.0f, 0.0f}, Colors::Clear);
    image->GetRectTransform()->StretchToParent();
    return image;
}

ScrollRect* UiFactory::CreateScrollView(const std::string& name, Transform* parent, const glm::vec2& size,
                                        float spacing) {
    // Raycasts find only graphics, so this clear image gives the gaps between the rows something
    // to hit.
    auto* view = CreateImage(name, parent, size, Colors::Clear);
    auto& go = view->GetGameObject();
    go.AddComponent<RectMask2D>();
    auto* scroll = go.AddComponent<ScrollRect>();
    auto* content = CreateRect("Content", &go.GetTransform(), {0.0f, 0.0f});
    // Both anchors sit on the top edge and span it from left to right. With a size delta of 0 the
    // content is as wide as the view, 300 units in a 300 unit view, while its height stays its
    // own. The pivot on the top edge makes it grow downwards.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->Spacing = spacing;
    layout->ChildControlWidth = true;
    layout->ChildForceExpandWidth = true;
    // Takes the height from the layout's preferred height, so rows added later lengthen the
    // content without code here.
    auto* fitter = content->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    // The content is as wide as the view, so there is nothing to scroll to sideways.
    scroll->Horizontal = false;
    scroll->Vertical = true;
    return scroll;
}

} // namespace Engine
