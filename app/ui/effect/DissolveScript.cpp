/*
 * Runs a timed fade of a shader value over the renderers found at Start. LaunchDissolve resets the
 * clock and raises `action`; Step then writes the value each frame until the time is up.
 */
#include "app/ui/effect/DissolveScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Shared::UI {

void DissolveScript::Start() {
    std::vector<Engine::MeshRenderer*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    // Entries put into `mesh` before Start are discarded.
    mesh.clear();
    for (auto* r : found)
        mesh.push_back(Engine::RefOf(r));
    particles = Engine::RefOf(GetComponentInChildren<Engine::ParticleSystem>(true));
}

void DissolveScript::LaunchDissolve() {
    action = true;
    time = 0.0f;
    if (auto* p = particles.Get())
        p->Play();
}

void DissolveScript::Update() {
    Step(Engine::Time::Delta());
}

void DissolveScript::Step(float deltaSeconds) {
    time += deltaSeconds;
    if (!action)
        return;
    // A delay of zero or less jumps to the end value in one step. With delay 2 and time 0.5, f is
    // 0.25.
    const float f = delay > 0.0f ? std::clamp(time / delay, 0.0f, 1.0f) : 1.0f;
    const float value = startDissolveValue + f * (endDissolveValue - startDissolveValue);
    matGrp.clear();
    for (auto& ref : mesh)
        if (auto* r = ref.Get()) {
            r->GetMaterial().SetFloat("_Dissolve", value);
            matGrp.push_back(r->SharedMaterial());
        }
    // Checked after the write, so the last step still applies the end value.
    if (time >= delay)
        action = false;
}

} // namespace Shared::UI
