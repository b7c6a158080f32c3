/*
 * Turns presses and the interactable switch into a tint on the target graphic. Each state change
 * calls ApplyTint at once, and LateUpdate repeats it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::Awake() {
    // A target set before Awake wins, even a null one.
    if (!_targetSet)
        _target = RefOf(GetComponent<Graphic>());
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = RefOf(graphic);
    _targetSet = true;
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A press in progress ends here, so switching back on does not show it as pressed.
    if (!interactable)
        _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
} // canvas groups above may have changed

void Selectable::ApplyTint() {
    Graphic* g = _target.Get();
    if (!g || !TintTarget)
        return;
    // Disabled is tested first and hides a press.
    Color c = !IsInteractable() ? Colors.Disabled : _pressed ? Colors.Pressed : Colors.Normal;
    g->SetTint(c * Colors.ColorMultiplier);
}

} // namespace Engine
