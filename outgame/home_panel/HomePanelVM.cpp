#include "outgame/home_panel/HomePanelVM.h"

#include <string>

#include "app/button/ObservableExtension.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/skin_screen/SkinVM.h"
#include "outgame/stage_ladder/StageProgressVM.h"

namespace ProjectName::Home {

void HomePanelVM::Init(std::shared_ptr<HomePanelModel> model) {
    if (auto* ladder = _stageProgress.Get())
        ladder->Init(model->StageProgress);
    if (auto* streak = _winStreakText.Get()) {
        const auto& ws = *model->WinStreak;
        streak->GetGameObject().SetActive(ws.IsUnlock() && ws.CurrentCount() > 0);
        streak->SetText("Win streak " + std::to_string(ws.CurrentCount()));
    }
    BasePanelVM::Init(std::move(model));
}

void HomePanelVM::SetNoAdsBtn(bool active) {
    if (auto* b = _noAdsBtn.Get())
        b->GetGameObject().SetActive(active);
}

Engine::Rx::Observable<Engine::Unit> HomePanelVM::OnClickShopBtn() const {
    auto* b = _shopBtn.Get();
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
