#pragma once

#include <glm/glm.hpp>

#include "app/mvvm/VM.h"
#include "ingame/bomb/BombModel.h"

namespace Engine {
class BoxCollider;
class GameObject;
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

    Engine::GameObject* _moveRoot = nullptr;
    Engine::GameObject* _meshRoot = nullptr;
    Engine::GameObject* _railRoot = nullptr;
    Engine::GameObject* _moveSegment = nullptr;
    Engine::SphereCollider* _bombCollider = nullptr;
    Engine::BoxCollider* _boxCollider = nullptr;

protected:
    void Update() override;

private:
    void UpdateSegment();
    bool _sliding = false;
};

} // namespace ProjectName::InGame
