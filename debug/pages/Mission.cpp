#include <string>

#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"

namespace DebugMenu {

// The mission-key service and the daily-mission updates are not in this build yet: the rows keep their
// place and do nothing until they land.
void Mission::Fill(ListView& view) {
    view.AddInputItem("指定したキーの値を1増やす", [](const std::string&) {});
    view.AddInputItem("指定したキーで失敗して更新する", [](const std::string&) {});
    view.AddInputItem("指定したキーの値をリセットする", [](const std::string&) {});
    view.AddItem("デイリーミッション進捗一覧", {});
    view.AddItem("デイリーミッションを更新する", {});
    view.AddItem("デイリーミッションを完了する", {});
}

} // namespace DebugMenu
