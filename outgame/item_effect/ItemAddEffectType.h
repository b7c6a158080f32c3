/*
 * Names what flies, which selects the effect template and sounds.
 */
#pragma once

namespace ProjectName::Common {

enum class ItemAddEffectType { Coin = 0, Heart = 1 };

} // namespace ProjectName::Common
