/*
 * Connects the reduced home's two buttons to the scene change and the settings popup. InitAsync
 * writes the play label from the model and passes the model on to the base class; SetEvent then
 * binds the clicks, and ExitToInGame reads the stage context back from that model.
 */
#include "game/home_simple/SimpleHomeSceneVM.h"

#include "app/popup/PopupManager.h"
#include "app/sound/KelAudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop_services/settings/SettingPopup.h"

namespace ProjectName::Home {

namespace {
void PlayButtonSound() {
    if (auto* audio = KelAudioManager::I())
        audio->PlaySE("common_button");
}
} // namespace

std::string SimpleHomeSceneVM::PlayLabel(int stageTotalCount) {
    return "LEVEL " + std::to_string(stageTotalCount);
}

Engine::Task<void> SimpleHomeSceneVM::InitAsync(std::shared_ptr<SimpleHomeSceneModel> model) {
    // The label is written before the model is moved into the base call, since the pointer is
    // empty after the move.
    if (auto* text = _inGameBtnText.Get())
        text->SetText(PlayLabel(model->NormalStageTotalCount));
    return SceneInitAsync(std::move(model));
}

void SimpleHomeSceneVM::SetEvent() {
    SceneVM::SetEvent();
    // First takes a single click and then ends, so a double tap cannot start the scene change
    // twice.
    if (auto* play = _inGameBtn.Get())
        play->OnClickAsObservable()
            .First()
            .Subscribe([this](Engine::Unit) {
                PlayButtonSound();
                ExitToInGame();
            })
            .AddTo(this);
    // Settings can be opened again and again, so clicks are thinned out instead: further ones
    // within SettingClickInterval are dropped, which keeps a quick double tap from stacking two
    // popups.
    if (auto* settings = _settingBtn.Get())
        settings->OnClickAsObservable()
            .ThrottleFirst(SettingClickInterval)
            .Subscribe([this](Engine::Unit) {
                PlayButtonSound();
                ShowSettingPopup();
            })
            .AddTo(this);
}

void SimpleHomeSceneVM::ExitToInGame() {
    Exit(_prop->GetInGameSceneContext());
}

void SimpleHomeSceneVM::ShowSettingPopup() {
    auto* manager = PopupManager::I();
    // Without a popup manager, or when no popup could be created, the tap just plays its sound.
    if (auto* popup = manager ? manager->Create<SettingPopup>() : nullptr) {
        popup->Init();
        popup->Show();
    }
}

} // namespace ProjectName::Home
