#pragma once

#include <functional>

#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "outgame/item_effect/ItemAddEffectType.h"

namespace ProjectName::Common {

// One queued fly-in: what flies, the icon it flies into, and what runs once every item has arrived.
struct ItemAddEffectData {
    ItemAddEffectData(ItemAddEffectType type, Engine::WeakRef<Engine::RectTransform> destIconRect,
                      std::function<void()> onComplete)
        : Type(type), DestIconRect(std::move(destIconRect)), OnComplete(std::move(onComplete)) {}

    ItemAddEffectType Type;
    Engine::WeakRef<Engine::RectTransform> DestIconRect;
    std::function<void()> OnComplete;
};

} // namespace ProjectName::Common
