/*
 * Hands the sub-models of the home and skin panels to their child views, then passes each panel's
 * model on to the base view. A child or button whose reference is empty is skipped, so a scene may
 * leave parts out.
 */
#include "outgame/home_panel/HomePanelVM.h"

#include "app/button/ObservableExtension.h"
#include "engine/ui/Button.h"
#include "outgame/skin_screen/SkinVM.h"
#include "outgame/stage_ladder/StageProgressVM.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace ProjectName::Home {

void HomePanelVM::Init(std::shared_ptr<HomePanelModel> model) {
    if (auto* ladder = _stageProgress.Get())
        ladder->Init(model->StageProgress);
    if (auto* streak = _winStreak.Get()) {
        streak->Init(model->WinStreak);
        streak->PlayIdleAnim();
    }
    // Goes last because the move empties `model`, which the lines above still read.
    BasePanelVM::Init(std::move(model));
}

void HomePanelVM::SetNoAdsBtn(bool active) {
    if (auto* b = _noAdsBtn.Get())
        b->GetGameObject().SetActive(active);
}

Engine::Rx::Observable<Engine::Unit> HomePanelVM::OnClickShopBtn() const {
    auto* b = _shopBtn.Get();
    // With no button the caller gets a default-constructed observable, not a null dereference.
    return b ? ObservableExtension::OnBtnClick(*b) : Engine::Rx::Observable<Engine::Unit>();
}

Engine::Rx::Observable<Engine::Unit> HomePanelVM::OnClickNoAdsBtn() const {
    auto* b = _noAdsBtn.Get();
    return b ? ObservableExtension::OnBtnClick(*b) : Engine::Rx::Observable<Engine::Unit>();
}

void SkinPanelVM::Init(std::shared_ptr<SkinPanelModel> model) {
    if (auto* skin = _skin.Get())
        skin->Init(model->Skin);
    BasePanelVM::Init(std::move(model));
}

} // namespace ProjectName::Home
