/*
 * Keeps fly-ins sorted on insertion, lowest priority value first.
 */
#include "outgame/item_effect/ItemAddEffectModel.h"

#include <algorithm>

namespace ProjectName::Common {

float ItemAddEffectModel::PriorityOf(ItemAddEffectType type) const {
    auto it = _effectPriority.find(type);
    return it == _effectPriority.end() ? 0.0f : it->second;
}

void ItemAddEffectModel::RegisterEffect(ItemAddEffectData effect) {
    _effects.push_back(std::move(effect));
    // The stable sort keeps registration order among equal priorities; a type without an entry
    // counts as 0.
    std::stable_sort(_effects.begin(), _effects.end(), [this](const auto& a, const auto& b) {
        return PriorityOf(a.Type) < PriorityOf(b.Type);
    });
}

} // namespace ProjectName::Common
