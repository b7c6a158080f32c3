#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/mvvm/Model.h"
#include "engine/core/Event.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "ingame/rail/RailMotion.h"

namespace ProjectName::InGame {

// A rope's state: facing (its forward axis is the reflection normal), turn rule, rail and the two cut
// counters (RawCutCount is lowered when a bounce is planned, CutCount when it happens).
class RopeModel : public Shared::MVVM::Model, public RailMotion {
public:
    RopeModel(int x, int y, int direction, int offset, bool canRotate, int moveDirection, int moveLength,
              float moveOffset, float moveSpeed, int cutCount);

    glm::vec3 Position;
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int Direction;
    int Offset;
    bool CanRotate = true;
    Engine::Rx::Subject<Engine::Unit> OnRotate;
    int MoveQueCount = 0;
    int RawCutCount = -1;
    bool IsInputEnabled = true;
    Engine::Rx::ReactiveProperty<int> CutCount{-1};
    Engine::Rx::ReactiveProperty<bool> IsCut{false};
    int DefaultRawCutCount = -1;

    // The reflection normal: Rotation applied to +z.
    glm::vec3 Normal() const { return Rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

    void SetRotation(const glm::quat& q) { Rotation = q; }
    void SetCanRotate(bool v) { CanRotate = v; }
    void SetInputEnabled(bool v) { IsInputEnabled = v; }

    // A tap: a quarter turn when allowed (turnable, input on, no bounce pending, not cut), then ConsumeMoves
    // and CheckForFailure. True when it turned.
    bool Rotate();
    void AddMoveQueCount() { ++MoveQueCount; }
    void RemoveMoveQueCount() { --MoveQueCount; }
    void DecrementRawCutCount();
    void DecrementCutCount();
    void UpdateDefaultRawCutCount() { DefaultRawCutCount = RawCutCount; }
    void FixCutCount();
    // Whether a restore after a failed move applies: the rope was cut during that move.
    bool NeedsCutFix() const { return IsCut.Value() && DefaultRawCutCount != RawCutCount; }
};

} // namespace ProjectName::InGame
