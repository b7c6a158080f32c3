#pragma once

#include <functional>

#include "app/scene/SceneVM.h"
#include "engine/core/WeakRef.h"
#include "outgame/home/HomeSceneModel.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Kel::LoginBonus {
class LoginBonusVM;
}

namespace ProjectName::Home {

class HomePanelVM;
class PanelFooterView;
class PanelMoverVM;
class SkinPanelVM;

// The full home scene: input stays blocked until the header has slid in and the day's login bonus has been
// dealt with.
class HomeSceneVM : public SceneVM<HomeSceneModel> {
public:
    // The longest the start waits for the header's slide (it may be replaced by another slide).
    static constexpr double HeaderWaitSeconds = 1.0;

    Engine::WeakRef<Engine::GameObject> _inputBlock;
    Engine::WeakRef<Engine::Button> _settingBtn;
    Engine::WeakRef<PanelMoverVM> _panelMover;
    Engine::WeakRef<PanelFooterView> _panelFooter;
    Engine::WeakRef<HomePanelVM> _homePanel;
    Engine::WeakRef<SkinPanelVM> _skinPanel;
    Engine::WeakRef<Engine::GameObject> _footerBannerArea;
    Engine::WeakRef<Engine::Button> _footerBannerBtn;
    Engine::WeakRef<Kel::LoginBonus::LoginBonusVM> _loginBonus;
    // The bottom banner ad, wired by the game (the ad service sits beside this layer).
    std::function<void()> ShowBannerBottom;
    std::function<void()> HideBannerBottom;
    // The shop, the settings popup and the no-ads offer, wired by the game for the same reason. The no-ads
    // hook is only called while ads are not removed.
    std::function<void()> ShowShop;
    std::function<void()> ShowSettingPopup;
    std::function<void()> ShowShopNoAdsPopup;
    // Buys a store-priced skin of the skin screen; its grant comes back as an item message.
    Kel::Skin::SkinModel::PurchaseFn BuySkinWithPurchase;
    Kel::Skin::SkinModel::PriceFn SkinPriceText;

    Engine::Task<void> InitAsync(std::shared_ptr<HomeSceneModel> model) override;
    void Bind() override;
    void SetEvent() override;

    void OnFooterTabChange(PanelType type);
    void ExitToInGame();
    void ShowHeartRecoveryPopup();
    void SetInput(bool enabled);
    // The start has run through all its steps.
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
    bool _exiting = false;
};

} // namespace ProjectName::Home
