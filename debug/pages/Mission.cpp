#include <string>

#include "data/model/DBModel.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "outgame/daily_mission/DailyMissionService.h"
#include "outgame/daily_mission/MissionKeyService.h"

namespace DebugMenu {

namespace {

// The counter a mission counts: the key of its first master row.
const std::string* KeyOf(int missionId) {
    for (const auto& row : Shared::Database::DBModel::I().Game.DailyMission.Values())
        if (row && row->MissionId == missionId)
            return &row->MissionKey;
    return nullptr;
}

// Counts every one of today's missions up to its goal; one already there is left as it is.
void CompleteTodaysMissions() {
    for (const auto& mission : DailyMissionService::I().CreateCurrentMissionData()) {
        const int left = mission.ClearCount - mission.ProgressCount;
        if (const auto* key = KeyOf(mission.MissionId); key && left > 0)
            MissionKeyService::I().AddKey(*key, true, true, left);
    }
}

} // namespace

void Mission::Fill(ListView& view) {
    view.AddInputItem("指定したキーの値を1増やす",
                      [](const std::string& key) { MissionKeyService::I().AddKey(key, true, true, 1); });
    view.AddInputItem("指定したキーで失敗して更新する",
                      [](const std::string& key) { MissionKeyService::I().AddKey(key, false, false, 1); });
    view.AddInputItem("指定したキーの値をリセットする",
                      [](const std::string& key) { MissionKeyService::I().Debug_ResetKey(key); });
    view.AddItem("デイリーミッション進捗一覧",
                 [] { (void)DailyMissionService::I().CreateCurrentMissionData(); });
    view.AddItem("デイリーミッションを更新する", [] { DailyMissionService::I().UpdateProgressAll(); });
    view.AddItem("デイリーミッションを完了する", CompleteTodaysMissions);
}

} // namespace DebugMenu
