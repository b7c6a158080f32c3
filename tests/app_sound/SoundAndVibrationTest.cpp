// The sound manager's option gate and the vibration manager's back-end.
#include <gtest/gtest.h>

#include "app/sound/AudioService.h"
#include "app/sound/KelAudioManager.h"
#include "app/vibration/KelVibrateManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "sdk/Services.h"
#include "sdk/haptics/SimulatedHaptics.h"
#include "tests/support/Harness.h"

namespace {

// Builds both managers with real audio sources and simulated haptics. The options are plain flags
// read through callbacks, so flipping one in a test takes effect at the next play.
class Managers : public ::testing::Test {
protected:
    Managers() {
        Sdk::Services::Reset();
        h.LoadScene("Managers", [this](Engine::Scene&) {
            auto* obj = Engine::GameObject::Create("KelAudioManager");
            audio = obj->AddComponent<KelAudioManager>();
            se = Engine::GameObject::Create("SE", &obj->GetTransform())->AddComponent<Engine::AudioSource>();
            bgm =
                Engine::GameObject::Create("BGM", &obj->GetTransform())->AddComponent<Engine::AudioSource>();
            audio->seSource = Engine::RefOf(se);
            audio->bgmSource = Engine::RefOf(bgm);
            audio->IsSoundOn = [this] { return soundOn; };
            vibrate = Engine::GameObject::Create("KelVibrateManager")->AddComponent<KelVibrateManager>();
            vibrate->IsVibeOn = [this] { return vibeOn; };
        });
    }
    ~Managers() override { Sdk::Services::Reset(); }
    // Returns the log by reference, so it can be read again after further calls without being
    // fetched into a copy.
    const Sdk::CallLog& Haptics() { return Sdk::Services::Simulated<Sdk::SimulatedHaptics>().Log(); }

