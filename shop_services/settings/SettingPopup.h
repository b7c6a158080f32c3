#pragma once

#include "app/popup/BasePopup.h"
#include "engine/render/Color.h"

namespace Engine {
class Button;
class Image;
class Runtime;
class Text;
} // namespace Engine

// The settings popup of the home screens and the stage: sound and vibration switches, the page links and
// support mail (outside the stage), the version line, and in the stage a quit button.
class SettingPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Button> _soundBtn;
    Engine::WeakRef<Engine::Image> _soundBtnImg;
    Engine::WeakRef<Engine::Button> _vibeBtn;
    Engine::WeakRef<Engine::Image> _vibeBtnImg;
    Engine::WeakRef<Engine::Button> _termsOfUseBtn;
    Engine::WeakRef<Engine::Button> _privacyPolicyBtn;
    Engine::WeakRef<Engine::Button> _contactUsBtn;
    Engine::WeakRef<Engine::Button> _dataSettingBtn;
    Engine::Color _grayColor{0.62f, 0.62f, 0.66f, 1.0f};
    Engine::WeakRef<Engine::Text> _appInfoText;
    Engine::WeakRef<Engine::Button> _restoreBtn;
    Engine::WeakRef<Engine::Button> _quitBtn;

    // The home screens' form.
    void Init() override { Init(false); }
    void Init(bool isInGame);
    void SetEvent() override;

    Engine::Rx::Observable<Engine::Unit> OnClickDataSetting() const {
        return _onClickDataSetting.AsObservable();
    }
    // The quit button's plain clicks (the stage guards them itself).
    Engine::Rx::Observable<Engine::Unit> OnClickQuit();

    // "{app}_{master}" or "{app}_{master}_{env}".
    static std::string AppInfoLine(const std::string& appVersion, int masterVersion, const std::string& env);
    static void RegisterTemplate(Engine::Runtime& runtime);

    static inline const std::string RestoreTitle = "Restore";
    static inline const std::string RestoreCompleted = "Restore Completed";
    static inline const std::string RestoreFailed = "Restore Failed";
    static inline const std::string RestoreClose = "Close";
    // The restore button's flow (the template's button stays hidden): the busy overlay while the store
    // restores, then a result popup.
    static void Restore();

protected:
    void OnDestroy() override;

private:
    void PaintIcons();
    Engine::Rx::Subject<Engine::Unit> _onClickDataSetting;
    Engine::Rx::Subject<Engine::Unit> _never;
};
