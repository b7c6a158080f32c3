/*
 * Builds a debug page with the master environment and game version that PlayerService reports,
 * plus one row per environment to switch to. The two title rows are filled once while the page is
 * built and again when their callbacks run. Choosing an environment goes through DebugService and
 * ends the app.
 */
#include <string>

#include "data/service/PlayerService.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "debug/switch/DebugService.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"

namespace DebugMenu {

void MasterData::Fill(ListView& view) {
    view.AddItem(
        "マスタ毎回更新", [](bool on) { DebugService::IsMasterEveryTimeUpdate(on); },
        DebugService::IsMasterEveryTimeUpdate());

    auto* env = view.AddItem("マスタ環境:", {});
    auto envRef = Engine::RefOf(env);
    auto showEnv = [envRef] {
        if (auto* row = envRef.Get())
            row->SetTitle("マスタ環境: " + PlayerService::I().MasterEnv());
    };
    // The callback holds a reference to its own row, so it can only be attached after AddItem has
    // returned that row.
    if (env)
        env->Init("マスタ環境:", showEnv);
    showEnv();

    auto* version = view.AddItem("マスタバージョン:", {});
    auto versionRef = Engine::RefOf(version);
    auto showVersion = [versionRef] {
        if (auto* row = versionRef.Get())
            row->SetTitle("マスタバージョン: " + std::to_string(PlayerService::I().GameVersion()));
    };
    if (version)
        version->Init("マスタバージョン:", showVersion);
    showVersion();

    // Only the fixed environment names are offered; the switches are stored before the app ends.
    for (const auto& name : DebugService::MasterEnvNames())
        view.AddItem(name + "マスタを読み込む", [name] {
            // A name that is refused or cannot be stored leaves both update flags untouched and
            // the app running.
            if (!DebugService::MasterEnv(name))
                return;
            DebugService::IsForceUpdateMaster(true);
            DebugService::IsMasterEveryTimeUpdate(true);
            Sdk::Services::Platform().Quit();
        });
}

} // namespace DebugMenu
