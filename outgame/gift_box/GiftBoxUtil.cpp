/*
 * Maps a box type to the sprite base name to which the header's getters append the part suffix.
 */
#include "outgame/gift_box/GiftBoxUtil.h"

namespace Kel::GiftBox {

std::string GiftBoxUtil::GetBaseName(PresentBoxType type) {
    switch (type) {
    case PresentBoxType::Blue:
        return "giftbox_blue";
    case PresentBoxType::Gold:
        return "giftbox_gold";
    default:
        return "giftbox_pink";
    }
}

} // namespace Kel::GiftBox
