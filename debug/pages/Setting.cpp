#include <string>

#include "app/popup/PopupManager.h"
#include "debug/data_reset/PlayerDataDeletion.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "engine/core/WeakRef.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"
#include "shop_services/consent/GDPRConfigPopup.h"

namespace DebugMenu {

void Setting::Fill(ListView& view) {
    // The terms popup has no template in this build yet; the row stays so the page keeps its order.
    view.AddItem("利用規約ポップアップを表示する", {});
    view.AddItem("GDPRポップアップを表示する", [] {
        if (auto* manager = PopupManager::I())
            if (auto* popup = manager->Create<GDPRConfigPopup>(GDPRConfigPopup::TemplatePath)) {
                popup->Init();
                popup->Show();
            }
    });
    auto* remove = view.AddItem("データ削除", {});
    auto ref = Engine::RefOf(remove);
    if (remove)
        remove->Init("データ削除", [ref] {
            std::string error;
            if (PlayerDataDeletion::Run(error)) {
                Sdk::Services::Platform().Quit();
                return;
            }
            if (auto* row = ref.Get())
                row->SetTitle("データ削除 (" + error + ")", {1.0f, 0.4f, 0.4f, 1.0f});
        });
}

} // namespace DebugMenu
