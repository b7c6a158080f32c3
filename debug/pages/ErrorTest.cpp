#include <cstdlib>

#include "app/log/KelDebug.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"

namespace DebugMenu {

// The crash row ends the process with a real abnormal termination (SIGABRT) for the crash reporter, never
// with undefined behaviour that an optimiser may remove or turn into something else.
void ErrorTest::Fill(ListView& view) {
    view.AddItem("ネイティブクラッシュ", [] {
        KelDebug::LogError("debug menu: forced crash");
        std::abort();
    });
    view.AddItem("何もしない", {});
}

} // namespace DebugMenu
