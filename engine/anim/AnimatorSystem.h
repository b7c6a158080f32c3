#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/System.h"

namespace Engine {

class Animator;

// Advances every awake animator once per frame in PreLateUpdate, after the components' Update, in the order
// they woke. Animators that wake during the pass start at the next frame.
class AnimatorSystem : public System {
public:
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    std::size_t Count() const;

    void PreLateUpdate() override;

private:
    std::vector<Animator*> _animators; // null where one left during a pass, until the pass ends
    bool _updating = false;
    bool _holes = false;
};

} // namespace Engine
