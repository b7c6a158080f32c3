#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

// The tints a widget gives its target graphic in each state.
struct ColorBlock {
    Color Normal = Colors::White;
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1.0f;
};

// Base of widgets that take presses (buttons, toggles, input fields): an interactable switch that canvas
// groups above can also turn off, and colour tinting of a target graphic (the graphic on its own object
// unless set) by state: normal, pressed, disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own switch and every canvas group above allow it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    ColorBlock Colors;
    bool TintTarget = true;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyTint();

private:
    WeakRef<Graphic> _target;
    bool _targetSet = false;
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
