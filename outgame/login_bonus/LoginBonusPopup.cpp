/*
 * Hands each day's row to its cell and turns a cell's receive signal into a grant request followed
 * by a delayed close. Init must have set the cells before SetEvent runs, because SetEvent
 * subscribes only to the active ones.
 */
#include "outgame/login_bonus/LoginBonusPopup.h"

#include "data/master/game/LoginBonusDAO.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FrameStreams.h"

void LoginBonusPopup::Init(const std::vector<LoginBonusService::Row>& rows, int today,
                           bool /*isShowAllGet*/) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        auto* cell = _cells[i].Get();
        if (!cell)
            continue;
        LoginBonusService::Row row;
        // Cell i looks for StepId i + 1, so the rows may come in any order. A day without a row
        // passes an empty one and hides its cell; with five rows, cells 6 and 7 are hidden.
        if (i < rows.size())
            for (const auto& r : rows)
                if (r->StepId == static_cast<int>(i) + 1) {
                    row = r;
                    break;
                }
        cell->Init(row, today);
    }
    BasePopup::Init();
}

void LoginBonusPopup::SetEvent() {
    BasePopup::SetEvent();
    auto self = Engine::RefOf(this);
    for (auto& ref : _cells) {
        auto* cell = ref.Get();
        if (!cell || !cell->GetGameObject().ActiveSelf())
            continue;
        cell->OnReceiveReward()
            .AsObservable()
            .Subscribe([self](Engine::Unit) {
                auto* popup = self.Get();
                if (!popup || popup->_closing)
                    return;
                // Set before the signal goes out, so that a further receive can neither signal
                // again nor restart the timer.
                popup->_closing = true;
                popup->_onReciveReward.OnNext(Engine::Unit{});
                popup->_closeTimer = Engine::Rx::Timer(CloseDelaySeconds)
                                         .Subscribe([self](long long) {
                                             // Already closed by its button: that close asked for the day.
                                             if (auto* p = self.Get(); p && !p->IsPlaying) {
                                                 // The close signal goes out before hiding, just as
                                                 // listeners of OnClose expect a close to be
                                                 // announced.
                                                 p->OnClose().OnNext(Engine::Unit{});
                                                 p->Hide();
                                             }
                                         })
                                         .AddTo(popup);
            })
            .AddTo(this);
    }
}
