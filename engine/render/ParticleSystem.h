#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Particles as state first: Play starts a run of Duration seconds (again and again when Looping) that
// emits RateOverTime particles a second plus Burst at its start; Emit(n) adds n at once whether playing
// or not; each particle flies from the object's position in a random direction, falls with Gravity and
// fades to EndColor over its lifetime. Drawn as unlit camera-facing squares. Runs on game time.
class ParticleSystem : public Renderer {
public:
    float Duration = 1.0f;
    bool Looping = false;
    bool PlayOnAwake = false;
    float StartLifetime = 0.6f;
    float StartSpeed = 2.0f;
    float StartSize = 0.2f;
    Color StartColor = Colors::White;
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float RateOverTime = 0.0f;
    int Burst = 10;
    float Gravity = 0.0f; // world units / s², pulling along -y
    float ShapeRadius = 0.0f;
    int MaxParticles = 500;
    std::uint32_t Seed = 1;

    struct Particle {
        glm::vec3 Position;
        glm::vec3 Velocity;
        float Age;
        float Lifetime;
        float Size;
    };

    void Play();
    // Stops emitting; particles in flight live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);

    // From Play until Stop, or until a run that does not loop has ended and its last particle has died.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current run.
    float RunTime() const { return _time; }

    void EmitGeometry(FrameGeometry& frame) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Spawn(int count);
    std::vector<Particle> _particles;
    std::mt19937 _rng{1};
    bool _seeded = false;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
};

} // namespace Engine
