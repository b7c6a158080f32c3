#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {

class Toggle;

// At most one of its toggles is on; unless AllowSwitchOff, once one is on one stays on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // A toggle of the group went on: turns the others off (they report the change).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With more than one on, keeps the first.
    void EnsureValidState();

private:
    std::vector<WeakRef<Toggle>> Live() const;
    std::vector<WeakRef<Toggle>> _toggles;
};

} // namespace Engine
