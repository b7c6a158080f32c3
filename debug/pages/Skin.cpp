/*
 * Adds three debug rows that call SkinService directly: unlock one skin by its typed ID, unlock
 * all, or lock all.
 */
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "outgame/skin/SkinService.h"

namespace DebugMenu {

void Skin::Fill(ListView& view) {
    view.AddInputItem("指定したIDのスキンを解放する", [](int id) { SkinService::I().Unlock(id); });
    view.AddItem("スキンを全て解放する", [] { SkinService::I().Debug_UnlockAll(); });
    view.AddItem("スキンを全て未解放にする", [] { SkinService::I().Debug_LockAll(); });
}

} // namespace DebugMenu
