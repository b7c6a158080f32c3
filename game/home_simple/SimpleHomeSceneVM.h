#pragma once

#include "app/scene/SceneVM.h"
#include "engine/core/WeakRef.h"
#include "game/home_simple/SimpleHomeSceneModel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace ProjectName::Home {

// The reduced home scene: a play button labelled with the next stage, and the settings button.
class SimpleHomeSceneVM : public SceneVM<SimpleHomeSceneModel> {
public:
    static constexpr double SettingClickInterval = 0.1;
    Engine::WeakRef<Engine::Button> _inGameBtn;
    Engine::WeakRef<Engine::Text> _inGameBtnText;
    Engine::WeakRef<Engine::Button> _settingBtn;

    Engine::Task<void> InitAsync(std::shared_ptr<SimpleHomeSceneModel> model) override;
    void SetEvent() override;
    void ExitToInGame();
    void ShowSettingPopup();
    // "LEVEL {0}" with the stage count.
    static std::string PlayLabel(int stageTotalCount);
};

} // namespace ProjectName::Home
