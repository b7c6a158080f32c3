// The game template's buttons over its state machine, and the second clear popup: the title letter by
// letter, the skip button, the daily missions and the buttons that answer only once it has finished.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ingame/game_template/SampleGameVM.h"
#include "ingame/game_template/SampleGameView.h"
#include "outgame/daily_mission/MissionKeyService.h"
#include "outgame/daily_mission_panel/DailyMissionVM.h"
#include "outgame/second_clear_popup/InGameClearPopup.h"
#include "outgame/second_clear_popup/InGameClearPopupContinueBtn.h"
#include "outgame/second_clear_popup/InGameClearPopupTemplate.h"
#include "outgame/wallet/WalletService.h"
#include "outgame/win_streak/WinStreakService.h"
#include "tests/outgame_missions/MissionMaster.h"
#include "tests/outgame_missions/ScreenFixture.h"

using namespace MissionsTest;
using SampleGameEngine::StateType;

namespace {

// Drives two screens by taps on a headless runtime: the sample game's clear and fail buttons over
// its state machine, and the popup shown after a clear. The first test wires the view, view model
// and model by hand and follows the state. The second prepares the mission and streak models,
// builds the popup from its registered template, then steps time through the animation and checks
// at each stage which taps are answered. Time moves only when a test runs frames or seconds, so
// the order of taps and waits is part of each check.
class GameTemplateTest : public ScreenFixture {
protected:
    GameTemplateTest() : ScreenFixture(MissionMaster) {}
    // A tap that hits nothing fails here, but the assertion leaves only this helper and the test
    // goes on. The frames after it give the click time to reach its handlers.
    void Tap(const Engine::GameObject& object) {
        ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(object)) << object.Name();
        H().RunFrames(3);
    }
};

TEST_F(GameTemplateTest, TheTemplatesButtonsDriveItsStateAndAFailAfterAClearChangesNothing) {
    auto* canvas = LoadCanvas();
    auto* root = Engine::UiFactory::CreateRect("SampleGame", canvas, {600.0f, 400.0f});
    auto* view = root->GetGameObject().AddComponent<SampleGameEngine::SampleGameView>();
    auto* clear =
        Engine::UiFactory::CreateButton("Clear", &root->GetTransform(), "Clear", {200.0f, 80.0f},
                                        Engine::Colors::White, Engine::Colors::Black, {-150.0f, 0.0f});
    auto* fail =
        Engine::UiFactory::CreateButton("Fail", &root->GetTransform(), "Fail", {200.0f, 80.0f},
                                        Engine::Colors::White, Engine::Colors::Black, {150.0f, 0.0f});
    // The view gets its buttons, and the view model its view, before Init is called with the
    // model.
    view->_gameClearBtn = Engine::RefOf(clear);
    view->_gameFailBtn = Engine::RefOf(fail);
    auto* vm = root->GetGameObject().AddComponent<SampleGameEngine::SampleGameVM>();
    vm->_view = Engine::RefOf(view);
    auto model = std::make_shared<SampleGameEngine::SampleGameModel>();
    std::vector<int> events;
    // Subscribed before StartGame, so the event it raises is caught. The list must hold exactly
    // one 1, which also rules out a second raise.
    model->OnSampleEvent.AsObservable().Subscribe([&events](int v) { events.push_back(v); }).AddTo(vm);
    vm->Init(model);
    EXPECT_EQ(model->State.CurrentState.Value(), StateType::NotStarted);

    vm->StartGame();
    EXPECT_EQ(model->State.CurrentState.Value(), StateType::Playing);
    EXPECT_EQ(events, std::vector<int>{1});
    Tap(clear->GetGameObject());
    EXPECT_EQ(model->State.CurrentState.Value(), StateType::Clear);
    // Clear is an end state: the later fail is ignored.
    Tap(fail->GetGameObject());
    EXPECT_EQ(model->State.CurrentState.Value(), StateType::Clear);

    // The same rule the other way round on a fresh model: once failed, a clear changes nothing.
    auto fresh = std::make_shared<SampleGameEngine::SampleGameModel>();
    auto* other = Engine::UiFactory::CreateRect("Other", canvas, {10.0f, 10.0f});
    auto* otherVm = other->GetGameObject().AddComponent<SampleGameEngine::SampleGameVM>();
    otherVm->Init(fresh); // without a view: only the state machine
    otherVm->StartGame();
    otherVm->FailGame();
    otherVm->ClearGame();
    EXPECT_EQ(fresh->State.CurrentState.Value(), StateType::Fail);
}

