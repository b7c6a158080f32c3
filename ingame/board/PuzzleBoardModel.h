#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mvvm/Model.h"
#include "engine/core/Event.h"
#include "engine/rx/Subject.h"
#include "ingame/flight/FlightSettings.h"

// The master rows are only named here; users that read them include their tables.
namespace Shared::Database::Game {
struct BoosterDTO;
struct GimmickTutorialDTO;
struct StageCameraDTO;
struct StageContentDTO;
struct StageTutorialDTO;
} // namespace Shared::Database::Game

namespace ProjectName::InGame {

class PieceModel;
class RopeModel;
class BombModel;

// A stage's board: its balls, ropes and bombs parsed from the layout rows, its camera and tutorials, the
// solve combo and the ball tutorial's progress. A board whose data cannot be played has an Error and no
// objects; the stage must show it as unplayable rather than build it.
class PuzzleBoardModel : public Shared::MVVM::Model {
public:
    using ContentRow = std::shared_ptr<Shared::Database::Game::StageContentDTO>;
    using CameraRow = std::shared_ptr<Shared::Database::Game::StageCameraDTO>;
    using TutorialRow = std::shared_ptr<Shared::Database::Game::StageTutorialDTO>;
    using GimmickRow = std::shared_ptr<Shared::Database::Game::GimmickTutorialDTO>;
    using BoosterRow = std::shared_ptr<Shared::Database::Game::BoosterDTO>;

    // The number of ball colours the stage scene has templates for.
    static constexpr int BallTemplateCount = 6;

    // From the master data of the stage's ids; the tuning numbers from the parameters.
    PuzzleBoardModel(int stageContentId, int stageTutorialId, int gimmickTutorialId,
                     int playerGimmickTutorialId);
    // From rows given directly (tools and tests).
    PuzzleBoardModel(std::vector<ContentRow> content, CameraRow camera, std::vector<TutorialRow> tutorial,
                     GimmickRow gimmick, BoosterRow booster, const FlightSettings& settings);

    std::vector<std::shared_ptr<PieceModel>> Pieces;
    std::vector<std::shared_ptr<RopeModel>> Ropes;
    std::vector<std::shared_ptr<BombModel>> Bombs;
    int SolveComboCount = 0;
    std::vector<ContentRow> StageContent;
    CameraRow StageCamera;
    std::vector<TutorialRow> StageTutorial;
    GimmickRow GimmickTutorial;
    BoosterRow PlayerGimmickTutorial;
    Engine::Rx::Subject<Engine::Unit> OnAllSolved;
    FlightSettings Settings;
    // Why the stage cannot be played (malformed cell, missing camera row, bad tuning numbers), or none.
    std::optional<std::string> Error;

    bool IsPlayable() const { return !Error.has_value(); }
    void LoadStageContents();

    bool HasBallTutorial() const { return !StageTutorial.empty(); }
    bool HasGimmickTutorial() const { return GimmickTutorial != nullptr; }
    bool HasPlayerGimmickTutorial() const { return PlayerGimmickTutorial != nullptr; }
    void StartBallTutorial();
    void NextBallTutorialStep();
    void EndBallTutorial();
    void StartGimmickTutorial();
    void StartPlayerGimmickTutorial();
    bool IsAllSolved() const;
    void PublishOnAllSolved() { OnAllSolved.OnNext(Engine::Unit{}); }
    void IncrementSolveCombo() { ++SolveComboCount; }
    bool IsTutorialActivated() const { return _isTutorialActivated; }

private:
    int _tutorialStep = 0;
    bool _isTutorialActivated = false;
};

} // namespace ProjectName::InGame
