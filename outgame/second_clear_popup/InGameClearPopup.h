#pragma once

#include <memory>

#include "app/anim/TweenSequenceManager.h"
#include "app/popup/BasePopup.h"
#include "engine/async/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "outgame/second_clear_popup/InGameClearPopupData.h"
#include "outgame/second_clear_popup/InGameClearPopupParam.h"
#include "outgame/second_clear_popup/TitleCharAnimator.h"
#include "outgame/win_streak/WinStreakModel.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
} // namespace Engine
namespace Kel::WinStreak {
class WinStreakVM;
}
namespace Kel::DailyMission {
class DailyMissionVM;
}

namespace Vorn::InGame {

class InGameClearPopupContinueBtn;

// The richer clear popup: a letter-by-letter title, the win-streak badge counting up, the daily-mission
// panel, then the continue and home buttons. Its buttons are ignored until that animation has finished;
// the skip button completes the running stage at once.
class InGameClearPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _title;
    Engine::WeakRef<InGameClearPopupContinueBtn> _continueBtn;
    Engine::WeakRef<Kel::WinStreak::WinStreakVM> _winStreak;
    Engine::WeakRef<Kel::DailyMission::DailyMissionVM> _dailyMission;
    Engine::WeakRef<Engine::RectTransform> _homeBtnRoot;
    Engine::WeakRef<Engine::Button> _homeBtn;
    Engine::WeakRef<Engine::Text> _homeBtnText;
    Engine::WeakRef<Engine::Button> _animSkipBtn;
    InGameClearPopupParam _param;

    // The continue and home clicks, once the reward animation has finished.
    Engine::Rx::Observable<Engine::Unit> OnContinue() const { return _onContinue.AsObservable(); }
    Engine::Rx::Observable<Engine::Unit> OnHome() const { return _onHome.AsObservable(); }

    void Init(std::shared_ptr<InGameClearPopupData> data,
              std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak);
    void SetEvent() override;
    // "Show", then the show stream and the reward animation; the clear sound a moment after.
    void Show() override;

    bool CanInput() const { return _canInput; }
    const TitleCharAnimator* TitleTween() const { return _titleTween.get(); }

private:
    Engine::Routine PlayRewardAnim();
    // A new stage of the manager (the running one is completed first).
    Engine::Sequence NewStage(int id);

    std::shared_ptr<InGameClearPopupData> _data;
    std::shared_ptr<Kel::WinStreak::WinStreakModel> _winStreakModel;
    std::unique_ptr<TitleCharAnimator> _titleTween;
    std::unique_ptr<ProjectName::Common::TweenSequenceManager> _sequenceManager;
    bool _canInput = false;
    Engine::Rx::Subject<Engine::Unit> _onContinue;
    Engine::Rx::Subject<Engine::Unit> _onHome;
    Engine::Tween _seTween;
};

} // namespace Vorn::InGame
