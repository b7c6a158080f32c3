#pragma once

#include "engine/core/Component.h"

namespace Shared::MVVM {

// A plain view component with show and hide hooks.
class View : public Engine::Component {
public:
    virtual void Show() {}
    virtual void Hide() {}
};

} // namespace Shared::MVVM
