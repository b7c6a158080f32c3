/*
 * Fires OnClick for a click while the button is enabled and interactable, and offers the same
 * event as a stream whose subscriptions are listeners on OnClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Invoke();
}

Rx::Observable<Unit> Button::OnClickAsObservable() {
    WeakRef<Button> self = RefOf(this);
    return Rx::Observable<Unit>::Create([self](const Rx::ObserverPtr<Unit>& observer) {
        Button* button = self.Get();
        if (!button)
            return Rx::Disposable();
        auto id = button->OnClick.AddListener([observer] { observer->OnNext(Unit{}); });
        // The button is held weakly because a subscription may be disposed after it has gone.
        return Rx::Disposable::Create([self, id] {
            if (Button* b = self.Get())
                b->OnClick.RemoveListener(id);
        });
    });
}

} // namespace Engine
