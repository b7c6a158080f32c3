#pragma once

#include "engine/core/Event.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A press-and-release on the button, while it is interactable, fires OnClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    // The clicks as a stream; a subscription ends by its handle or when the button goes.
    Rx::Observable<Unit> OnClickAsObservable();

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace Engine
