#pragma once

#include "engine/rx/Observable.h"
#include "outgame/home_panel/BasePanelVM.h"
#include "outgame/home_panel/HomePanelModel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kel::StageProgress {
class StageProgressVM;
}

namespace ProjectName::Home {

class HomePanelVM : public BasePanelVM<HomePanelModel> {
public:
    Engine::WeakRef<Kel::StageProgress::StageProgressVM> _stageProgress;
    Engine::WeakRef<Engine::Button> _noAdsBtn;
    Engine::WeakRef<Engine::Button> _shopBtn;
    Engine::WeakRef<Engine::Text> _winStreakText;

    void Init(std::shared_ptr<HomePanelModel> model) override;
    void SetNoAdsBtn(bool active);
    Engine::Rx::Observable<Engine::Unit> OnClickShopBtn() const;
    Engine::Rx::Observable<Engine::Unit> OnClickNoAdsBtn() const;
};

class SkinPanelVM : public BasePanelVM<SkinPanelModel> {};

} // namespace ProjectName::Home
