/*
 * Lists the present box colours that select the gift box sprites.
 */
#pragma once

namespace Kel::GiftBox {

enum class PresentBoxType { Pink = 0, Blue = 1, Gold = 2 };

} // namespace Kel::GiftBox
