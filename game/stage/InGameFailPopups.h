#pragma once

#include <memory>

#include "app/popup/BasePopup.h"
#include "game/stage/InGameSceneData.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Kel::WinStreak {
class WinStreakModel;
class WinStreakVM;
} // namespace Kel::WinStreak

namespace ProjectName::InGame {

// The revive offer after running out of moves: coins or a video for more moves; the badge warns when a
// running win streak would be lost.
class InGameConfirmOverPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::GameObject> _emoji;
    Engine::WeakRef<Kel::WinStreak::WinStreakVM> _winStreak;
    Engine::WeakRef<Engine::Button> _reviveByCoinBtn;
    Engine::WeakRef<Engine::Text> _reviveByCoinText;
    Engine::WeakRef<Engine::Text> _reviveByCoinCostText;
    Engine::WeakRef<Engine::Button> _reviveByAdBtn;
    Engine::WeakRef<Engine::Text> _reviveByAdBtnText;

    using BasePopup::Init;
    virtual void Init(const InGameFailData& data, std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak);

    Engine::Rx::Observable<Engine::Unit> OnReviveByCoinBtn();
    Engine::Rx::Observable<Engine::Unit> OnReviveByAdBtn();

protected:
    void InitCommon(const InGameFailData& data, std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak);

private:
    std::shared_ptr<Kel::WinStreak::WinStreakModel> _winStreakModel;
    Engine::Rx::Subject<Engine::Unit> _never;
};

// The revive offer after a bomb went off; its move texts are the template's own.
class InGameConfirmOverByBombPopup : public InGameConfirmOverPopup {
public:
    void Init(const InGameFailData& data, std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) override;
};

// After a failure that was not revived: retry or go home.
class InGameOverPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Button> _resetBtn;
    Engine::WeakRef<Engine::Button> _homeBtn;

    Engine::Rx::Observable<Engine::Unit> OnResetBtn();
    Engine::Rx::Observable<Engine::Unit> OnHomeBtn();

private:
    Engine::Rx::Subject<Engine::Unit> _never;
};

// Asks before leaving a stage while a win streak runs.
class InGameConfirmQuitPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Button> _quitBtn;
    Engine::WeakRef<Kel::WinStreak::WinStreakVM> _winStreak;

    using BasePopup::Init;
    void Init(std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak);
    Engine::Rx::Observable<Engine::Unit> OnQuit();

private:
    std::shared_ptr<Kel::WinStreak::WinStreakModel> _winStreakModel;
    Engine::Rx::Subject<Engine::Unit> _never;
};

} // namespace ProjectName::InGame
