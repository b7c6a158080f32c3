#pragma once

namespace Shared::UI::SlideBox {

// One slide of the carousel: the slot index, the pages it went from and to, and whether it was forced.
struct SlideEvent {
    int Index = 0;
    int From = 0;
    int To = 0;
    bool IsForce = false;

    SlideEvent() = default;
    SlideEvent(int index, int from, int to, bool isForce)
        : Index(index), From(from), To(to), IsForce(isForce) {}
};

} // namespace Shared::UI::SlideBox
