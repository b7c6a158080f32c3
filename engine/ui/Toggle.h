#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (in a group that does not allow all off, a click on the one that is
// on does nothing). Graphic (the check mark) is shown while on. OnValueChanged fires on every change.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    WeakRef<Graphic> _graphic;
    WeakRef<ToggleGroup> _group;
};

} // namespace Engine
