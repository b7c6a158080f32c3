#include "engine/anim/AnimatorSystem.h"
#include "engine/async/Dispatcher.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/RxFrameSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebSystem.h"

namespace Engine {

// The one place that says in which order the engine's systems run. Every phase of a frame (System.h) walks
// this list and calls the systems that take part in it, so input is begun before UI events read it, posted
// answers and scripts run before tweens sample the frame's values, and rendering comes last. A system is
// still made on first use, but it always runs in its own place here, whatever was asked for first.
// Caches with no per-frame work (sprites, fonts, materials, the UI's drawing state) have no place here.
void Runtime::ReserveFrameOrder() {
    // input
    ReserveSlot<InputSystem>("InputSystem");
    // UI events
    ReserveSlot<EventSystem>("EventSystem");
    // scripts: answers of the device services and the web, step sequences, tasks, frame timers, sound
    ReserveSlot<Dispatcher>("Dispatcher");
    ReserveSlot<WebSystem>("WebSystem");
    ReserveSlot<RoutineRunner>("RoutineRunner");
    ReserveSlot<TaskScheduler>("TaskScheduler");
    ReserveSlot<Rx::RxFrameSystem>("RxFrameSystem");
    ReserveSlot<AudioSystem>("AudioSystem");
    // tweens and animators
    ReserveSlot<AnimatorSystem>("AnimatorSystem");
    ReserveSlot<TweenManager>("TweenManager");
    // physics
    ReserveSlot<PhysicsSystem>("PhysicsSystem");
    // rendering
    ReserveSlot<RenderSystem>("RenderSystem");
}

} // namespace Engine
