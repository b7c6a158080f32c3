/*
 * Swaps screens into the active ad service and store by casting each to its simulated class; a
 * failed cast gives null, so another implementation keeps what it has.
 */
#include "sdk/screens/SimulatedScreens.h"

#include <memory>

#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/screens/SimulatedAdScreen.h"
#include "sdk/screens/SimulatedPurchaseSheet.h"
#include "sdk/store/SimulatedStore.h"

namespace Sdk {

void InstallSimulatedScreens() {
    if (auto* ads = dynamic_cast<SimulatedAdMediation*>(&Services::Ads()))
        ads->SetScreen(std::make_shared<SimulatedAdScreen>());
    if (auto* store = dynamic_cast<SimulatedStore*>(&Services::Store()))
        store->SetPurchaseSheet(std::make_shared<SimulatedPurchaseSheet>());
}

} // namespace Sdk