    TestSupport::Harness h;
    bool soundOn = true;
    bool vibeOn = true;
    KelAudioManager* audio = nullptr;
    Engine::AudioSource* se = nullptr;
    Engine::AudioSource* bgm = nullptr;
    KelVibrateManager* vibrate = nullptr;
};

TEST_F(Managers, EffectsOverlapAndAMissingNamePlaysNothing) {
    // Played with no time between them, so both effects are still sounding when counted: the
    // second does not cut off the first.
    audio->PlaySE("se_btn_click");
    audio->PlaySE("coin_get");
    EXPECT_EQ(se->PlayingOneShots(), 2);
    audio->PlaySE("no_such_sound");
    EXPECT_EQ(se->PlayingOneShots(), 2);
    // Stops both overlapping effects at once, not just the latest.
    audio->StopSE();
    EXPECT_EQ(se->PlayingOneShots(), 0);
}

TEST_F(Managers, SoundOffSilencesEveryPlayButVolumesAndPausesStillAct) {
    soundOn = false;
    audio->PlayDefaultButtonSE();
    audio->PlaySE("coin_get");
    EXPECT_EQ(se->PlayingOneShots(), 0);
    EXPECT_FALSE(audio->PlayBGM("se_btn_click", true));
    audio->FadeInBGM("se_btn_click", 0.5f, true);
    audio->CrossFadeBGM("se_btn_click", 0.5f, 0.5f, true);
    // Longer than the fade-out and fade-in together, 0.5 s + 0.5 s, so a track started late by
    // either fade would have shown up as a clip by now.
    h.RunSeconds(1.2);
    EXPECT_EQ(bgm->Clip(), nullptr);
    // Volume changes are not gated by the option: they reach the sources, and the manager keeps
    // the value as well.
    audio->SetSEVolume(0.25f);
    audio->SetBgmVolume(0.5f);
    EXPECT_FLOAT_EQ(se->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->SeVolume, 0.25f);
}

TEST_F(Managers, TheCrossFadeEndsOnTheNewMusicAtTheStoredVolume) {
    // No music ships; an effect clip stands in for a track under "BGM".
    audio->SetBgmVolume(0.8f);
    // Set directly on the source, so that there is something playing to fade out.
    bgm->SetClip(Engine::Runtime::Current().GetSystem<Engine::AudioSystem>().LoadClip("SE/coin_get"));
    bgm->Play();
    audio->CrossFadeBGM("missing_track", 0.5f, 0.5f, true);
    // Halfway through the 0.5 s fade-out, so the volume must already be below 0.8. The further
    // second passes the end of both fades, at 1.0 s.
    h.RunSeconds(0.25);
    EXPECT_LT(bgm->Volume(), 0.8f);
    h.RunSeconds(1.0);
    // The fade-out stopped and cleared the old music; the absent track left it silent at full volume.
    EXPECT_EQ(bgm->Clip(), nullptr);
    // The fade has to return to the stored 0.8, not to 1; the tolerance allows for rounding in the
    // float steps.
    EXPECT_NEAR(bgm->Volume(), 0.8f, 1e-4);
}

TEST_F(Managers, VibrationFollowsTheOptionAndEveryKindIsOneMediumImpact) {
    vibeOn = false;
    for (auto type : {VibrateType::Heavy, VibrateType::Medium, VibrateType::Light, VibrateType::Selection})
        vibrate->PlayVibrate(type);
    // HasVibrator stays false through silenced calls, and below through None with the option on,
    // so neither gets as far as the back-end.
    EXPECT_FALSE(vibrate->HasVibrator());
    vibeOn = true;
    vibrate->PlayVibrate(VibrateType::None);
    EXPECT_FALSE(vibrate->HasVibrator());
    EXPECT_EQ(Haptics().Count("Play"), 0);
    for (auto type : {VibrateType::Heavy, VibrateType::Medium, VibrateType::Light, VibrateType::Selection})
        vibrate->PlayVibrate(type);
    // Compares the whole list of names: four requests give exactly four plays and no other logged
    // call.
    EXPECT_EQ(Haptics().Names(), (std::vector<std::string>(4, "Play")));
    for (const auto& entry : Haptics().Entries())
        EXPECT_EQ(entry.ToString(), "Play(Medium)");
}

} // namespace

namespace {

// The sheet holds one cue with a single track, so index 0 and the name "bounce" can both be used
// to ask for a play.
TEST(AudioServiceTest, APitchSetForATrackLastsAndSoundOffSilencesEveryPlay) {
    TestSupport::Harness h;
    bool soundOn = true;
    AudioService* service = nullptr;
    h.LoadScene("Stage", [&](Engine::Scene&) {
        service = Engine::GameObject::Create("AudioService")->AddComponent<AudioService>();
        auto sheet = std::make_shared<Engine::CueSheet>();
        sheet->Cues.push_back({"InGame", {{"bounce", "SE/coin_get", 1.0f, 1.0f}}});
        service->_cueSheetAsset = sheet;
        service->IsSoundOn = [&] { return soundOn; };
    });
    // The sheet is assigned while the scene is built, and a frame is run before the controller is
    // expected to exist.
    h.RunFrames(1);
    ASSERT_NE(service->CueController(), nullptr);
    service->Play(0, 1.5f);
    // Gives no pitch, and the 1.5 set by the call before must still be on the sheet's track
    // afterwards.
    service->Play(0);
    EXPECT_FLOAT_EQ(service->_cueSheetAsset->At(0)->Track(0)->Pitch, 1.5f);
    EXPECT_EQ(service->CueController()->PlayingCount(), 2);
    service->Stop();
    soundOn = false;
    service->Play(0);
    service->Play("bounce");
    // With sound off, a requested pitch is not stored either: the track keeps 1.5 and does not
    // change to 2.0.
    service->Play(0, 2.0f);
    EXPECT_EQ(service->CueController()->PlayingCount(), 0);
    EXPECT_FLOAT_EQ(service->_cueSheetAsset->At(0)->Track(0)->Pitch, 1.5f);
}

} // namespace
