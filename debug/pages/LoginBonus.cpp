/*
 * Offers a toggle for the shared date-check flag, shown at its current value, and a button that
 * resets the login bonus data.
 */
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "outgame/login_bonus/LoginBonusService.h"

namespace DebugMenu {

void LoginBonus::Fill(ListView& view) {
    view.AddItem(
        "ログボの日付チェックをスキップする", [](bool on) { IsLoginBonusSkipDateCheck = on; },
        IsLoginBonusSkipDateCheck);
    view.AddItem("ログボをリセットする", [] { LoginBonusService::I().Debug_ResetPlayerData(); });
}

} // namespace DebugMenu
