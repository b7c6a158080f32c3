#pragma once

#include <string>

#include "outgame/gift_box/PresentBoxType.h"

namespace Kel::GiftBox {

// Sprite names of a box type inside the gift box atlas ("giftbox_gold_close"); any value other than Blue and
// Gold is pink.
struct GiftBoxUtil {
    static std::string GetBaseName(PresentBoxType type);
    static std::string GetOpenTopName(PresentBoxType type) { return GetBaseName(type) + "_open_top"; }
    static std::string GetOpenBtmName(PresentBoxType type) { return GetBaseName(type) + "_open_btm"; }
    static std::string GetCloseName(PresentBoxType type) { return GetBaseName(type) + "_close"; }
};

} // namespace Kel::GiftBox
