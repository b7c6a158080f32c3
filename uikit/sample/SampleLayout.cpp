/*
 * Builds the frame the sample scenes start from: a canvas with a plain background, a title bar
 * with a back button, and a hidden banner strip. Make returns the pieces in a Screen; scene
 * builders put their content under its Canvas and pass Back and BannerArea on to their view-model.
 * MakeButton serves both Make and those builders.
 */
#include "uikit/sample/SampleLayout.h"

#include <algorithm>

#include "app/button/BaseButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace UISample {

SampleLayout::Screen SampleLayout::Make(const std::string& title) {
    Screen screen;
    auto* canvas = Engine::UiFactory::CreateCanvas("Canvas", 0, {Width, Height});
    screen.Root = canvas;
    screen.Canvas = &canvas->GetTransform();
    auto* bg = Engine::UiFactory::CreateBlocker("Background", screen.Canvas);
    bg->SetColor(Paper);

    // Positions count from the canvas centre: 960 - 85 = 875 is the bar's middle, so its top edge
    // meets the canvas top at 960.
    const float headerY = Height / 2 - HeaderHeight / 2;
    Engine::UiFactory::CreateImage("Header", screen.Canvas, {Width, HeaderHeight}, Ink, {0.0f, headerY});
    auto* text = Engine::UiFactory::CreateText("Title", screen.Canvas, title, 60.0f, {620.0f, 100.0f},
                                               Engine::Colors::White);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->GetRectTransform()->SetAnchoredPosition({60.0f, headerY});
    screen.Back = MakeButton("BackBtn", screen.Canvas, "Back", {200.0f, 110.0f},
                             {-Width / 2 + 130.0f, headerY}, Accent);

    // The strip's middle is -960 + 80 = -880, so it covers -960 to -800; content that should stay
    // clear of it ends above -800.
    auto* banner =
        Engine::UiFactory::CreateImage("BannerArea", screen.Canvas, {Width, BannerHeight},
                                       {0.35f, 0.35f, 0.38f, 1.0f}, {0.0f, -Height / 2 + BannerHeight / 2});
    auto* bannerText = Engine::UiFactory::CreateText("Text", &banner->GetTransform(), "Banner area", 48.0f,
                                                     {600.0f, 80.0f}, Engine::Colors::White);
    bannerText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    banner->GetGameObject().SetActive(false);
    screen.BannerArea = Engine::RefOf(&banner->GetGameObject());
    return screen;
}

Engine::WeakRef<BaseButton> SampleLayout::MakeButton(const std::string& name, Engine::Transform* parent,
                                                     const std::string& label, const glm::vec2& size,
                                                     const glm::vec2& position, const Engine::Color& color) {
    auto* button =
        Engine::UiFactory::CreateButton(name, parent, label, size, color, Engine::Colors::White, position);
    auto& go = button->GetGameObject();
    auto* base = go.AddComponent<BaseButton>();
    // Takes the label from the button's first child, so this depends on CreateButton putting the
    // text there.
    base->_text =
        Engine::RefOf(go.GetTransform().Children().front()->GetGameObject().GetComponent<Engine::Text>());
    // The font follows the button's height up to a cap: 110 high gives 49.5, while 130 would give
    // 58.5 and is held at 56.
    if (auto* t = base->Text())
        t->SetFontSize(std::min(size.y * 0.45f, 56.0f));
    return Engine::RefOf(base);
}

} // namespace UISample
