#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Shared::UI {

// Drives the "_Dissolve" value of the materials below it from a start to an end value over `delay`
// seconds once launched, and plays the first particle system below it with the launch.
class DissolveScript : public Engine::Component {
public:
    std::vector<Engine::WeakRef<Engine::MeshRenderer>> mesh;
    Engine::WeakRef<Engine::ParticleSystem> particles;
    std::vector<std::shared_ptr<Engine::Material>> matGrp;
    float time = 0.0f;
    float startDissolveValue = 0.0f;
    float endDissolveValue = 1.0f;
    // The dissolve's duration in seconds.
    float delay = 1.0f;
    bool action = false;

    void LaunchDissolve();
    // One frame's step (Update calls it with the frame time).
    void Step(float deltaSeconds);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Shared::UI
