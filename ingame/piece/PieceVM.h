#pragma once

#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/mvvm/VM.h"
#include "engine/async/Task.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ingame/flight/FlightSettings.h"
#include "ingame/piece/PieceModel.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Renderer;
class Rigidbody;
class TrailRenderer;
} // namespace Engine

namespace ProjectName::InGame {
class PlayerHammerGimmickView;

class ClickDetector;
class CountText;
struct FlightPlan;
struct FlightSegment;

// A ball on the board: tap routing, lock display, input switches, the flight (planned by FlightPlanner and
// played as one tween sequence), the per-frame solve test, the return to the cell and the hammer.
class PieceVM : public Shared::MVVM::VM<PieceModel> {
public:
    // Reads the tuning numbers from the parameters.
    void Init(std::shared_ptr<PieceModel> model) override;
    void Init(std::shared_ptr<PieceModel> model, const FlightSettings& settings);
    void Bind() override;
    void SetEvent() override;

    // A tap in move mode: plans the whole path and plays it. Nothing when the ball cannot move.
    void Move();
    // Plans the path of a tap without playing it (the first half of Move): the move is spent and the
    // planning-time effects happen. Returns false, doing nothing, when the ball cannot move.
    bool PlanMove(FlightPlan& plan, double clock);
    // Brings a struck ball back to its cell; `immediately` puts it there at once (headless play).
    void Fix(bool playSound, bool immediately = false);
    // The hammer booster's blow on this ball.
    Engine::Task<void> DestroyWithHammer();

    void SetRotation(const glm::quat& rotation);
    glm::quat GetRotation() const;
    void SetPointerVisibility(bool visible);
    bool IsSolved() const { return _prop && _prop->IsSolved(); }
    float BallScale() const { return _ballScale; }
    const FlightSettings& Settings() const { return _settings; }

    // The steps of a played path, in the order the flight runs them (also run back to back by headless play).
    void PreBound(const FlightSegment& segment);
    void Bound(const FlightSegment& segment);
    void Strike(const FlightPlan& plan);
    // The struck ball has lain: failure check, then the return (at once with `immediately`).
    void AfterStrike(bool immediately = false);
    static void PublishBombGameOver();

    // Template references: weak, as each part can go before this component does. Then the settings.
    Engine::WeakRef<Engine::GameObject> _ballRoot;
    Engine::WeakRef<Engine::GameObject> _rotateRoot;
    Engine::WeakRef<Engine::Renderer> _ballMesh;
    Engine::WeakRef<Engine::ParticleSystem> _boundEffect;
    Engine::WeakRef<Engine::ParticleSystem> _hitEffect;
    Engine::WeakRef<Engine::ParticleSystem> _destroyEffect;
    Engine::WeakRef<Engine::TrailRenderer> _trail;
    Engine::WeakRef<Engine::GameObject> _lockMeshRoot;
    Engine::WeakRef<CountText> _unlockCountText; // moves still to wait, popped on each change
    Engine::WeakRef<Engine::GameObject> _pointer;
    Engine::WeakRef<Engine::Rigidbody> _rigidbody;
    Engine::WeakRef<ClickDetector> _clickDetector;
    Engine::WeakRef<PlayerHammerGimmickView> _hammerView; // shown over the ball when the hammer strikes
    float _rotateSpeed = 1.0f;
    float _ballScale = 0.375f;
    float _hitForce = 1.5f;
    float _hitUpForce = 7.0f;
    glm::vec3 _hitRandomRotation{0.0f};
    std::string _colorProperty = "_DiffuseColor";
    Engine::Color _deadColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _unlockTextEffectDuration = 0.25f;
    float _unlockTextEffectScale = 0.75f;
    float _unlockDuration = 0.5f;
    Engine::Ease _unlockEase = Engine::Ease::InBack;
    float _completeDelayTime = 1.0f;
    float _explodeBallScale = 1.3f;
    float _explodeBallDuration = 0.1f;
    Engine::Ease _explodeBallEase = Engine::Ease::OutQuad;
    int _revertSoundIndex = 0;

protected:
    void Update() override;

private:
    void PlayPlan(const FlightPlan& plan);
    void Lock(bool effect);
    void Unlock();
    void ShowUnlockCount(int count, bool pop);
    void StartSpin();
    void FadeColor(const Engine::Color& to, float duration);
    void SetTrailEmitting(bool emitting);
    Engine::Color CurrentColor() const;
    void SetColor(const Engine::Color& colour);

    FlightSettings _settings;
    glm::vec3 _defaultPosition{0.0f};
    glm::quat _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color _defaultColor{1.0f};
    glm::quat _defaultRotateRootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _defaultUnlockTextScale{1.0f};
    Engine::Sequence _moveSequence;
    Engine::Tween _returnTween;
    Engine::Tween _rotateTween;
    Engine::Tween _colorTween;
    Engine::Tween _lockTween;
    Engine::Tween _unlockTextTween;
    std::minstd_rand _random{std::random_device{}()};
};

} // namespace ProjectName::InGame
