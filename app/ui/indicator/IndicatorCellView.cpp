/*
 * Records the dot's state first, then swaps the sprite if the image still exists.
 */
#include "app/ui/indicator/IndicatorCellView.h"

#include "engine/ui/Image.h"

namespace Shared::UI::Indicator {

void IndicatorCellView::SetOn(bool isOn) {
    _isOn = isOn;
    if (auto* img = _img.Get())
        img->SetSprite(isOn ? _onImg : _offImg);
}

} // namespace Shared::UI::Indicator
