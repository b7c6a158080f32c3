/*
 * Checks volume fades on a source and the music helpers that fade in, fade out and cross-fade.
 * Fades advance as the harness runs frames, so a test starts one, runs part of it, checks the
 * volume on the way, then runs past the end. Completion callbacks are counted to show that a fade
 * reports its end once, or not at all when it is replaced, killed or loses its source.
 */
#include "engine/audio/Music.h"
#include "tests/engine_audio/AudioFixture.h"

using namespace Engine;

TEST_F(AudioTest, AFadeMovesTheVolumeOverFrameTimeAndCompletesOnce) {
    auto* source = Source();
    source->SetVolume(1.0f);
    int completed = 0;
    auto fade = source->FadeVolume(0.0f, 1.0f, [&] { ++completed; });
    H.RunSeconds(0.5);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.02f);
    EXPECT_TRUE(fade.IsActive());
    H.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(source->IsFading());
    H.RunSeconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioTest, AFadeFollowsUnscaledTime) {
    auto* source = Source();
    // With the time scale at zero, a fade on scaled time would not move at all.
    H.Runtime().GetTime().TimeScale = 0.0f;
    source->FadeVolume(0.0f, 0.5f);
    H.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST_F(AudioTest, ANewFadeReplacesTheRunningOneWhichNeverCompletes) {
    auto* source = Source();
    int first = 0, second = 0;
    source->FadeVolume(0.0f, 1.0f, [&] { ++first; });
    H.RunSeconds(0.5);
    source->FadeVolume(1.0f, 0.5f, [&] { ++second; });
    // Runs well past the 0.5 s the first fade still had left, so a late completion of it would be
    // counted.
    H.RunSeconds(1.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioTest, AKilledFadeOrAGoneSourceNeverCompletes) {
    auto* kept = Source("Kept");
    auto* gone = Source("Gone");
    int completed = 0;
    auto fade = kept->FadeVolume(0.0f, 1.0f, [&] { ++completed; });
    gone->FadeVolume(0.0f, 1.0f, [&] { ++completed; });
    H.RunSeconds(0.5);
    fade.Kill();
    GameObject::Destroy(&gone->GetGameObject());
    H.RunSeconds(1.0);
    EXPECT_EQ(completed, 0);
    // Killing leaves the volume where it was, halfway from 1 to 0, with no jump to the end value.
    EXPECT_NEAR(kept->Volume(), 0.5f, 0.02f);
}

TEST_F(AudioTest, FadeInStartsSilentAndRisesToTheVolume) {
    auto* music = Source();
    Music::FadeIn(*music, Clip("BGM/a", 5.0), 0.5f, true, 0.8f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->AppliedGain(), 0.0f);
    H.RunSeconds(0.25);
    // Half of the 0.5 s fade towards 0.8 gives 0.4.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.02f);
    H.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(music->AppliedGain(), 0.8f);
}

TEST_F(AudioTest, FadeOutStopsAndClearsTheMusic) {
    auto* music = Source();
    music->SetClip(Clip("BGM/a", 5.0));
    music->Play();
    Music::FadeOut(*music, 0.5f);
    H.RunSeconds(0.3);
    EXPECT_TRUE(music->IsPlaying());
    H.RunSeconds(0.3);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), nullptr);
}

TEST_F(AudioTest, CrossFadeFadesOutThenRestartsWithTheNextTrack) {
    auto* music = Source();
    auto home = Clip("BGM/home", 5.0);
    music->SetClip(home);
    music->SetVolume(1.0f);
    music->Play();
    H.RunSeconds(1.0);
    Music::CrossFade(*music, home, 0.5f, 0.5f, true, 0.6f);
    H.RunSeconds(0.25);
    // Halfway through the fade-out from 1.0 the old track still plays on, at about 1.25 s.
    EXPECT_NEAR(music->Volume(), 0.5f, 0.03f);
    EXPECT_GT(music->Time(), 1.0f);
    // 0.55 s in all: the 0.5 s fade-out is over and the rise is 0.05 s in, so the volume is near
    // 0.6 * 0.1 = 0.06.
    H.RunSeconds(0.3);
    // The same track starts again from the beginning, silent, and rises.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), home);
    EXPECT_LT(music->Time(), 0.1f);
    EXPECT_LT(music->Volume(), 0.1f);
    H.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
}

TEST_F(AudioTest, CrossFadeToNoTrackLeavesTheMusicStoppedAndCleared) {
    auto* music = Source();
    music->SetClip(Clip("BGM/home", 5.0));
    music->Play();
    // This clip was not written, so the load gives null and the fade-out has nothing to hand over
    // to.
    Music::CrossFade(*music, Audio().LoadClip("BGM/absent"), 0.5f, 0.5f, true, 1.0f);
    H.RunSeconds(1.5);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), nullptr);
}
