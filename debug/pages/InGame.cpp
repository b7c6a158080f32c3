/*
 * Sets the normal stage count from a number row, then requests the stage for the count the setter
 * returns, not for the typed number.
 */
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "ingame/stage_progress/NormalStageService.h"

namespace DebugMenu {

void InGame::Fill(ListView& view) {
    view.AddInputItem("通常ステージ数を変更する", [](int n) {
        auto& stages = NormalStageService::I();
        stages.GetStageByTotalCount(stages.Debug_SetNormalStageTotalCount(n));
    });
}

} // namespace DebugMenu
