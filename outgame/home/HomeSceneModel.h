#pragma once

#include <memory>

#include "app/scene/HomeSceneContext.h"
#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "outgame/home_panel/HomePanelModel.h"
#include "outgame/home_panel/PanelMoverModel.h"
#include "outgame/login_bonus/LoginBonusModel.h"

namespace ProjectName::Home {

// The full home scene: header, panels with footer, the banner area, the login bonus.
class HomeSceneModel : public SceneModel {
public:
    HomeSceneModel();

    std::shared_ptr<HomeSceneContext> _context;
    int NormalStageTotalCount = 1;
    bool FooterEnable = false;
    bool FooterBannerEnable = false;
    bool FooterBannerNoAdsBtnEnable = false;
    std::shared_ptr<PanelMoverModel> PanelMover;
    std::shared_ptr<HomePanelModel> HomePanel;
    std::shared_ptr<SkinPanelModel> SkinPanel;
    std::shared_ptr<Kel::LoginBonus::LoginBonusModel> LoginBonus;

    // Follows ad removal, however it was bought (offer, shop, pack, restore).
    const Engine::Rx::ReactiveProperty<bool>& IsNoAds() const { return *_isNoAds; }
    std::shared_ptr<ProjectName::InGame::InGameSceneContext> GetInGameSceneContext() const;
    void ChangePanel(PanelType type) { PanelMover->Change(type); }
    void Dispose() override;

private:
    std::shared_ptr<Engine::Rx::ReactiveProperty<bool>> _isNoAds =
        std::make_shared<Engine::Rx::ReactiveProperty<bool>>(false);
    Engine::Rx::Disposable _noAdsSub;
};

} // namespace ProjectName::Home
