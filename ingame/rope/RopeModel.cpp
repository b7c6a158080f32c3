/*
 * Holds a rope's turn and cut rules and announces changes through OnRotate, CutCount and IsCut.
 * Only CutCount reaching 0 marks the rope as cut; RawCutCount falls without telling subscribers.
 * FixCutCount brings both back to the stored default.
 */
#include "ingame/rope/RopeModel.h"

#include <algorithm>

#include "engine/rx/MessageBroker.h"
#include "ingame/messages/Messages.h"

namespace ProjectName::InGame {

RopeModel::RopeModel(int x, int y, int direction, int offset, bool canRotate, int moveDirection,
                     int moveLength, float moveOffset, float moveSpeed, int cutCount)
    : RailMotion(moveDirection, moveLength, moveOffset, moveSpeed),
      Position(static_cast<float>(x), 0.0f, static_cast<float>(y)), Direction(direction), Offset(offset),
      CanRotate(canRotate) {
    // A count of 0 is stored as -1, meaning the rope is never cut: both decrements leave negative
    // counts alone.
    const int counter = cutCount == 0 ? -1 : cutCount;
    RawCutCount = counter;
    CutCount.SetValue(counter);
}

bool RopeModel::Rotate() {
    // A cut rope is gone: it takes no tap and costs no move.
    if (!CanRotate || !IsInputEnabled || MoveQueCount > 0 || IsCut.Value())
        return false;
    Rotation = Rotation * glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f)));
    OnRotate.OnNext(Engine::Unit{});
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(Messages::ConsumeMoves{});
    broker.Publish(Messages::CheckForFailure{});
    return true;
}

void RopeModel::DecrementRawCutCount() {
    if (RawCutCount > 0)
        --RawCutCount;
}

void RopeModel::DecrementCutCount() {
    if (CutCount.Value() < 0)
        return;
    CutCount.SetValue(std::max(0, CutCount.Value() - 1));
    // IsCut changes after the count, so its subscribers find CutCount already at 0.
    if (CutCount.Value() == 0)
        IsCut.SetValue(true);
}

void RopeModel::FixCutCount() {
    RawCutCount = DefaultRawCutCount;
    CutCount.SetValue(DefaultRawCutCount);
    IsCut.SetValue(false);
}

} // namespace ProjectName::InGame
