#pragma once

#include "app/mvvm/VM.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/WeakRef.h"
#include "game/boot/LoadingSceneModel.h"

namespace ProjectName::Loading {

class LoadingSceneView;
class LoadingGaugeView;

// The boot scene: brings the app up behind the progress bar, then routes to the first real scene.
class LoadingSceneVM : public Shared::MVVM::VM<LoadingSceneModel> {
public:
    Engine::WeakRef<LoadingSceneView> _view;
    Engine::WeakRef<LoadingGaugeView> _gauge;

    Engine::Task<void> InitPurchase();
    // The master-data error panel; its button quits. `reason` (why the data could not be loaded) goes to
    // the log.
    void ShowMasterDataUpdatePopup(const std::string& reason = {});
    // The forced-update panel; its button opens the store page.
    void ShowAppUpdatePopup();
    // The data-sharing popup when the device is in a consent zone and sharing is off; ends at its confirm.
    Engine::Routine ShowGDPRConfigPopup();
    // Nothing to ask on this platform.
    Engine::Routine ShowNotificationRequestPopup();
    // Whether the boot ran to its scene change.
    bool IsBootFinished() const { return _bootFinished; }

protected:
    void Start() override;

private:
    Engine::Routine LoadingAppAsync();
    bool _gdprConfirmed = false;
    bool _bootFinished = false;
};

} // namespace ProjectName::Loading
