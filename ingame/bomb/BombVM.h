#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ingame/bomb/BombModel.h"

namespace Engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
class Renderer;
class SphereCollider;
} // namespace Engine

namespace ProjectName::InGame {

// A bomb on the board. The template (BoardTemplates) sets the references; the mesh may be absent on a
// headless board, the colliders never are.
class BombVM : public Shared::MVVM::VM<BombModel> {
public:
    struct HitAnswer {
        bool Hit = false;
        glm::vec3 Position{0.0f};
        glm::vec3 Normal{0.0f};
        int Tests = 0; // sphere tests made (measurements)
    };

    // Reads "bomb_scale" and "bomb_collision_scale".
    void Init(std::shared_ptr<BombModel> model) override;
    // The same with the two scales given (headless tools and tests).
    void Init(std::shared_ptr<BombModel> model, float bombScale, float collisionScale);
    void SetEvent() override;

    // Whether a ball flying from `from` towards `to` meets the bomb at its rail position predicted for
    // `clock` + travelingTime + |hitPos − from| ÷ speed; the answer is where the ball's centre stops.
    HitAnswer ShouldHit(const glm::vec3& from, const glm::vec3& to, const glm::vec3& hitPos, float speed,
                        float ballRadius, float travelingTime, double clock);
    void Explode();
    void FixExplode();

    // The material property of both glows.
    static constexpr const char* GlowProperty = "_EmissiveColor";

    // Template references: weak, as each part can go before this component does.
    Engine::WeakRef<Engine::GameObject> _moveRoot;
    Engine::WeakRef<Engine::GameObject> _meshRoot;
    Engine::WeakRef<Engine::GameObject> _railRoot;
    Engine::WeakRef<Engine::GameObject> _moveSegment;
    Engine::WeakRef<Engine::GameObject> _movePoint0; // the rail's ends
    Engine::WeakRef<Engine::GameObject> _movePoint1;
    Engine::WeakRef<Engine::ParticleSystem> _explosionEffect;
    Engine::WeakRef<Engine::Renderer> _bombMesh;
    Engine::WeakRef<Engine::Renderer> _skullMesh;
    Engine::WeakRef<Engine::SphereCollider> _bombCollider;
    Engine::WeakRef<Engine::BoxCollider> _boxCollider;
    float _breathScale = 1.1f;
    float _breathInterval = 0.2f;
    Engine::Ease _breathEase = Engine::Ease::OutQuad;
    Engine::Color _breathBombEmissiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _breathSkullEmissiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The mesh's scale over the explosion (0..1), as a factor of its set-up scale; none leaves it alone.
    std::function<float(float)> _bombScaleAnim;
    float _explosionDuration = 1.0f;
    float _explodeParticleDelay = 0.2f;
    Engine::Color _explodeBombEmisiveColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _explodeSkullEmisiveColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    int _explosionSoundIndex = 0;

protected:
    void Update() override;

private:
    void UpdateSegment();
    void PlayBreathAnim();
    void SetGlow(const Engine::Color& bomb, const Engine::Color& skull, float v);

    bool _sliding = false;
    glm::vec3 _defaultMeshScale{1.0f};
    Engine::Color _defaultBombEmissiveColor{0.0f};
    Engine::Color _defaultSkullEmissiveColor{0.0f};
    Engine::Tween _breathTween;
    Engine::Sequence _explodeSequence;
};

} // namespace ProjectName::InGame
