#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "ingame/messages/BoosterType.h"
#include "ingame/messages/FailType.h"

// The stage scene's messages. Balls, ropes, bombs, the board, the game and the HUD never hold one another;
// they publish these over Engine::Rx::MessageBroker::Default(), which delivers synchronously, in subscription
// order. Subscribers tie each subscription to their own component (Disposable::AddTo), so all of them end
// with the stage scene.
namespace ProjectName::InGame::Messages {

// A move is spent (a ball's flight or a rope's turn): the move counter and every lock counter go down.
struct ConsumeMoves {};
// A ball starts flying (right after ConsumeMoves): ropes snapshot their cut counters, the ball tutorial
// steps.
struct OnPieceMoved {};
// A move that may have ended the game has been made: the game runs its out-of-moves test.
struct CheckForFailure {};
// A struck ball is about to return: ropes cut and bombs exploded in that move are restored.
struct OnBallFix {};
// A revive: every struck ball returns, ropes and bombs are restored.
struct FixAllBalls {};
// The stage is failing: struck balls stop returning by themselves.
struct OnFail {};
// Every ball and rope stops taking taps.
struct DisableInput {};

// Balls (all, or the one at PiecePosition) and ropes take taps again.
class EnableInput {
public:
    // The position that addresses every ball.
    static constexpr glm::vec3 AllPieces{-1.0f, -1.0f, -1.0f};

    EnableInput() = default;
    EnableInput(const glm::vec3& piecePosition, bool showPointer)
        : _piecePosition(piecePosition), _showPointer(showPointer) {}

    const glm::vec3& PiecePosition() const { return _piecePosition; }
    bool ShowPointer() const { return _showPointer; }
    bool IsForAllPieces() const { return _piecePosition == AllPieces; }

private:
    glm::vec3 _piecePosition = AllPieces;
    bool _showPointer = false;
};

// The game is over for the given reason.
struct GameOver {
    explicit GameOver(SampleGameEngine::FailType failType) : FailType(failType) {}
    SampleGameEngine::FailType FailType;
};

// The four booster messages carry only the booster's type; each is its own type on the bus.
template <typename Tag> struct BoosterMessage {
    explicit BoosterMessage(::BoosterType boosterType) : BoosterType(boosterType) {}
    ::BoosterType BoosterType;
};
// A booster is taken into use.
using OnUseBooster = BoosterMessage<struct OnUseBoosterTag>;
// A booster's effect begins.
using OnBoosterEffectStart = BoosterMessage<struct OnBoosterEffectStartTag>;
// A booster's effect is over.
using OnBoosterEffectEnd = BoosterMessage<struct OnBoosterEffectEndTag>;
// A booster taken into use was put back before its effect.
using OnBoosterCancel = BoosterMessage<struct OnBoosterCancelTag>;

// The board asks the HUD to show the obstacle tutorial popup.
struct ShowGimmickTutorial {
    ShowGimmickTutorial(std::string thumbnailPath, std::string displayName, std::string description)
        : ThumbnailPath(std::move(thumbnailPath)), DisplayName(std::move(displayName)),
          Description(std::move(description)) {}
    std::string ThumbnailPath;
    std::string DisplayName;
    std::string Description;
};

// The board asks the HUD to show the booster tutorial popup; ID is the booster row's id.
struct ShowPlayerGimmickTutorial {
    ShowPlayerGimmickTutorial(std::int32_t id, std::string thumbnailPath, std::string displayName,
                              std::string description)
        : ID(id), ThumbnailPath(std::move(thumbnailPath)), DisplayName(std::move(displayName)),
          Description(std::move(description)) {}
    std::int32_t ID;
    std::string ThumbnailPath;
    std::string DisplayName;
    std::string Description;
};

// The booster tutorial popup closes.
struct HidePlayerGimmickTutorial {};

} // namespace ProjectName::InGame::Messages
