/*
 * Runs the boot as one routine started from Start, in a fixed order: splash, app root, ad SDK,
 * master data, version check, player records, consent, then the scene change. Three cases end it
 * early, each leaving an error panel up when there is one: no app root, failed master data and a
 * forced app update. The model supplies texts and decisions, and the view and gauge are weak
 * references checked before use. The store set-up is the one step that runs alongside without
 * being waited for.
 */
#include "game/boot/LoadingSceneVM.h"

#include "app/popup/PopupManager.h"
#include "app/scene/SceneRouter.h"
#include "app/ui/ErrorPanel.h"
#include "app/ui/GlobalUI.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/boot/KelGameManager.h"
#include "game/boot/LoadingGaugeView.h"
#include "game/boot/LoadingSceneView.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/platform/IPlatform.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/FirebaseService.h"
#include "shop_services/analytics/TenjinService.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/consent/GDPRService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/push/PushService.h"
#include "shop_services/shop/PurchaserShopService.h"

using Shared::Database::DBModel;

namespace ProjectName::Loading {

namespace {
bool SplashFinished() {
    return Engine::Runtime::Current().App().SplashScreenFinished;
}
bool AdSdkReady() {
    return AdService::I().IsMaxInitialized;
}

// Why the data layer could not come up, for the log: the open error first, else the load error.
std::string DataFailureReason() {
    auto& db = DBModel::I();
    return !db.InitError().empty() ? db.InitError() : db.MasterLoadError();
}
} // namespace

void LoadingSceneVM::Start() {
    // Init comes first because it supplies the model that _prop reads from here on.
    Init(std::make_shared<LoadingSceneModel>());
    if (auto* view = _view.Get())
        view->Init(_prop->AppVersion);
    StartRoutine(LoadingAppAsync());
}

Engine::Routine LoadingSceneVM::LoadingAppAsync() {
    // The gauge starts after the splash, so its run is not spent where the player cannot see it.
    co_await Engine::WaitUntil(SplashFinished);
    if (auto* gauge = _gauge.Get())
        gauge->Play();

    auto* manager = KelGameManager::I();
    if (!manager) {
        ShowMasterDataUpdatePopup("the app root is missing from the boot scene");
        co_return;
    }
    co_await manager->Init();
    co_await ShowNotificationRequestPopup();

    // The other SDKs are started from the ad SDK's callback, so they come after it. The routine
    // itself polls IsMaxInitialized each time it is resumed and goes no further until that is
    // true.
    AdService::I().InitSdk([] {
        TenjinService::I().Init();
        FirebaseService::I().InitFirebaseSDK();
        AnalyticsService::I().InitAnalyticsSDK();
    });
    co_await Engine::WaitUntil(AdSdkReady);

    // Built outside the co_await: the actions hold std::function state (see the coroutine rules).
    auto load = manager->LoadMasterDataAsync(
        [this] {
            if (auto* view = _view.Get())
                view->SetMasterInfo(_prop->GameMasterVersion(), _prop->MasterEnv());
        },
        [this] {
            // The popup comes first and the stop second: stopping the routines ends
            // LoadingAppAsync too, so none of the steps after the load run on missing data.
            ShowMasterDataUpdatePopup(DataFailureReason());
            StopAllRoutines();
        });
    co_await std::move(load);

    // Checked before the purchases, the first-boot coins and the start records, so an app that
    // must be updated touches none of them.
    if (VersionService::I().IsForceUpdateAppVersion()) {
        ShowAppUpdatePopup();
        co_return;
    }

    // Not awaited: a slow store does not hold up the boot, so the next scene may open while
    // purchases are still being set up.
    InitPurchase().Forget();

    PlayerService::I().SaveGameStartTime();
    AnalyticsService::I().IncreaseAppStartCount();
    PushService::I().DeleteLocalPush();
    PushService::I().SetSubscribe(true);
    _prop->TryFirstBootProcess();

    co_await ShowGDPRConfigPopup();

    if (auto* gauge = _gauge.Get())
        gauge->Complete();
    // Leaves the full gauge on screen for 0.2 seconds before the scene changes.
    co_await Engine::WaitForSeconds{0.2};
    // Set before the load call, so IsBootFinished is already true when the scene change begins.
    _bootFinished = true;
    SceneRouter::Load(_prop->GetNextSceneContext());
}

// The grant function is handed over at set-up, so the purchase service can deliver a product
// through the shop service without knowing it. Both the function and the task are named locals, in
// line with the coroutine rule noted above.
Engine::Task<void> LoadingSceneVM::InitPurchase() {
    PurchaseService::ApplyPurchase grant = [](const Shared::Database::Game::IapProductDTO& product) {
        return PurchaserShopService::I().ApplyPurchase(product);
    };
    auto init = PurchaseService::I().InitPurchaseSDK(std::move(grant));
    co_await init;
}

void LoadingSceneVM::ShowMasterDataUpdatePopup(const std::string& reason) {
    // The player reads only the panel's own words; why the data failed is for the log.
    if (!reason.empty())
        Engine::Log::Error("master data could not be loaded: " + reason);
    // Without the shared UI or its panel the reason is still logged, and the call returns without
    // showing anything.
    auto* ui = GlobalUI::I();
    auto* panel = ui ? ui->ErrorPanel() : nullptr;
    if (!panel)
        return;
    panel->ShowMasterDataUpdate([] { Sdk::Services::Platform().Quit(); });
}

void LoadingSceneVM::ShowAppUpdatePopup() {
    auto* ui = GlobalUI::I();
    if (auto* panel = ui ? ui->ErrorPanel() : nullptr)
        panel->ShowAppUpdate(
            [] { Sdk::Services::Platform().OpenUrl(VersionService::I().ForceUpdateLink()); });
}

Engine::Routine LoadingSceneVM::ShowGDPRConfigPopup() {
    // Outside the consent zones, or when sharing is already on, the routine ends at once and the
    // boot goes on.
    if (!GDPRService::I().IsGDPRTimeZone() || PlayerService::I().IsShareMyData())
        co_return;
    auto* popups = PopupManager::I();
    auto* popup = popups ? popups->Create<GDPRConfigPopup>(GDPRConfigPopup::TemplatePath, true) : nullptr;
    if (!popup)
        co_return;
    // Cleared before the popup can be confirmed, so an earlier answer cannot end this wait.
    // YesEvent is what sets it again.
    _gdprConfirmed = false;
    // The popup keeps this handler and may outlive the view-model, so the handler holds a weak
    // reference and does nothing once the view-model is gone.
    Engine::WeakRef<LoadingSceneVM> self = Engine::RefOf(this);
    popup->YesEvent.push_back([self] {
        if (auto* me = self.Get())
            me->_gdprConfirmed = true;
    });
    popup->Init();
    popup->Show();
    co_await Engine::WaitUntil([this] { return _gdprConfirmed; });
}

// The lone co_return makes this a coroutine that ends at once, so LoadingAppAsync can await it
// like any other step.
Engine::Routine LoadingSceneVM::ShowNotificationRequestPopup() {
    co_return;
}

} // namespace ProjectName::Loading
