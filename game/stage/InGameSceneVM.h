#pragma once

#include <memory>

#include "app/scene/SceneVM.h"
#include "engine/async/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/stage/InGameSceneModel.h"

namespace SampleGameEngine {
class GameVM;
}

namespace ProjectName::InGame {

class InGameUIVM;
namespace Misc {
class BackgroundView;
}

// The stage scene: sets the stage up, starts it, runs the clear and the failure with their popups, and
// leaves to the next stage, the same stage or home. Everything it starts ends with it.
class InGameSceneVM : public SceneVM<InGameSceneModel> {
public:
    Engine::WeakRef<InGameUIVM> _ui;
    Engine::WeakRef<SampleGameEngine::GameVM> _game;
    Engine::WeakRef<Misc::BackgroundView> _background;
    // The R-key reload of development builds.
    bool _reloadKeyEnabled = false;

    Engine::Task<void> InitAsync(std::shared_ptr<InGameSceneModel> model) override;
    void Bind() override;
    void SetEvent() override;

    void QuitGame();
    void ResetGame();
    // Asks for an interstitial when asked to (without waiting for it), then leaves.
    void Exit(std::shared_ptr<ISceneContext> context, bool showInterstitial, int stageCount);
    using SceneVM<InGameSceneModel>::Exit;
    void UseBooster(BoosterType type);
    void ReloadScene();

    bool IsStarted() const { return _started; }
    bool IsExiting() const { return _exiting; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<void> SetUp(std::shared_ptr<InGameSceneModel> model);
    Engine::Routine StartGame();
    Engine::Routine ClearGame();
    Engine::Routine FailGame();
    Engine::Routine ShowFailPopups(InGameFailData data);
    void ReviveByVideo(int moveCount);
    // The master data gave no playable stage: the error panel, whose button goes home.
    void ShowStageError();

    bool _clearStarted = false;
    bool _started = false;
    bool _exiting = false;
};

} // namespace ProjectName::InGame
