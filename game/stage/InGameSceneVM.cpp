/*
 * Runs a stage on screen, from loading to leaving. SetUp prepares the music, header, HUD, game and
 * background, waits for the base scene setup and starts the play routine, or shows an error when
 * no stage can be played. Bind follows the game state and starts the clear or fail routine, while
 * SetEvent connects the HUD's buttons. The routines show the popups and pass the player's choice
 * to the model, which saves it. The ways out of a stage meet in Exit, apart from the reload key,
 * and _exiting keeps a second one from starting.
 */
#include "game/stage/InGameSceneVM.h"

#include "app/button/ObservableExtension.h"
#include "app/popup/PopupManager.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/ErrorPanel.h"
#include "app/ui/ErrorWord.h"
#include "app/ui/GlobalUI.h"
#include "data/service/ParameterService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/rx/MessageBroker.h"
#include "game/stage/BackgroundView.h"
#include "game/stage/InGameUIVM.h"
#include "game/stage/StageRewardVideo.h"
#include "ingame/board/BoardArea.h"
#include "ingame/game_state/GameModel.h"
#include "ingame/game_state/GameVM.h"
#include "ingame/messages/Messages.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/review/ReviewService.h"

namespace ProjectName::InGame {

using SampleGameEngine::StateType;

Engine::Task<void> InGameSceneVM::InitAsync(std::shared_ptr<InGameSceneModel> model) {
    return SetUp(std::move(model));
}

Engine::Task<void> InGameSceneVM::SetUp(std::shared_ptr<InGameSceneModel> model) {
    // Taken before the first wait, so that the code after it can tell whether this object was
    // destroyed meanwhile.
    auto token = GetDestroyToken();
    AdService::I().ShowBannerBottom();
    if (auto* audio = KelAudioManager::I())
        audio->CrossFadeBGM(model->BGMPath() ? model->BGMPath() : "", 0.5f, 0.5f, true);
    if (auto* ui = GlobalUI::I()) {
        if (auto* header = ui->Header()) {
            header->Init();
            header->SetContentMode(ProjectName::Common::HeaderContentMode::CoinOnly);
            header->SetVisible(true, false);
        }
        if (auto* effect = ui->ItemAddEffect())
            effect->Init();
    }
    // Kept in a local because the model is moved away below, before the answer is needed again.
    const bool playable = model->IsPlayable();
    if (playable) {
        if (auto* ui = _ui.Get())
            ui->Init(model->UI);
        if (auto* game = _game.Get())
            game->Init(model->Game);
        if (auto* background = _background.Get()) {
            background->SetPattern(ParameterService::I().GetInt("background_pattern_id"));
            if (model->Game && model->Game->PuzzleBoard)
                background->ShowBoard(BoardArea::Of(*model->Game->PuzzleBoard));
        }
    }
    co_await SceneInitAsync(std::move(model));
    // The scene may have been closed during the wait; starting a routine or showing an error would
    // then touch a destroyed object.
    if (token.IsCancellationRequested())
        co_return;
    // The error waits until the scene setup is through, since it reads _prop and may leave the
    // scene at once.
    if (!playable) {
        ShowStageError();
        co_return;
    }
    StartRoutine(StartGame());
}

void InGameSceneVM::ShowStageError() {
    Engine::Log::Warning("no playable stage for stage count " + std::to_string(_prop->StageTotalCount()));
    auto* ui = GlobalUI::I();
    auto* panel = ui ? ui->ErrorPanel() : nullptr;
    // The panel can outlive this scene, so its callback holds a weak reference and does nothing
    // once the scene is gone.
    Engine::WeakRef<InGameSceneVM> self = Engine::RefOf(this);
    auto goHome = [self] {
        if (auto* me = self.Get())
            me->Exit(me->GetModel()->GetHomeSceneContext(false), false, -1);
    };
    // With no panel to press, the player would be stuck in an empty stage, so the way home is
    // taken directly.
    if (!panel) {
        goHome();
        return;
    }
    panel->ShowPanel(Shared::UI::ErrorWord::Default::Title, "This level could not be loaded.", goHome);
}

Engine::Routine InGameSceneVM::StartGame() {
    // The game starts only after the start effect has finished; without a HUD it starts right
    // away.
    if (auto* ui = _ui.Get())
        co_await ui->PlayStartEffect();
    if (auto* game = _game.Get())
        game->StartGame();
    _started = true;
}

void InGameSceneVM::Bind() {
    if (!_prop->IsPlayable())
        return;
    auto game = _prop->Game;
    // The subscriptions use this directly, and AddTo(this) ends them together with the object.
    game->State.CurrentState
        .Subscribe([this](StateType state) {
            // Input is open only while playing; _exiting keeps it blocked if the state still
            // changes on the way out.
            if (auto* ui = _ui.Get())
                ui->SetInputBlock(state != StateType::Playing || _exiting);
            // A clear is handled once per stage, as it saves progress, whereas a fail may come
            // again after a revive and opens a new offer each time.
            if (state == StateType::Clear && !_clearStarted) {
                _clearStarted = true;
                StartRoutine(ClearGame());
            } else if (state == StateType::Fail) {
                StartRoutine(FailGame());
            }
        })
        .AddTo(this);
    game->MoveCount
        .Subscribe([this](int count) {
            if (auto* ui = _ui.Get())
                ui->SetMoveCount(count);
        })
        .AddTo(this);
}

void InGameSceneVM::SetEvent() {
    SceneVM::SetEvent();
    auto* ui = _ui.Get();
    if (!ui || !_prop->IsPlayable())
        return;
    // Home and reset share one confirm popup call and differ only in the action run on consent;
    // the HUD is looked up again at each press because it may be gone.
    ui->OnClickHome()
        .Subscribe([this](Engine::Unit) {
            if (auto* hud = _ui.Get())
                hud->ShowConfirmPopup([this] { QuitGame(); }, {});
        })
        .AddTo(this);
    ui->OnClickReset()
        .Subscribe([this](Engine::Unit) {
            if (auto* hud = _ui.Get())
                hud->ShowConfirmPopup([this] { ResetGame(); }, {});
        })
        .AddTo(this);
    ObservableExtension::SubscribeAsBtn<Engine::Unit>(ui->OnClickSetting(), [this](const Engine::Unit&) {
        if (auto* hud = _ui.Get())
            hud->ShowSettingPopup([this] { QuitGame(); });
    }).AddTo(this);
    ui->OnUseBooster().Subscribe([this](BoosterType type) { UseBooster(type); }).AddTo(this);
}

void InGameSceneVM::Update() {
    // Also stops a second reload, since ReloadScene sets _exiting.
    if (!_reloadKeyEnabled || _exiting)
        return;
    if (auto* input = Engine::Runtime::Current().FindSystem<Engine::InputSystem>())
        if (input->GetKeyDown(Engine::KeyCode::R))
            ReloadScene();
}

Engine::Routine InGameSceneVM::ClearGame() {
    // Read before the model raises the count, so Exit passes on the count from before this clear,
    // while the review check below compares the count after it.
    const int past = NormalStageService::I().TotalCount();
    // The callbacks below hold the model itself rather than this, so a reward can still be granted
    // if the view-model goes away first.
    auto model = _prop;
    InGameClearData data = model->ClearGame();
    if (ParameterService::I().GetInt("show_review_stage") == NormalStageService::I().TotalCount())
        co_await ReviewService::I().ShowReviewPopup();
    if (auto* ui = _ui.Get()) {
        auto onCoins = [model](bool bonus, int coins) { return model->ReceiveClearReward(bonus, coins); };
        auto onSpecial = [model, data] { model->ReceiveRewards(data.SpecialRewards); };
        auto onWillShow = [model] { model->Analytics->SendRewardVideoAdByGameClearBonus(); };
        // Waits until the popup is done; the next scene is chosen only then.
        co_await ui->ShowClearPopup(data, onCoins, onSpecial, onWillShow);
    }
    // Both branches need one type, hence the cast of the stage context to its base.
    auto next = model->IsGoHomeOnClear
                    ? model->GetHomeSceneContext(true)
                    : std::static_pointer_cast<ISceneContext>(model->GetNextInGameSceneContext());
    Exit(next, model->IsShowAdsOnClear(), past);
}

Engine::Routine InGameSceneVM::FailGame() {
    // The model reports the failure here, once; an offer that comes back goes straight to
    // ShowFailPopups and sends no second fail event.
    InGameFailData data = _prop->FailGame();
    co_await ShowFailPopups(data);
}

Engine::Routine InGameSceneVM::ShowFailPopups(InGameFailData data) {
    auto* ui = _ui.Get();
    if (!ui || !_prop->Game)
        co_return;
    auto onCoin = [this](int moves) {
        // A successful revive moves the state out of Fail, so a state still in Fail below means
        // that nothing was bought.
        _prop->ReviveByCoin(moves);
        // The coin button is off without the coins; should a press get through, the offer comes back.
        if (_prop->Game->State.CurrentState.Value() == StateType::Fail)
            StartRoutine(ShowFailPopups(
                InGameFailData{_prop->ReviveCoinCount, _prop->CanReviveByCoin(), _prop->ReviveMoveCount}));
    };
    auto onVideo = [this](int moves) { ReviveByVideo(moves); };
    auto onReset = [this] { ResetGame(); };
    auto onHome = [this] { QuitGame(); };
    // FailType goes along so that the HUD can tell a bomb from running out of moves.
    co_await ui->ShowGameOverPopup(data, onCoin, onVideo, onReset, onHome, _prop->Game->FailType);
}

void InGameSceneVM::ReviveByVideo(int moveCount) {
    auto* video = GetGameObject().GetComponent<StageRewardVideo>();
    // A video that fails, times out or ends without the reward brings the offer back: the stage never stays
    // in failure with no popup.
    auto again = [this] {
        // Offers again only while the game is still in Fail, with the coins checked afresh, as the
        // wallet may have changed since the first offer.
        if (_prop->Game->State.CurrentState.Value() == StateType::Fail)
            StartRoutine(ShowFailPopups(
                InGameFailData{_prop->ReviveCoinCount, _prop->CanReviveByCoin(), _prop->ReviveMoveCount}));
    };
    // Without the video component the attempt counts as a failed video.
    if (!video) {
        again();
        return;
    }
    // The revive hangs on the first callback alone, the one for an earned reward; the last reports
    // the video to the analytics.
    video->Show([this, moveCount] { _prop->ReviveGame(moveCount); }, again,
                [this] { _prop->Analytics->SendRewardVideoAdByRevive(); });
}

void InGameSceneVM::QuitGame() {
    // Checked before the model is called, not just in Exit, so that a second press neither resets
    // the streak nor sends the event again.
    if (_exiting)
        return;
    _prop->QuitGame();
    Exit(_prop->GetHomeSceneContext(false), _prop->IsShowAdsOnExit(), -1);
}

void InGameSceneVM::ResetGame() {
    if (_exiting)
        return;
    _prop->ResetGame();
    std::shared_ptr<ISceneContext> same = _prop->GetCurrentInGameSceneContext();
    // A stage opened without a usable context has none to reuse, and Exit ignores null, so an
    // equal one is built from the model's fallbacks.
    if (!same)
        same = std::make_shared<InGameSceneContext>(_prop->Type(), _prop->StageTotalCount());
    Exit(same, _prop->IsShowAdsOnReset(), -1);
}

void InGameSceneVM::Exit(std::shared_ptr<ISceneContext> context, bool showInterstitial, int stageCount) {
    if (_exiting || !context)
        return;
    // Set before the ad and the scene change, so that anything they trigger finds the exit already
    // under way.
    _exiting = true;
    if (auto* ui = _ui.Get())
        ui->SetInputBlock(true);
    // The ad is requested before the scene change, with an empty callback: leaving does not wait
    // for it. A stageCount of -1 comes from the exits other than a clear.
    if (showInterstitial)
        AdService::I().ShowFullScreenAd(std::function<void()>{}, stageCount);
    SceneVM::Exit(std::move(context));
}

void InGameSceneVM::UseBooster(BoosterType type) {
    auto* ui = _ui.Get();
    // Read before the use is passed on, so it describes the moment of the press even if the use
    // changes the tutorial.
    const bool inTutorial = ui && ui->IsInBoosterTutorial();
    if (auto* game = _game.Get())
        game->UseBooster(type);
    // The Bomb has no effect on the board; during the booster tutorial (no cancel there) its use ends at
    // once, spent once, and the HUD comes back instead of waiting for an effect that never comes.
    if (type == BoosterType::Bomb && inTutorial) {
        auto& broker = Engine::Rx::MessageBroker::Default();
        // Start goes out before end, as in a use that runs its full course.
        broker.Publish(Messages::OnBoosterEffectStart(type));
        broker.Publish(Messages::OnBoosterEffectEnd(type));
    }
}

void InGameSceneVM::ReloadScene() {
    // Goes around Exit, so no ad is shown and neither the streak nor the analytics are touched;
    // the flag still blocks other exits.
    _exiting = true;
    SceneRouter::Reload();
}

void InGameSceneVM::OnDestroy() {
    // The stage's popups (and their waits) end with the stage.
    if (auto* popups = PopupManager::I())
        popups->RemoveAll();
    SceneVM::OnDestroy();
}

} // namespace ProjectName::InGame
