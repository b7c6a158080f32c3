#pragma once

#include <string>

#include "tests/game_boot/BootFixture.h"

namespace ProjectName::InGame {
class InGameSceneVM;
class InGameUIVM;
class PuzzleBoardVM;
class PieceVM;
} // namespace ProjectName::InGame
class BasePopup;

namespace StageTest {

// A fresh install booted into the stage; helpers play it with taps through the event system, as a player.
class StageFixture : public BootTest::BootFixture {
protected:
    // Boots and waits until the stage has started (or fails the test).
    void BootToStage(const std::function<void()>& prepare = {});
    // Runs until a started stage scene of that count is up.
    bool WaitForStage(int stageCount, double seconds = 20.0);
    ProjectName::InGame::InGameSceneVM* Scene();
    ProjectName::InGame::InGameUIVM* Hud();
    ProjectName::InGame::PuzzleBoardVM* Board();
    int StageCount();
    std::string ActiveScene();

    // Taps a ball whose path leaves the board; false when none can fly off now.
    bool TapSolvingBall();
    // Taps a ball whose path strikes another ball or a bomb (kind: BallStrike / BombStrike); false if none.
    bool TapBallEndingIn(int flightEnd);
    // Taps solving balls until the stage is cleared; false when it got stuck.
    bool ClearByTaps();
    // Taps the object's screen point (through input: it meets blockers like a player's tap).
    void Tap(const std::string& objectPath);
    void TapButtonOf(BasePopup& popup, const std::string& name);
    template <typename T> T* Popup();
    int Coins();
    // A parameter of the sample master data, published for the next boot.
    void SetParameter(const std::string& key, double value);
    // Lets frames run for the given virtual seconds.
    void Wait(double seconds);
};

} // namespace StageTest

#include "app/popup/PopupManager.h"
#include "engine/scene/SceneManager.h"

template <typename T> T* StageTest::StageFixture::Popup() {
    auto* popup = H().Scenes().FindFirstObjectOfType<T>();
    return popup && !popup->IsDestroying() ? popup : nullptr;
}
