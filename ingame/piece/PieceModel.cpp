/*
 * Holds the rules for a ball's state: when a tap may start a move or a hammer blow, how the lock
 * counter runs down, and how input is switched. IsLocked is derived from the counter, so
 * ConsumeUnlockCount sets both, the counter first.
 */
#include "ingame/piece/PieceModel.h"

#include <algorithm>

#include "ingame/messages/Messages.h"

namespace ProjectName::InGame {

PieceModel::PieceModel(int x, int y, int directionId, int colorId, int lockCount)
    : PieceModel(x, y, directionId, colorId, lockCount, ReadMoveSpeeds()) {}

// The starting yaw is directionId * 90 - 90 degrees: 0 gives -90, 1 gives 0, 2 gives 90.
PieceModel::PieceModel(int x, int y, int directionId, int colorId, int lockCount, const Speeds& speeds)
    : _defaultDirectionId(directionId), _position(static_cast<float>(x), 0.0f, static_cast<float>(y)),
      _rotation(0.0f, static_cast<float>(directionId) * 90.0f - 90.0f, 0.0f), _colorId(colorId),
      _unlockCount(lockCount), _isLocked(lockCount > 0), _moveSpeeds(speeds), _cell(_position) {}

PieceModel::Speeds PieceModel::ReadMoveSpeeds() {
    return ReadFlightSpeeds();
}

bool PieceModel::CanMove() const {
    return !_isHit && !_isReturning && !_isMoving && _isInputEnabled && _unlockCount.Value() <= 0 &&
           !_isRawSolved;
}

// Unlike CanMove this leaves out the unlock counter, so a locked ball can still be hammered.
bool PieceModel::CanDestroy() const {
    return !_isHit && !_isReturning && !_isMoving && _isInputEnabled && !_isRawSolved;
}

void PieceModel::Solve(bool playEffect) {
    _isSolved = true;
    _isRawSolved = true;
    _onSolved.OnNext(playEffect);
}

void PieceModel::ConsumeUnlockCount() {
    if (_unlockCount.Value() == 0)
        return;
    _unlockCount.SetValue(std::max(0, _unlockCount.Value() - 1));
    _isLocked.SetValue(_unlockCount.Value() > 0);
}

void PieceModel::OnDisableInputReceived() {
    _isInputEnabled = false;
    _showPointer.SetValue(false);
}

void PieceModel::OnEnableInputMsgReceived(const Messages::EnableInput& message) {
    const glm::vec3 diff = message.PiecePosition() - _position;
    // Compares squared lengths: 1e-10 means the positions must agree to within 1e-5 units.
    if (!message.IsForAllPieces() && glm::dot(diff, diff) >= 1e-10f)
        return;
    _isInputEnabled = true;
    _showPointer.SetValue(message.ShowPointer());
}

float PieceModel::SpeedAt(int bounces) const {
    return _moveSpeeds[static_cast<size_t>(std::clamp(bounces, 0, SpeedCount - 1))];
}

} // namespace ProjectName::InGame
