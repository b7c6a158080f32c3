#pragma once

#include <glm/glm.hpp>

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "ingame/flight/FlightSpeeds.h"
#include "ingame/piece/PieceTapMode.h"

namespace ProjectName::InGame::Messages {
class EnableInput;
}

namespace ProjectName::InGame {

// A ball's state: its cell, facing, lock counter, tap mode and flight flags. During a flight Position and
// Rotation carry the planning point and unit direction.
class PieceModel : public Shared::MVVM::Model {
public:
    static constexpr int SpeedCount = FlightSpeedCount;
    using Speeds = FlightSpeeds;

    // Reads the flight speeds "ball_bounce_speed_0" to "_10" (0 for a missing key).
    PieceModel(int x, int y, int directionId, int colorId, int lockCount);
    // The same with the speeds given (headless tools and tests).
    PieceModel(int x, int y, int directionId, int colorId, int lockCount, const Speeds& speeds);

    static Speeds ReadMoveSpeeds();

    int DefaultDirectionId() const { return _defaultDirectionId; }
    const glm::vec3& Position() const { return _position; }
    const glm::vec3& Rotation() const { return _rotation; }
    int BoundCount() const { return _boundCount; }
    int ColorId() const { return _colorId; }
    // Moves still to wait before the ball can be tapped; changed by ConsumeUnlockCount only.
    const Engine::Rx::ReactiveProperty<int>& UnlockCount() const { return _unlockCount; }
    const Engine::Rx::ReactiveProperty<bool>& IsLocked() const { return _isLocked; }
    const Engine::Rx::ReactiveProperty<bool>& ShowPointer() const { return _showPointer; }
    PieceTapMode TapMode() const { return _tapMode; }
    bool IsSelfFixEnabled() const { return _isSelfFixEnabled; }
    bool IsHit() const { return _isHit; }
    bool IsMoving() const { return _isMoving; }
    bool IsSolved() const { return _isSolved; }
    bool IsRawSolved() const { return _isRawSolved; }
    // True while a struck ball is on its way back to the cell; it takes no tap until it has arrived.
    bool IsReturning() const { return _isReturning; }
    // Fires when the ball is solved; the flag says whether to play the solve effect.
    Engine::Rx::Observable<bool> OnSolved() const { return _onSolved.AsObservable(); }
    bool IsInputEnabled() const { return _isInputEnabled; }
    const Speeds& MoveSpeeds() const { return _moveSpeeds; }

    // The cell this ball was laid out in, (x, 0, y).
    const glm::vec3& CellPosition() const { return _cell; }

    bool CanMove() const;
    bool CanDestroy() const;
    void Solve(bool playEffect);
    void ConsumeUnlockCount();
    void OnDisableInputReceived();
    void OnEnableInputMsgReceived(const Messages::EnableInput& message);

    // The only way to change the plain state: the planner, the view, tools and tests all use these.
    void SetPosition(const glm::vec3& p) { _position = p; }
    void SetRotation(const glm::vec3& r) { _rotation = r; }
    void SetIsMoving(bool v) { _isMoving = v; }
    void SetIsHit(bool v) { _isHit = v; }
    void SetIsRawSolved(bool v) { _isRawSolved = v; }
    void SetIsReturning(bool v) { _isReturning = v; }
    void SetInputEnabled(bool v) { _isInputEnabled = v; }
    void SetTapMode(PieceTapMode mode) { _tapMode = mode; }
    void SetSelfFixEnabled(bool v) { _isSelfFixEnabled = v; }
    void IncrementBoundCount() { ++_boundCount; }
    void ResetBoundCount() { _boundCount = 0; }

    // The speed of the segment flown after `bounces` bounces (the last entry from the eleventh on).
    float SpeedAt(int bounces) const;

private:
    int _defaultDirectionId;
    glm::vec3 _position;
    glm::vec3 _rotation;
    int _boundCount = 0;
    int _colorId;
    Engine::Rx::ReactiveProperty<int> _unlockCount;
    Engine::Rx::ReactiveProperty<bool> _isLocked;
    Engine::Rx::ReactiveProperty<bool> _showPointer{false};
    PieceTapMode _tapMode = PieceTapMode::Move;
    bool _isSelfFixEnabled = true;
    bool _isHit = false;
    bool _isMoving = false;
    bool _isSolved = false;
    bool _isRawSolved = false;
    bool _isReturning = false;
    Engine::Rx::Subject<bool> _onSolved;
    bool _isInputEnabled = true;
    Speeds _moveSpeeds{};
    glm::vec3 _cell;
};

} // namespace ProjectName::InGame
