#pragma once

#include <map>
#include <vector>

#include "app/mvvm/Model.h"
#include "outgame/item_effect/ItemAddEffectData.h"

namespace ProjectName::Common {

// The fly-in queue: registered effects, ordered by the priority of their type (none set: kept in order).
class ItemAddEffectModel : public Shared::MVVM::Model {
public:
    const std::vector<ItemAddEffectData>& Effects() const { return _effects; }
    void RegisterEffect(ItemAddEffectData effect);
    void ClearEffects() { _effects.clear(); }

private:
    float PriorityOf(ItemAddEffectType type) const;
    std::vector<ItemAddEffectData> _effects;
    std::map<ItemAddEffectType, float> _effectPriority;
};

} // namespace ProjectName::Common
