/*
 * Assembles simple screens from engine objects: a root canvas, then panels, labels and buttons
 * placed under a parent the caller passes in. Panels and labels get their object from MakeChild,
 * and a button is a panel with a Button component and a label inside. A screen starts with
 * MakeOverlayCanvas, keeps a weak reference to the root and ends with DestroyRoot.
 */
#include "sdk/screens/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Sdk::ScreenKit {

namespace {

// With a zero size delta and offset the rectangle is exactly the area between the anchors. Anchors
// {0.1, 0.36} and {0.9, 0.74} in a 1080 x 1920 parent give 864 x 729.6 units.
Engine::GameObject* MakeChild(Engine::GameObject* parent, const std::string& name, glm::vec2 anchorMin,
                              glm::vec2 anchorMax) {
    auto* go = Engine::GameObject::Create(name, &parent->GetTransform());
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

} // namespace

Engine::GameObject* MakeOverlayCanvas(const std::string& name, int sortingOrder) {
    auto* root = Engine::GameObject::Create(name);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->ReferenceResolution = {1080.0f, 1920.0f};
    scaler->MatchWidthOrHeight = 0.5f;
    // A scene change will not remove this root, so the screen that made it has to call
    // DestroyRoot.
    Engine::GameObject::DontDestroyOnLoad(root);
    return root;
}

void DestroyRoot(Engine::WeakRef<Engine::GameObject>& root) {
    // The weak reference yields null if the object has already gone. The reset runs either way, so
    // a second call does nothing.
    if (auto* go = root.Get())
        Engine::GameObject::Destroy(go);
    root.Reset();
}

Engine::Image* AddPanel(Engine::GameObject* parent, const std::string& name, const Engine::Color& color,
                        glm::vec2 anchorMin, glm::vec2 anchorMax) {
    auto* image = MakeChild(parent, name, anchorMin, anchorMax)->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                       float size, const Engine::Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       Engine::TextAnchor alignment) {
    auto* label = MakeChild(parent, name, anchorMin, anchorMax)->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->RaycastTarget = false; // taps go to what lies below
    return label;
}

Engine::Button* AddButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                          const Engine::Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          std::function<void()> onClick) {
    auto* image = AddPanel(parent, name, color, anchorMin, anchorMax);
    auto* go = &image->GetGameObject();
    auto* button = go->AddComponent<Engine::Button>();
    // The listener is added as it comes; a caller with an optional callback wraps it in its own
    // check, as SimulatedAdScreen does.
    button->OnClick.AddListener(std::move(onClick));
    // The label covers the whole button but takes no taps, so a press on the text still reaches
    // the button.
    AddLabel(go, "Label", label, 52.0f, Engine::Colors::White, {0, 0}, {1, 1});
    return button;
}

} // namespace Sdk::ScreenKit
