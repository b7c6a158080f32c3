/*
 * Draws a purchase sheet over the bottom two fifths of the screen and passes on the player's
 * answer. Show takes down a sheet still up, builds the new one on its own canvas and gives both
 * buttons one shared callback. A press reports the answer but does not close the sheet, and Hide
 * closes it without sending an answer.
 */
#include "sdk/screens/SimulatedPurchaseSheet.h"

#include <memory>
#include <utility>

#include "engine/ui/Image.h"
#include "sdk/screens/ScreenKit.h"

namespace Sdk {

namespace {
const Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
const Engine::Color Sheet{0.97f, 0.97f, 0.98f, 1.0f};
const Engine::Color Ink{0.12f, 0.12f, 0.16f, 1.0f};
const Engine::Color Muted{0.45f, 0.46f, 0.52f, 1.0f};
const Engine::Color BuyGreen{0.10f, 0.55f, 0.32f, 1.0f};
const Engine::Color CancelGray{0.55f, 0.56f, 0.60f, 1.0f};
} // namespace

// The sheet's canvas outlives scene loads, so it must not be left behind when its owner goes.
SimulatedPurchaseSheet::~SimulatedPurchaseSheet() {
    Hide();
}

void SimulatedPurchaseSheet::Show(const PurchaseSheetRequest& request,
                                  std::function<void(bool buy)> onAnswer) {
    Hide();
    using namespace ScreenKit;
    auto* root = MakeOverlayCanvas(RootName, SortingOrder);
    _root = Engine::RefOf(root);

    // The dimmed backdrop swallows taps meant for the game behind the sheet.
    auto* dim = AddPanel(root, "Dim", Dim, {0, 0}, {1, 1});
    auto* sheet = AddPanel(&dim->GetGameObject(), "Sheet", Sheet, {0, 0}, {1, 0.4f});
    auto* s = &sheet->GetGameObject();
    AddLabel(s, "Store", "Simulated store", 40, Muted, {0.06f, 0.84f}, {0.94f, 0.95f},
             Engine::TextAnchor::MiddleLeft);
    AddLabel(s, "Title", request.Title, 64, Ink, {0.06f, 0.64f}, {0.70f, 0.80f},
             Engine::TextAnchor::MiddleLeft);
    AddLabel(s, "Price", request.PriceString, 64, Ink, {0.70f, 0.64f}, {0.94f, 0.80f},
             Engine::TextAnchor::MiddleRight);
    AddLabel(s, "Note", "Test purchase: no money is charged", 36, Muted, {0.06f, 0.52f}, {0.94f, 0.62f},
             Engine::TextAnchor::MiddleLeft);

    // One answer only, whichever button comes first.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    auto press = [answer](bool buy) {
        // Both buttons hold copies of press that point to the same stored function. It is emptied
        // before the call, so a second press, even one made during the callback, finds nothing.
        // The local fn also keeps the callback alive if it hides the sheet while running. An empty
        // onAnswer is skipped by the same test.
        if (auto fn = std::exchange(*answer, nullptr))
            fn(buy);
    };
    AddButton(s, "Buy", "Buy", BuyGreen, {0.06f, 0.26f}, {0.94f, 0.44f}, [press] { press(true); });
    AddButton(s, "Cancel", "Cancel", CancelGray, {0.06f, 0.06f}, {0.94f, 0.22f}, [press] { press(false); });
}

void SimulatedPurchaseSheet::Hide() {
    ScreenKit::DestroyRoot(_root);
}

} // namespace Sdk
