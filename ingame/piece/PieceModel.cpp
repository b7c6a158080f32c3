#include "ingame/piece/PieceModel.h"

#include <algorithm>
#include <string>

#include "data/service/ParameterService.h"
#include "ingame/messages/Messages.h"

namespace ProjectName::InGame {

PieceModel::PieceModel(int x, int y, int directionId, int colorId, int lockCount)
    : PieceModel(x, y, directionId, colorId, lockCount, ReadMoveSpeeds()) {}

PieceModel::PieceModel(int x, int y, int directionId, int colorId, int lockCount, const Speeds& speeds)
    : DefaultDirectionId(directionId), Position(static_cast<float>(x), 0.0f, static_cast<float>(y)),
      Rotation(0.0f, static_cast<float>(directionId) * 90.0f - 90.0f, 0.0f), ColorId(colorId),
      UnlockCount(lockCount), IsLocked(lockCount > 0), MoveSpeeds(speeds), _cell(Position) {}

PieceModel::Speeds PieceModel::ReadMoveSpeeds() {
    Speeds speeds{};
    for (int n = 0; n < SpeedCount; ++n)
        speeds[static_cast<size_t>(n)] =
            ParameterService::I().GetParam("ball_bounce_speed_" + std::to_string(n));
    return speeds;
}

bool PieceModel::CanMove() const {
    return !IsHit && !IsReturning && !IsMoving && IsInputEnabled && UnlockCount.Value() <= 0 && !IsRawSolved;
}

bool PieceModel::CanDestroy() const {
    return !IsHit && !IsReturning && !IsMoving && IsInputEnabled && !IsRawSolved;
}

void PieceModel::Solve(bool playEffect) {
    IsSolved = true;
    IsRawSolved = true;
    OnSolved.OnNext(playEffect);
}

void PieceModel::ConsumeUnlockCount() {
    if (UnlockCount.Value() == 0)
        return;
    UnlockCount.SetValue(std::max(0, UnlockCount.Value() - 1));
    IsLocked.SetValue(UnlockCount.Value() > 0);
}

void PieceModel::OnDisableInputReceived() {
    IsInputEnabled = false;
    ShowPointer.SetValue(false);
}

void PieceModel::OnEnableInputMsgReceived(const Messages::EnableInput& message) {
    const glm::vec3 diff = message.PiecePosition() - Position;
    if (!message.IsForAllPieces() && glm::dot(diff, diff) >= 1e-10f)
        return;
    IsInputEnabled = true;
    ShowPointer.SetValue(message.ShowPointer());
}

float PieceModel::SpeedAt(int bounces) const {
    return MoveSpeeds[static_cast<size_t>(std::clamp(bounces, 0, SpeedCount - 1))];
}

} // namespace ProjectName::InGame
