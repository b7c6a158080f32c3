/*
 * Sample scene whose view-model wires one button to leave for the top scene and another to flip
 * the banner state held by the model.
 */
#pragma once

#include "uikit/sample/SceneName.h"
#include "uikit/sample/SceneVM.h"

namespace UISample {

class BannerAreaSceneModel : public SceneModel {
public:
    std::string Name() const override { return SceneName::UISample_01_BannerArea; }
};

// A button that shows and hides the banner area.
class BannerAreaSceneVM : public SceneVM<BannerAreaSceneVM, BannerAreaSceneModel> {
public:
    Engine::WeakRef<BaseButton> _backBtn, _tglBannerAreaBtn;

    void SetEvent() override {
        ExitOnPress(_backBtn, SceneName::UISample_00_Top);
        // The state is read at each press, not when the handler is set.
        OnPress(_tglBannerAreaBtn, [this] { _prop->ToggleBannerArea(!_prop->IsBannerArea().Value()); });
    }
};

} // namespace UISample
