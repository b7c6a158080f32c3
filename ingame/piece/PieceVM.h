#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/mvvm/VM.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "ingame/flight/FlightPlan.h"
#include "ingame/flight/FlightSettings.h"
#include "ingame/piece/PieceModel.h"

namespace Engine {
class GameObject;
class Rigidbody;
} // namespace Engine

namespace ProjectName::InGame {

class ClickDetector;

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
    bool IsSolved() const { return _prop && _prop->IsSolved; }
    float BallScale() const { return _ballScale; }
    const FlightSettings& Settings() const { return _settings; }

    // The steps of a played path, in the order the flight runs them (also run back to back by headless play).
    void PreBound(const FlightSegment& segment);
    void Bound(const FlightSegment& segment);
    void Strike(const FlightPlan& plan);
    // The struck ball has lain: failure check, then the return (at once with `immediately`).
    void AfterStrike(bool immediately = false);
    static void PublishBombGameOver();

    // Template references and settings.
    Engine::GameObject* _ballRoot = nullptr;
    Engine::GameObject* _lockMeshRoot = nullptr;
    // The lock counter: one pip per move still to wait (up to the number of pips).
    std::vector<Engine::GameObject*> _unlockCountPips;
    Engine::GameObject* _pointer = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    ClickDetector* _clickDetector = nullptr;
    float _ballScale = 0.375f;
    float _hitForce = 1.5f;
    float _hitUpForce = 7.0f;
    float _completeDelayTime = 1.0f;
    int _revertSoundIndex = 0;

protected:
    void Update() override;

private:
    void PlayPlan(const FlightPlan& plan);
    void Lock();
    void Unlock();

    FlightSettings _settings;
    glm::vec3 _defaultPosition{0.0f};
    glm::quat _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Sequence _moveSequence;
    Engine::Tween _returnTween;
};

} // namespace ProjectName::InGame
