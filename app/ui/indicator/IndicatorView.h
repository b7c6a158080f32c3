#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace Shared::UI::Indicator {

class IndicatorCellView;

// A row of page dots made from a dot template under a root.
class IndicatorView : public Engine::Component {
public:
    Engine::WeakRef<Engine::GameObject> _root;
    // Resource path of the dot template (its root carries an IndicatorCellView).
    std::string _dotTemplate;

    // Makes count dots under the root and tracks them (dots of an earlier Init stay but are not tracked);
    // nothing without a root.
    void Init(int count);
    // The dot at index on, every other off (all off for an index outside the dots).
    void ChangeCell(int index);
    const std::vector<Engine::WeakRef<IndicatorCellView>>& Indicators() const { return _indicators; }

private:
    std::vector<Engine::WeakRef<IndicatorCellView>> _indicators;
};

} // namespace Shared::UI::Indicator
