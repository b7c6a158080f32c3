/*
 * Declares the views of the home and skin panels, which hold their children by weak reference and
 * pass model parts down to them in Init. The child types are only named here, so code that calls
 * into them needs their own headers, as HomePanelVM.cpp includes.
 */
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
namespace Kel::Skin {
class SkinVM;
}
namespace Kel::WinStreak {
class WinStreakVM;
}

namespace ProjectName::Home {

class HomePanelVM : public BasePanelVM<HomePanelModel> {
public:
    // These references may be empty, so test the result of Get() at each use.
    Engine::WeakRef<Kel::StageProgress::StageProgressVM> _stageProgress;
    Engine::WeakRef<Engine::Button> _noAdsBtn;
    Engine::WeakRef<Engine::Button> _shopBtn;
    Engine::WeakRef<Kel::WinStreak::WinStreakVM> _winStreak;

    void Init(std::shared_ptr<HomePanelModel> model) override;
    void SetNoAdsBtn(bool active);
    Engine::Rx::Observable<Engine::Unit> OnClickShopBtn() const;
    Engine::Rx::Observable<Engine::Unit> OnClickNoAdsBtn() const;
};

class SkinPanelVM : public BasePanelVM<SkinPanelModel> {
public:
    Engine::WeakRef<Kel::Skin::SkinVM> _skin;
    void Init(std::shared_ptr<SkinPanelModel> model) override;
};

} // namespace ProjectName::Home
