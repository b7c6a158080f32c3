#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ingame/rope/RopeModel.h"

namespace Engine {
class BoxCollider;
class CurvedLineRenderer;
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace ProjectName::InGame {

class ClickDetector;
class CountText;

// A rope on the board. The template (RopeTemplates) sets the references; drawing parts may be absent on a
// headless board, colliders never are.
class RopeVM : public Shared::MVVM::VM<RopeModel> {
public:
    struct HitAnswer {
        bool Hit = false;
        glm::vec3 Point{0.0f};
        int Tests = 0; // sphere tests made (measurements)
    };

    void Init(std::shared_ptr<RopeModel> model) override;
    void Bind() override;
    void SetEvent() override;

    // Whether a ball flying from `from` towards `to` really meets this rope, with its rail position
    // predicted at `clock` + travelingTime + the approach. `hitPos` is not used by ropes.
    HitAnswer ShouldHit(const glm::vec3& from, const glm::vec3& to, const glm::vec3& hitPos, float speed,
                        float ballRadius, float travelingTime, double clock);
    void OnHitReserved() { _prop->DecrementRawCutCount(); }
    void AddMoveQueCount() { _prop->AddMoveQueCount(); }
    void RemoveMoveQueCount() { _prop->RemoveMoveQueCount(); }
    // The ball is `duration` seconds from the contact: the swing starts, the shown counter drops at its end.
    void OnPreBound(const glm::vec3& direction, float duration);
    // The ball touches the rope now.
    void OnBound(const glm::vec3& direction);
    glm::quat GetRotation() const { return _prop->Rotation; }
    // Restores a rope cut during the move that failed.
    void FixCutRope();

    // Template references: weak, as each part can go before this component does.
    Engine::WeakRef<Engine::GameObject> _moveRoot;
    Engine::WeakRef<Engine::GameObject> _rotateRoot;
    Engine::WeakRef<Engine::GameObject> _rope;     // the drawing, hidden when cut
    Engine::WeakRef<Engine::GameObject> _ropeApex; // the middle point the swing moves (along local z)
    Engine::WeakRef<Engine::CurvedLineRenderer> _curvedLine;
    Engine::WeakRef<Engine::ParticleSystem> _cutEffect;
    Engine::WeakRef<Engine::GameObject> _cutRopeLeft;
    Engine::WeakRef<Engine::GameObject> _cutRopeRight;
    Engine::WeakRef<Engine::GameObject> _cutCountGuide;
    Engine::WeakRef<CountText> _cutCountText; // bounces left, on the counter plate
    Engine::WeakRef<Engine::GameObject> _rotateGuide;
    Engine::WeakRef<Engine::GameObject> _railRoot;
    Engine::WeakRef<Engine::GameObject> _moveSegment;
    Engine::WeakRef<Engine::GameObject> _movePoint0; // the rail's ends
    Engine::WeakRef<Engine::GameObject> _movePoint1;
    Engine::WeakRef<Engine::BoxCollider> _ropeCollider;
    Engine::WeakRef<Engine::BoxCollider> _rawRopeCollider;
    Engine::WeakRef<Engine::BoxCollider> _boxCollider;
    Engine::WeakRef<Engine::BoxCollider> _thinBoxCollider;
    Engine::WeakRef<ClickDetector> _clickDetector;
    bool _useDiagonalHitDetection = false;
    glm::vec3 _hitBoxSize{1.0f, 0.1f, 0.0f}; // the rope's own hit box: its length along local x
    float _rotationDuration = 0.5f;
    Engine::Ease _rotationEase = Engine::Ease::Linear;
    // The middle point's offset while the ball approaches and after the contact (time 0..1).
    std::function<float(float)> _preBounceAnim;
    std::function<float(float)> _bounceAnim;
    float _bounceAnimDuration = 1.0f;
    float _bounceAnimScale = 1.0f;
    float _cutRotation = 810.0f;
    float _cutDuration = 0.5f;
    Engine::Ease _cutEase = Engine::Ease::OutQuad;
    int _cutSoundIndex = 13;

protected:
    void Update() override;

private:
    void UpdateSegment();
    void OnCut();
    void ShowWhole(bool whole);
    void FinishPendingBounce();
    void Swing(const std::function<float(float)>& curve, bool front, float duration);
    void SetApex(float offset);
    // The hit colliders face the rope's facing, or the ball's path for diagonal ropes.
    glm::quat HitRotation(const glm::vec3& from, const glm::vec3& to) const;

    Engine::Tween _bounceTween;
    Engine::Tween _swingTween;
    Engine::Sequence _cutSequence;
    glm::quat _cutLeftRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _cutRightRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Tween _rotateTween;
    bool _cutDecrementPending = false;
};

} // namespace ProjectName::InGame
