/*
 * Simulates particles on game time and draws them as camera-facing quads. Play resets the run and
 * spawns the burst; Update then moves and expires particles before it emits new ones, so a new
 * particle is first drawn at age zero. Play, Emit and Update all add particles through Spawn,
 * which applies the cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FrameGeometry.h"

namespace Engine {

void ParticleSystem::Awake() {
    if (PlayOnAwake)
        Play();
}

// Particles still in flight from an earlier run are kept.
void ParticleSystem::Play() {
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emitDebt = 0.0f;
    Spawn(Burst);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitting = false;
    if (clear)
        _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Seeding waits for the first spawn so that a Seed set after construction counts; later
    // changes to it have no effect.
    if (!_seeded) {
        _rng.seed(Seed);
        _seeded = true;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const glm::vec3 origin = GetTransform().Position();
    // Particles beyond MaxParticles are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        // A uniform direction on the sphere.
        float z = unit(_rng) * 2.0f - 1.0f;
        float a = unit(_rng) * glm::two_pi<float>();
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        glm::vec3 dir{r * std::cos(a), z, r * std::sin(a)};
        _particles.push_back(
            {origin + dir * ShapeRadius * unit(_rng), dir * StartSpeed, 0.0f, StartLifetime, StartSize});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::Delta();
    for (auto& p : _particles) {
        p.Age += dt;
        p.Velocity.y -= Gravity * dt;
        p.Position += p.Velocity * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.Age >= p.Lifetime; }),
                     _particles.end());
    // Comes after the movement above, so particles in flight finish their lives after Stop.
    if (!_playing)
        return;
    _time += dt;
    if (_emitting && RateOverTime > 0.0f) {
        _emitDebt += RateOverTime * dt;
        // Carries the fraction over: at 10 a second and 0.25 s frames, 2.5 spawns 2, and the 0.5
        // left makes 3 next time.
        int n = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(n);
        Spawn(n);
    }
    if (_time >= Duration) {
        if (Looping) {
            // Keeps the overshoot, so 1.1 s into a 1 s run becomes 0.1; the lower bound avoids a
            // modulo by zero.
            _time = std::fmod(_time, std::max(Duration, 1e-3f));
            Spawn(Burst);
        } else {
            _emitting = false;
            // The run counts as playing until its last particle has died.
            if (_particles.empty())
                _playing = false;
        }
    }
}

void ParticleSystem::EmitGeometry(FrameGeometry& frame) {
    const Color tint = DrawMaterial().MainColor();
    const glm::vec3 right = frame.View().Right, up = frame.View().Up;
    for (const auto& p : _particles) {
        // Fraction of life spent: age 0.15 of 0.6 gives 0.25, so the default colours draw at alpha
        // 0.75 before the tint.
        float k = p.Lifetime > 0.0f ? std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f) : 1.0f;
        Color c = (StartColor + (EndColor - StartColor) * k) * tint;
        glm::vec3 r = right * (p.Size * 0.5f), u = up * (p.Size * 0.5f);
        frame.AddQuad(p.Position - r - u, p.Position - r + u, p.Position + r + u, p.Position + r - u, c);
    }
}

} // namespace Engine
