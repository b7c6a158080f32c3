/*
 * Builds the reward thumbnail as a picture with a count below it and registers it as a template.
 * The build function also fills the view's references, through which ItemThumbView later sets the
 * sprite, text and scale.
 */
#include "outgame/item_view/ItemViewTemplates.h"

#include "app/settings/TemplatePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/item_view/ItemThumbView.h"

namespace {

// Taking positions as centres, the picture covers y from -34 to 70 and the count from -74 to -30,
// so both fit the 150 high root.
void BuildThumb(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({120.0f, 150.0f});
    auto* image = Engine::UiFactory::CreateImage("Thumb", &root.GetTransform(), {104.0f, 104.0f},
                                                 Engine::Colors::White, {0.0f, 18.0f});
    image->RaycastTarget = false;
    auto* count = Engine::UiFactory::CreateText("Count", &root.GetTransform(), "", 32.0f, {120.0f, 44.0f},
                                                Engine::Colors::White);
    count->SetAlignment(Engine::TextAnchor::MiddleCenter);
    count->GetRectTransform()->SetAnchoredPosition({0.0f, -52.0f});
    count->RaycastTarget = false;
    auto* view = root.AddComponent<ItemThumbView>();
    // Root() returns this rect, which owners use to place the whole thumbnail.
    view->_rt = Engine::RefOf(rect);
    view->_img = Engine::RefOf(image);
    view->_countText = Engine::RefOf(count);
}

} // namespace

void ItemViewTemplates::Register(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(ProjectName::Common::TemplatePath::RewardThumb, BuildThumb);
}
