/*
 * Starts the process and the player's data in two stages that the caller runs in order. Init sets
 * process-wide defaults, connects services to each other, opens the database and loads the player
 * services; LoadMasterDataAsync then waits for remote configuration, loads the master data and
 * starts the out-game services through CacheData. IsInitialized links the stages: it opens the
 * second one and the work on pause and resume.
 */
#include "game/boot/KelGameManager.h"

#include <locale>
#include <memory>

#include "app/settings/GlobalParameter.h"
#include "app/sound/KelAudioManager.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameMasterEnvBridge.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/analytics/OutGameAnalytics.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/daily_mission/DailyMissionService.h"
#include "outgame/heart/HeartService.h"
#include "outgame/login_bonus/LoginBonusService.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"
#include "outgame/win_streak/WinStreakService.h"
#include "shop_services/ad_shop/AdShopService.h"
#include "shop_services/analytics/AnalyticsSentEventService.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/FirebaseService.h"
#include "shop_services/free_shop/FreeShopService.h"
#include "shop_services/push/PushService.h"

using Shared::Database::DBModel;

namespace {
// Option changes reach the kept sound manager, whichever scene is loaded.
PlayerOptionService::AudioHooks SoundManagerHooks() {
    PlayerOptionService::AudioHooks hooks;
    hooks.SetSEVolume = [](float v) {
        // The manager is looked up on each call, not captured, so a hook never holds an old
        // pointer and does nothing while no manager exists.
        if (auto* audio = KelAudioManager::I())
            audio->SetSEVolume(v);
    };
    hooks.SetBgmVolume = [](float v) {
        if (auto* audio = KelAudioManager::I())
            audio->SetBgmVolume(v);
    };
    hooks.PauseBGM = [] {
        if (auto* audio = KelAudioManager::I())
            audio->PauseBGM();
    };
    hooks.UnPauseBGM = [] {
        if (auto* audio = KelAudioManager::I())
            audio->UnPauseBGM();
    };
    return hooks;
}
} // namespace

Engine::Routine KelGameManager::Init() {
    // Invariant number and date formatting everywhere: the classic locale formats as "en-US" does, without
    // digit grouping.
    std::locale::global(std::locale::classic());
    Engine::Log::SetEnabled(false);
    auto& runtime = Engine::Runtime::Current();
    runtime.App().TargetFrameRate = GlobalParameter::Fps;
    auto& tweens = runtime.GetSystem<Engine::TweenManager>();
    // The reset comes first, as it would otherwise undo the auto-play setting that follows.
    tweens.ResetSettings();
    tweens.Settings().DefaultAutoPlay = Engine::AutoPlay::Tweens;

    // The bridge, the hooks and the sender are in place before the database and the player
    // services start, so these can use them from their first call.
    PlayerService::I().SetMasterEnvBridge(std::make_shared<GameMasterEnvBridge>());
    PlayerOptionService::I().SetAudioHooks(SoundManagerHooks());
    OutGameAnalytics::I().SetSender([](const std::string& name) { AnalyticsService::I().SendEvent(name); });

    co_await DBModel::I().Init();
    // Without the database nothing of the player can start; the master stage reports the failure.
    if (!DBModel::I().IsInitialize())
        co_return;
    PlayerService::I().Init();
    PlayerOptionService::I().Init();
    AnalyticsSentEventService::I().Init();
    // The volumes are applied after the option service's Init, so that the player's stored values
    // are used.
    if (auto* audio = KelAudioManager::I()) {
        audio->SetSEVolume(PlayerOptionService::I().SeVolume());
        audio->SetBgmVolume(PlayerOptionService::I().BgmVolume());
    }
    // Set last, so a routine that ended early or is still waiting leaves the flag false.
    IsInitialized = true;
}

Engine::Routine KelGameManager::LoadMasterDataAsync(std::function<void()> onLoadVersion,
                                                    std::function<void()> onFail) {
    if (!IsInitialized) {
        if (onFail)
            onFail();
        co_return;
    }
    // The bridge answers the master load from these two services, so both must have their
    // configuration before the load starts.
    co_await AnalyticsService::I().RemoteConfigsReady();
    co_await FirebaseService::I().RemoteConfigsReady();
    auto load = DBModel::I().LoadMasterData(std::move(onLoadVersion), std::move(onFail));
    co_await std::move(load);
    // Reached only when the load routine ends, so the out-game services do not start after a
    // failed load.
    CacheData();
}

void KelGameManager::CacheData() {
    AdShopService::I().Init();
    BoosterService::I().Init();
    DailyMissionService::I().Init();
    FreeShopService::I().Init();
    HeartService::I().Init();
    LoginBonusService::I().Init();
    NormalStageService::I().Init();
    SkinService::I().Init();
    WalletService::I().Init();
    WinStreakService::I().Init();
}

void KelGameManager::OnApplicationPause(bool paused) {
    if (!IsInitialized)
        return;
    // Runs on pause and on resume: returning to the game clears its notifications, and a new pause
    // replaces the old ones instead of adding to them.
    PushService::I().DeleteLocalPush();
    // Only a pause with fully loaded data goes on to schedule notifications and save the player's
    // tables.
    if (!DBModel::I().IsCompleteReady() || !paused)
        return;
    PushService::I().SetLocalPush();
    DBModel::I().Player.PlayerInfo.SaveAll();
    DBModel::I().Player.PlayerAnalytics.SaveAll();
}
