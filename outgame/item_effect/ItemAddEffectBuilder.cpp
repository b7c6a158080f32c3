/*
 * Builds the objects of the item fly-in from code instead of loaded prefabs. RegisterTemplates
 * files four build functions under their paths: two for the flying items and two for the effects
 * that launch them. An effect template keeps its item only as a path, and the view model that
 * Build creates likewise holds the two effect paths, so these strings are what ties the parts
 * together. The templates must be registered before the view model plays, because it gives up on
 * an effect whose path is unknown.
 */
#include "outgame/item_effect/ItemAddEffectBuilder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "outgame/item_effect/ItemAddEffect.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/item_effect/ShineEffect.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace ProjectName::Common {

namespace {

// A flying item: its sprite, turning like a coin in the air ("Loop").
void BuildItem(Engine::GameObject& root, const char* sprite, float size) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({size, size});
    auto* image = root.AddComponent<Engine::Image>();
    SvgSpriteLibrary::SetSprite(image, sprite);
    image->RaycastTarget = false;
    auto* anim = root.AddComponent<Engine::Animator>();
    anim->AddState("Loop", 0.6f, true);
    auto imageRef = Engine::RefOf(image);
    // Only the width changes, which looks like a turn about the vertical axis. For size 60, t = 0
    // gives 60, t = 0.5 gives 60 * 0.35 = 21 and t = 1 gives 60 again, so the loop has no jump.
    // The weak reference lets the sampler do nothing once the image is gone.
    anim->SetStateSampler("Loop", [imageRef, size](float t) {
        if (auto* img = imageRef.Get())
            if (auto* r = img->GetRectTransform())
                r->SetSizeDelta({size * (0.35f + 0.65f * std::fabs(std::cos(t * 3.14159f))), size});
    });
}

void BuildEffect(Engine::GameObject& root, const std::string& itemPath, bool heart) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->StretchToParent();
    auto* effect = root.AddComponent<ItemAddEffect>();
    effect->_itemTemplate = itemPath;
    effect->_coinCount = heart ? 5 : 10;
    effect->_curve = heart;
    auto* shineImage = SvgSpriteLibrary::CreateImage("Shine", &root.GetTransform(), "Sprites/Header/shine",
                                                     {110.0f, 110.0f});
    shineImage->RaycastTarget = false;
    auto* shine = shineImage->GetGameObject().AddComponent<ShineEffect>();
    // Stays off until a flash switches it on; ShineEffect turns it off again when the flash ends.
    shineImage->GetGameObject().SetActive(false);
    effect->_shineEffect = Engine::RefOf(shine);
}

} // namespace

ItemAddEffectVM* ItemAddEffectBuilder::Build(Engine::Transform* parent) {
    auto* rect = Engine::UiFactory::CreateRect("ItemAddEffect", parent, {0.0f, 0.0f});
    rect->StretchToParent();
    auto* vm = rect->GetGameObject().AddComponent<ItemAddEffectVM>();
    vm->_coinTemplate = CoinEffectPath;
    vm->_heartTemplate = HeartEffectPath;
    return vm;
}

void ItemAddEffectBuilder::RegisterTemplates(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    resources.RegisterTemplate(CoinItemPath,
                               [](Engine::GameObject& root) { BuildItem(root, "Sprites/Item/coin", 60.0f); });
    resources.RegisterTemplate(
        HeartItemPath, [](Engine::GameObject& root) { BuildItem(root, "Sprites/Header/heart", 60.0f); });
    resources.RegisterTemplate(CoinEffectPath,
                               [](Engine::GameObject& root) { BuildEffect(root, CoinItemPath, false); });
    resources.RegisterTemplate(HeartEffectPath,
                               [](Engine::GameObject& root) { BuildEffect(root, HeartItemPath, true); });
}

} // namespace ProjectName::Common
