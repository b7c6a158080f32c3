/*
 * Shows the popup only if the model says a bonus is due, then waits until it has hidden. The
 * receive button and the close event run the same handler, so the model can be asked twice for one
 * day.
 */
#include "outgame/login_bonus/LoginBonusVM.h"

#include "app/popup/PopupManager.h"
#include "outgame/login_bonus/LoginBonusPopup.h"

namespace Kel::LoginBonus {

Engine::Task<void> LoginBonusVM::ShowLoginBonusPopup(int stageCount) {
    auto model = GetModel();
    if (!model || !model->CanRecive(stageCount))
        co_return;
    auto* manager = PopupManager::I();
    auto* popup = manager ? manager->Create<LoginBonusPopup>({}, true) : nullptr;
    if (!popup)
        co_return;
    popup->Init(model->Dtos, model->StepId + 1, model->IsShowAllGet);
    // The handlers hold the model weakly, so the popup doesn't keep it alive.
    std::weak_ptr<LoginBonusModel> weak = model;
    auto recive = [weak](Engine::Unit) {
        if (auto m = weak.lock())
            m->ReciveReward();
    };
    popup->OnReciveReward().Subscribe(recive).AddTo(popup);
    popup->OnClose().AsObservable().Subscribe(recive).AddTo(popup);
    popup->Show();
    auto wait = popup->WaitUntilHide();
    co_await wait;
}

} // namespace Kel::LoginBonus
