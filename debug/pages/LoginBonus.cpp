#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"

namespace DebugMenu {

void LoginBonus::Fill(ListView& view) {
    view.AddItem(
        "ログボの日付チェックをスキップする", [](bool on) { IsLoginBonusSkipDateCheck = on; },
        IsLoginBonusSkipDateCheck);
    // The login-bonus service has no reset yet.
    view.AddItem("ログボをリセットする", {});
}

} // namespace DebugMenu
