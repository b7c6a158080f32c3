/*
 * Gathers what the home scene needs before its views are filled: the on/off switches from the
 * parameter service, the child models for the panels and the login bonus, and a reactive flag that
 * follows ad removal. The constructor does the whole setup, and Dispose ends the subscription to
 * the purchase service before the base class cleans up.
 */
#include "outgame/home/HomeSceneModel.h"

#include "app/scene/SceneRouter.h"
#include "data/service/ParameterService.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"

namespace ProjectName::Home {

HomeSceneModel::HomeSceneModel()
    : _context(SceneRouter::GetContext<HomeSceneContext>()),
      NormalStageTotalCount(NormalStageService::I().TotalCount()) {
    auto& params = ParameterService::I();
    FooterEnable = params.GetBool("home_footer_enable");
    FooterBannerEnable = params.GetBool("home_footer_banner_enable");
    FooterBannerNoAdsBtnEnable = params.GetBool("home_no_ads_footer_banner_btn_enable");
    PanelMover = std::make_shared<PanelMoverModel>();
    // The context pointer may be null; the panel is then built as if no stage had just been
    // cleared.
    HomePanel = std::make_shared<HomePanelModel>(NormalStageTotalCount, _context && _context->IsClearStage);
    // The store purchase is set by the view-model, which the game wires to the store.
    SkinPanel = std::make_shared<SkinPanelModel>(NormalStageTotalCount, Kel::Skin::SkinModel::PurchaseFn{});
    LoginBonus = std::make_shared<Kel::LoginBonus::LoginBonusModel>();
    auto& noAds = PlayerPurchaseProductService::I();
    // Takes the present state first; the subscription below can only turn the flag to true, never
    // back.
    _isNoAds->SetValue(noAds.NoAds());
    // Every path that sets ad removal goes through the service, so one subscription covers them all.
    std::weak_ptr<Engine::Rx::ReactiveProperty<bool>> state = _isNoAds;
    // The handler holds the property weakly, so an event that comes after the model is gone does
    // nothing.
    _noAdsSub = noAds.OnNoAdsSet().Subscribe([state](Engine::Unit) {
        if (auto s = state.lock())
            s->SetValue(true);
    });
}

std::shared_ptr<ProjectName::InGame::InGameSceneContext> HomeSceneModel::GetInGameSceneContext() const {
    return std::make_shared<ProjectName::InGame::InGameSceneContext>(ProjectName::InGame::StageType::Normal,
                                                                     NormalStageTotalCount);
}

void HomeSceneModel::Dispose() {
    _noAdsSub.Dispose();
    SceneModel::Dispose();
}

} // namespace ProjectName::Home
