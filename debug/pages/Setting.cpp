/*
 * Builds a debug page that opens two consent popups and deletes the player data. The popup rows
 * share one template that creates, initialises and shows the popup type it is given.
 */
#include <string>

#include "app/popup/PopupManager.h"
#include "debug/data_reset/PlayerDataDeletion.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "engine/core/WeakRef.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"
#include "shop_services/consent/ConfirmationOfTermsPopup.h"
#include "shop_services/consent/GDPRConfigPopup.h"

namespace DebugMenu {

namespace {

// Does nothing when there is no popup manager or the popup cannot be created.
template <typename Popup> void ShowPopup() {
    if (auto* manager = PopupManager::I())
        if (auto* popup = manager->Create<Popup>(Popup::TemplatePath)) {
            popup->Init();
            popup->Show();
        }
}

} // namespace

void Setting::Fill(ListView& view) {
    view.AddItem("利用規約ポップアップを表示する", ShowPopup<ConfirmationOfTermsPopup>);
    view.AddItem("GDPRポップアップを表示する", ShowPopup<GDPRConfigPopup>);
    auto* remove = view.AddItem("データ削除", {});
    auto ref = Engine::RefOf(remove);
    if (remove)
        remove->Init("データ削除", [ref] {
            std::string error;
            // After a successful deletion the app quits at once. On failure it stays open and the
            // row shows the error text.
            if (PlayerDataDeletion::Run(error)) {
                Sdk::Services::Platform().Quit();
                return;
            }
            if (auto* row = ref.Get())
                row->SetTitle("データ削除 (" + error + ")", {1.0f, 0.4f, 0.4f, 1.0f});
        });
}

} // namespace DebugMenu
