/*
 * Turns a stage's master rows into the lists of balls, ropes and bombs, and runs the tutorials by
 * publishing messages. Loading happens in the constructor and ends either with filled lists or
 * with an Error that makes IsPlayable false. The ball tutorial is a small state machine over the
 * tutorial rows: starting it shows the first row, a later call to the next step shows the
 * following one, and it ends when rows run out or a row names no usable ball.
 */
#include "ingame/board/PuzzleBoardModel.h"

#include "data/master/game/BoosterDAO.h"
#include "data/master/game/GimmickTutorialDAO.h"
#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"
#include "data/master/game/StageTutorialDAO.h"
#include "data/model/DBModel.h"
#include "data/service/ingame/GimmickTutorialService.h"
#include "data/service/ingame/RowLookup.h"
#include "data/service/ingame/StageContentService.h"
#include "data/service/ingame/StageTutorialService.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/board/BoardLayout.h"
#include "ingame/messages/Messages.h"

namespace ProjectName::InGame {

using namespace Messages;
using Shared::Service::InGame::RowLookup;

PuzzleBoardModel::PuzzleBoardModel(int stageContentId, int stageTutorialId, int gimmickTutorialId,
                                   int playerGimmickTutorialId)
    : PuzzleBoardModel(
          Shared::Service::InGame::StageContentService::I().GetStageContent(stageContentId),
          Shared::Service::InGame::StageContentService::I().GetStageCamera(stageContentId),
          Shared::Service::InGame::StageTutorialService::I().GetStageTutorial(stageTutorialId),
          Shared::Service::InGame::GimmickTutorialService::I().GetGimmickTutorial(gimmickTutorialId),
          RowLookup::First(Shared::Database::DBModel::I().Game.Booster.Values(),
                           [&](const auto& row) { return row.Id == playerGimmickTutorialId; }),
          FlightSettings::FromParameters()) {}

// The rows and settings must be stored before loading, because LoadStageContents reads them from
// the members.
PuzzleBoardModel::PuzzleBoardModel(std::vector<ContentRow> content, CameraRow camera,
                                   std::vector<TutorialRow> tutorial, GimmickRow gimmick, BoosterRow booster,
                                   const FlightSettings& settings)
    : StageContent(std::move(content)), StageCamera(std::move(camera)), StageTutorial(std::move(tutorial)),
      GimmickTutorial(std::move(gimmick)), PlayerGimmickTutorial(std::move(booster)), Settings(settings) {
    LoadStageContents();
}

// The first problem found is the one reported, and the earlier checks return before any cell is
// parsed. Settings come first since their move speeds are passed to the parser.
void PuzzleBoardModel::LoadStageContents() {
    if (auto problem = Settings.Problem()) {
        Error = *problem;
        return;
    }
    if (!StageCamera) {
        Error = "the stage content has no stage_camera row";
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : StageContent) {
        // One missing row rejects the whole board: the parser gets rows by position, so skipping
        // one would shift those after it.
        if (!row) {
            Error = "a layout row is missing";
            return;
        }
        rows.push_back({row->Col1, row->Col2, row->Col3, row->Col4, row->Col5, row->Col6, row->Col7,
                        row->Col8, row->Col9, row->Col10});
    }
    auto layout = BoardLayout::Parse(rows, Settings.MoveSpeeds, BallTemplateCount);
    // Taken over whether or not there is a problem, so a successful parse leaves Error empty.
    Error = layout.Error;
    Pieces = std::move(layout.Pieces);
    Ropes = std::move(layout.Ropes);
    Bombs = std::move(layout.Bombs);
}

void PuzzleBoardModel::StartBallTutorial() {
    if (_isTutorialActivated || StageTutorial.empty())
        return;
    _isTutorialActivated = true;
    NextBallTutorialStep();
}

// _tutorialStep is the next row to show and moves on before the row is checked. With two rows, the
// start shows row 0, the first ball move shows row 1, and the second move finds step 2 and ends
// the tutorial.
void PuzzleBoardModel::NextBallTutorialStep() {
    if (!_isTutorialActivated)
        return;
    if (_tutorialStep >= static_cast<int>(StageTutorial.size())) {
        EndBallTutorial();
        return;
    }
    const auto& row = StageTutorial[static_cast<size_t>(_tutorialStep)];
    const glm::vec3 cell(static_cast<float>(row->PositionX), 0.0f, static_cast<float>(row->PositionY));
    ++_tutorialStep;
    // A step naming no ball that can be tapped would leave nothing tappable: end the tutorial instead.
    bool named = false;
    // A usable ball is unsolved, has no unlock count left and stands on the named cell. The small
    // tolerance absorbs float rounding in the position.
    for (const auto& piece : Pieces)
        if (!piece->IsRawSolved() && piece->UnlockCount().Value() <= 0 &&
            glm::length(piece->Position() - cell) < 1e-5f)
            named = true;
    if (!named) {
        EndBallTutorial();
        return;
    }
    auto& broker = Engine::Rx::MessageBroker::Default();
    // Order matters: all input goes off first, then the one cell comes back on.
    broker.Publish(DisableInput{});
    broker.Publish(EnableInput(cell, true));
}

// The guard makes a repeated call do nothing, so input is not switched on again by a tutorial that
// is not running.
void PuzzleBoardModel::EndBallTutorial() {
    if (!_isTutorialActivated)
        return;
    _isTutorialActivated = false;
    Engine::Rx::MessageBroker::Default().Publish(EnableInput{});
}

void PuzzleBoardModel::StartGimmickTutorial() {
    if (GimmickTutorial)
        Engine::Rx::MessageBroker::Default().Publish(ShowGimmickTutorial(
            GimmickTutorial->Thumbnail, GimmickTutorial->DisplayName, GimmickTutorial->Description));
}

void PuzzleBoardModel::StartPlayerGimmickTutorial() {
    if (PlayerGimmickTutorial)
        Engine::Rx::MessageBroker::Default().Publish(ShowPlayerGimmickTutorial(
            PlayerGimmickTutorial->Id, PlayerGimmickTutorial->Thumbnail, PlayerGimmickTutorial->DisplayName,
            PlayerGimmickTutorial->TutorialDescription));
}

// True for a board with no balls; PuzzleBoardVM asks just after a ball is solved, so that case
// does not arise there.
bool PuzzleBoardModel::IsAllSolved() const {
    for (const auto& piece : Pieces)
        if (!piece->IsSolved())
            return false;
    return true;
}

} // namespace ProjectName::InGame
