#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace Shared::UI {

// The busy overlay shown while a store request runs.
class Loading : public Engine::Component {
public:
    Engine::WeakRef<Engine::GameObject> _loading;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShow() const;

private:
    void SetShown(bool shown);
};

} // namespace Shared::UI
