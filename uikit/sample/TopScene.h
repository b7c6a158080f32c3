/*
 * Turns menu presses into scene changes: the scene's builder fills the button fields, and SetEvent
 * pairs them with scene names through ExitOnPress. The model adds only its name.
 */
#pragma once

#include "uikit/sample/SceneName.h"
#include "uikit/sample/SceneVM.h"

namespace UISample {

class TopSceneModel : public SceneModel {
public:
    std::string Name() const override { return SceneName::UISample_00_Top; }
};

// The samples' menu: one button per sample, and back to Home.
class TopSceneVM : public SceneVM<TopSceneVM, TopSceneModel> {
public:
    Engine::WeakRef<BaseButton> _backBtn, _bannerAreBtn, _listBtn, _gridBtn, _tabBtn, _slideBoxBtn,
        _commonPopupBtn, _imageSlidePopupBtn, _rectangleBannerAdPopupBtn;

    void SetEvent() override {
        // "Home" may be the game's own scene or the redirect registered by SampleScenes; either
        // way the press goes by name alone.
        ExitOnPress(_backBtn, SceneName::Home);
        ExitOnPress(_bannerAreBtn, SceneName::UISample_01_BannerArea);
        ExitOnPress(_listBtn, SceneName::UISample_02_List);
        ExitOnPress(_gridBtn, SceneName::UISample_03_Grid);
        ExitOnPress(_tabBtn, SceneName::UISample_04_Tab);
        ExitOnPress(_slideBoxBtn, SceneName::UISample_05_SlideBox);
        // A name that isn't registered is logged by ExitTo, and the menu stays open.
        ExitOnPress(_commonPopupBtn, SceneName::UISample_06_CommonPopup);
        ExitOnPress(_imageSlidePopupBtn, SceneName::UISample_07_ImageSlidePopup);
        ExitOnPress(_rectangleBannerAdPopupBtn, SceneName::UISample_08_RectangleBannerAdPopup);
    }
};

} // namespace UISample
