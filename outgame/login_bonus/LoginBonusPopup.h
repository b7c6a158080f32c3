#pragma once

#include <vector>

#include "app/popup/BasePopup.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "outgame/login_bonus/LoginBonusCell.h"
#include "outgame/login_bonus/LoginBonusService.h"

// The daily login-bonus popup: one cell per day of the group, today's with the receive button. Receiving
// closes the popup 1.5 s later.
class LoginBonusPopup : public BasePopup {
public:
    static constexpr double CloseDelaySeconds = 1.5;

    std::vector<Engine::WeakRef<Kel::LoginBonus::LoginBonusCell>> _cells;

    using BasePopup::Init;
    // `today`: the day to receive (received days + 1).
    void Init(const std::vector<LoginBonusService::Row>& rows, int today, bool isShowAllGet);
    void SetEvent() override;
    Engine::Rx::Observable<Engine::Unit> OnReciveReward() const { return _onReciveReward.AsObservable(); }

private:
    Engine::Rx::Subject<Engine::Unit> _onReciveReward;
    Engine::Rx::Disposable _closeTimer;
    bool _closing = false;
};
