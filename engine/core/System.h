#pragma once

namespace Engine {

// A per-frame service of the engine (routines, tasks, tweens, input, web, audio, rendering). The runtime
// calls every system's hooks in the fixed frame order (FrameOrder.cpp) at fixed points of the frame:
// EarlyUpdate → components' Start and Update → Update → PreLateUpdate → components' LateUpdate →
// PostLateUpdate → end of frame (destruction, scene loads) → Render.
class System {
public:
    virtual ~System() = default;
    virtual void EarlyUpdate() {}
    virtual void Update() {}
    virtual void PreLateUpdate() {}
    virtual void PostLateUpdate() {}
    virtual void EndOfFrame() {}
    virtual void Render() {}
    // Called when the app is paused or resumed, before the components hear of it.
    virtual void OnPause(bool /*paused*/) {}
};

} // namespace Engine