TEST_F(GameTemplateTest, TheSecondClearPopupAnswersOnlyAfterItsAnimationAndSkipsAStageAtOnce) {
    // The missions' fixture starts only the daily mission service in its own setup, so the wallet
    // and the streak are started here.
    WalletService::I().Init();
    WinStreakService::I().Init();
    Unlock();
    MissionKeyService::I().AddKey("play", true, true, 1);
    // This first model stores one play. The counters then move on, so the second model finds new
    // progress to show: play from 1 to 2 of 3, and stage_clear from 0 to its goal of 3.
    Kel::DailyMission::DailyMissionModel first;
    first.UpdateProgress();
    MissionKeyService::I().AddKey("play", true, true, 1);
    MissionKeyService::I().AddKey("stage_clear", true, true, 3);
    auto missions = std::make_shared<Kel::DailyMission::DailyMissionModel>();
    missions->UpdateProgress();
    ASSERT_TRUE(missions->CanShow);
    auto streak = std::make_shared<Kel::WinStreak::WinStreakModel>(true, 10);
    // The count is added before the popup gets the model, so there is a count-up to play.
    streak->AddCount();
    ASSERT_TRUE(streak->IsPlayAddAnim());
    auto data = std::make_shared<Vorn::InGame::InGameClearPopupData>(std::vector<ItemData>{}, true, true,
                                                                     true, true, 1);
    // The missions must be in the data before Init hands it to the popup.
    data->SetDailyMissionInfo(missions);

    auto* canvas = LoadCanvas();
    // The template has to be registered before Instantiate can find it by its path.
    Vorn::InGame::InGameClearPopupTemplate::Register(H().Runtime());
    auto* root =
        H().Runtime().GetResources().Instantiate(Vorn::InGame::InGameClearPopupTemplate::Path, canvas);
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<Vorn::InGame::InGameClearPopup>();
    int homes = 0, continues = 0;
    popup->OnHome().Subscribe([&homes](Engine::Unit) { ++homes; }).AddTo(popup);
    popup->OnContinue().Subscribe([&continues](Engine::Unit) { ++continues; }).AddTo(popup);
    // Init only prepares the popup: letters at scale 0, the continue button hidden and the skip
    // button dead. Show starts the animation.
    popup->Init(data, streak);
    ASSERT_NE(popup->TitleTween(), nullptr);
    const int letters = popup->TitleTween()->CharacterCount();
    // The checks need a title long enough for its last letter to be still growing when the skip
    // comes.
    ASSERT_GT(letters, 5);
    EXPECT_EQ(popup->TitleTween()->Scale(0), 0.0f);
    EXPECT_FALSE(popup->_continueBtn.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->_animSkipBtn.Get()->Interactable());

    popup->Show();
    H().RunSeconds(0.6); // the popup's entrance, then the title's first letters
    ASSERT_TRUE(popup->_animSkipBtn.Get()->Interactable());
    EXPECT_LT(popup->TitleTween()->Scale(letters - 1), 1.0f);
    // The tap must land while the title is running; the last letter, still below full size just
    // before, jumps to 1.
    Tap(popup->_animSkipBtn.Get()->GetGameObject());
    EXPECT_EQ(popup->TitleTween()->Scale(letters - 1), 1.0f) << "the skip finishes the title at once";

    // The streak counts up, then the missions come in.
    H().RunSeconds(2.6);
    // The missions are already on screen while the popup still refuses input, so being visible
    // does not mean being ready.
    ASSERT_TRUE(popup->_dailyMission.Get()->_root.Get()->GetGameObject().ActiveSelf());
    Shot("second_clear_popup.png");
    EXPECT_FALSE(popup->CanInput());

    // Stops at the first frame that shows the home button, to tap it in the gap between its
    // appearance and the end of the animation.
    H().RunUntil([&] { return popup->_homeBtnRoot.Get()->GetGameObject().ActiveSelf(); }, 10.0);
    ASSERT_FALSE(popup->CanInput());
    EXPECT_TRUE(popup->_continueBtn.Get()->_hardArea.Get() != nullptr);
    Tap(popup->_homeBtn.Get()->GetGameObject());
    EXPECT_EQ(homes, 0) << "a tap during the animation only skips it";

    ASSERT_TRUE(H().RunUntil([&] { return popup->CanInput(); }, 10.0));
    // The skip button goes away once the popup takes input.
    EXPECT_FALSE(popup->_animSkipBtn.Get()->GetGameObject().ActiveSelf());
    Tap(popup->_homeBtn.Get()->GetGameObject());
    Tap(popup->_continueBtn.Get()->_btn.Get()->GetGameObject());
    // Exactly one: the early tap on the home button was dropped and not kept for later.
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(continues, 1);
}

} // namespace
