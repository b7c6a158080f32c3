#pragma once

#include <memory>
#include <string>

#include "app/sound/KelAudioManager.h"
#include "app/time/ClockSource.h"
#include "data/model/DBModel.h"
#include "data/player/PlayerInfoDAO.h"
#include "data/service/PlayerOptionService.h"
#include "engine/core/GameObject.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "shop_services/ads/AdService.h"
#include "tests/outgame/EconomyFixture.h"

namespace AdsTest {

// Stage orders 1 to 4 with interstitial gaps of 60, 120, 200 and 90 s, orders 3 and 4 repeating beyond 4.
inline const char* const AdsMaster = R"({
  "parameter": [["id","keyword","number"], [],
    [1,"fullscreen_ad_rate",1], [2,"fullscreen_ad_show_game_start_time",300],
    [3,"reward_video_to_inter_ad_interval",30], [4,"reward_video_ad_result_timeout",10]],
  "stage_normal_order": [["id","order_id","stage_id","is_repeat","inter_ad_interval"], [],
    [1,1,1,0,60], [2,2,2,0,120], [3,3,3,1,200], [4,4,4,1,90]]
})";

// The ad service on the simulated SDK (answers on the next frame, ads of 1 s), a sound manager whose
// volumes follow the player's options (music 0.8, effects 0.6), and a game clock set by hand.
class AdsFixture : public OutGameTest::EconomyFixture {
protected:
    static constexpr float Bgm = 0.8f;
    static constexpr float Se = 0.6f;

    explicit AdsFixture(std::string master = AdsMaster) : EconomyFixture(std::move(master)) {
        auto& c = Ads().Controls();
        c.InitDelay = c.LoadDelay = 0.0;
        c.AdSeconds = 1.0;
        H().LoadScene("Sound", [this](Engine::Scene&) {
            Audio = Engine::GameObject::Create("KelAudioManager")->AddComponent<KelAudioManager>();
        });
        PlayerOptionService::I().SetBgmVolume(Bgm);
        PlayerOptionService::I().SetSeVolume(Se);
        Audio->SetBgmVolume(Bgm);
        Audio->SetSEVolume(Se);
        NormalStageService::I().Init();
    }

    // Starts the SDK and lets the first ads load.
    void StartAds() {
        AdService::I().InitSdk({});
        ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsMaxInitialized; }, 5.0));
        H().RunFrames(2);
    }
    static Sdk::SimulatedAdMediation& Ads() { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>(); }
    static const Sdk::CallLog& Log() { return Ads().Log(); }
    static Shared::Database::Player::PlayerInfoDTO& Info() {
        return *Shared::Database::DBModel::I().Player.PlayerInfo.Value();
    }
    bool Muted() const { return Audio->BgmVolume == 0.0f && Audio->SeVolume == 0.0f; }
    bool Restored() const { return Audio->BgmVolume == Bgm && Audio->SeVolume == Se; }

    VirtualClock Clock{1'700'000'000};
    KelAudioManager* Audio = nullptr;
};

} // namespace AdsTest
