#pragma once

#include <array>

#include <glm/glm.hpp>

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "ingame/piece/PieceTapMode.h"

namespace ProjectName::InGame::Messages {
class EnableInput;
}

namespace ProjectName::InGame {

// A ball's state: its cell, facing, lock counter, tap mode and flight flags. During a flight Position and
// Rotation carry the planning point and unit direction.
class PieceModel : public Shared::MVVM::Model {
public:
    static constexpr int SpeedCount = 11;
    using Speeds = std::array<float, SpeedCount>;

    // Reads the flight speeds "ball_bounce_speed_0" to "_10" (0 for a missing key).
    PieceModel(int x, int y, int directionId, int colorId, int lockCount);
    // The same with the speeds given (headless tools and tests).
    PieceModel(int x, int y, int directionId, int colorId, int lockCount, const Speeds& speeds);

    static Speeds ReadMoveSpeeds();

    int DefaultDirectionId;
    glm::vec3 Position;
    glm::vec3 Rotation;
    int BoundCount = 0;
    int ColorId;
    Engine::Rx::ReactiveProperty<int> UnlockCount;
    Engine::Rx::ReactiveProperty<bool> IsLocked;
    Engine::Rx::ReactiveProperty<bool> ShowPointer{false};
    PieceTapMode TapMode = PieceTapMode::Move;
    bool IsSelfFixEnabled = true;
    bool IsHit = false;
    bool IsMoving = false;
    bool IsSolved = false;
    bool IsRawSolved = false;
    // True while a struck ball is on its way back to the cell; it takes no tap until it has arrived.
    bool IsReturning = false;
    Engine::Rx::Subject<bool> OnSolved;
    bool IsInputEnabled = true;
    Speeds MoveSpeeds{};

    // The cell this ball was laid out in, (x, 0, y).
    const glm::vec3& CellPosition() const { return _cell; }

    bool CanMove() const;
    bool CanDestroy() const;
    void Solve(bool playEffect);
    void ConsumeUnlockCount();
    void OnDisableInputReceived();
    void OnEnableInputMsgReceived(const Messages::EnableInput& message);

    void SetPosition(const glm::vec3& p) { Position = p; }
    void SetRotation(const glm::vec3& r) { Rotation = r; }
    void SetIsMoving(bool v) { IsMoving = v; }
    void SetIsHit(bool v) { IsHit = v; }
    void SetIsRawSolved(bool v) { IsRawSolved = v; }
    void SetInputEnabled(bool v) { IsInputEnabled = v; }
    void SetTapMode(PieceTapMode mode) { TapMode = mode; }
    void SetSelfFixEnabled(bool v) { IsSelfFixEnabled = v; }
    void IncrementBoundCount() { ++BoundCount; }
    void ResetBoundCount() { BoundCount = 0; }

    // The speed of the segment flown after `bounces` bounces (the last entry from the eleventh on).
    float SpeedAt(int bounces) const;

private:
    glm::vec3 _cell;
};

} // namespace ProjectName::InGame
