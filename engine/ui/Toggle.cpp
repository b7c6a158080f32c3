/*
 * Switches toggles on and off and keeps a group down to one that is on. A change made through Set
 * may be refused by the group; otherwise the value is stored, the check graphic follows, the group
 * turns the other toggles off and only then does the toggle report its own change, so listeners
 * hear the offs before the on. The group writes _isOn of its toggles directly instead of calling
 * Set, so its keep-one-on rule cannot stop a handover.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = RefOf(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get())
        old->UnregisterToggle(this);
    _group = RefOf(group);
    if (group) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: if A was on in the group and B joins already on, A
        // goes off and reports it.
        if (_isOn)
            group->NotifyToggleOn(this);
    }
}

void Toggle::Start() {
    if (auto* g = _group.Get())
        g->EnsureValidState();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = _group.Get())
        g->UnregisterToggle(this);
}

void Toggle::ShowGraphic() {
    if (auto* g = _graphic.Get())
        g->SetEnabled(_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn)
        return;
    ToggleGroup* group = _group.Get();
    if (!on && group && !group->AllowSwitchOff && _isOn) {
        // The one that is on stays on unless another takes over.
        bool another = false;
        for (auto* t : group->ActiveToggles())
            another |= t != this;
        if (!another)
            return;
    }
    // Stored before the group and listeners run, so code they call reads the new value and a
    // repeated Set stops at the equality check.
    _isOn = on;
    ShowGraphic();
    if (on && group)
        group->NotifyToggleOn(this, notify);
    if (notify)
        OnValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

// Listeners called during a loop may register or unregister toggles, so the loops that notify walk
// this copy and test each reference again.
std::vector<WeakRef<Toggle>> ToggleGroup::Live() const {
    std::vector<WeakRef<Toggle>> out;
    for (auto& t : _toggles)
        if (t)
            out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    auto ref = RefOf(toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end())
        _toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    _toggles.erase(std::remove_if(_toggles.begin(), _toggles.end(),
                                  [&](const WeakRef<Toggle>& t) { return !t || t.Get() == toggle; }),
                   _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (auto& ref : Live()) {
        Toggle* t = ref.Get();
        if (t && t != toggle && t->IsOn()) {
            t->_isOn = false;
            t->ShowGraphic();
            if (notify)
                t->OnValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : _toggles)
        if (Toggle* t = ref.Get(); t && t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (auto& ref : Live()) {
        Toggle* t = ref.Get();
        if (t && t->IsOn()) {
            t->_isOn = false;
            t->ShowGraphic();
            if (notify)
                t->OnValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    // Starts at 1 to spare the first in registration order: with A and C on, C goes off. With none
    // on, nothing is turned on.
    for (size_t i = 1; i < on.size(); ++i) {
        on[i]->_isOn = false;
        on[i]->ShowGraphic();
        on[i]->OnValueChanged.Invoke(false);
    }
}

} // namespace Engine
