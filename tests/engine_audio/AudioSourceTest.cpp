/*
 * Drives audio sources through their clip, one-shot and pause states by running the harness for
 * set times and reading back position, gain and counts. The output follows the frame clock, so a
 * position depends on simulated seconds and can be checked with tight tolerances. The usual order
 * is to create the source, set its clip, play, then advance. A source's own clip is tracked apart
 * from its one-shots, which take voices from a pool that other sources draw on too.
 */
#include "tests/engine_audio/AudioFixture.h"

using namespace Engine;

TEST_F(AudioTest, AClipPlaysForItsLengthOnTheFrameClock) {
    auto* source = Source();
    source->SetClip(Clip("SE/one", 0.5));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    H.RunSeconds(0.25);
    EXPECT_NEAR(source->Time(), 0.25, 0.02);
    // 0.25 + 0.2 = 0.45 s is still inside the 0.5 s clip; the next 0.1 s passes its end, and the
    // position then returns to exactly 0.
    H.RunSeconds(0.2);
    EXPECT_TRUE(source->IsPlaying());
    H.RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioTest, ALoopingClipWrapsAndOnlyStopEndsIt) {
    auto* source = Source();
    source->SetClip(Clip("BGM/loop", 0.5));
    source->SetLoop(true);
    source->Play();
    H.RunSeconds(1.3);
    EXPECT_TRUE(source->IsPlaying());
    // Two full passes of 0.5 s take 1.0 of the 1.3 s, leaving 0.3 s into the third.
    EXPECT_NEAR(source->Time(), 0.3, 0.02);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PitchChangesHowFastAClipRuns) {
    auto* source = Source();
    source->SetClip(Clip("SE/one", 1.0));
    source->SetPitch(2.0f);
    source->Play();
    // At pitch 2 the clip advances 0.8 s in 0.4 s; 0.55 s in all would cover 1.1 s, past its 1.0 s
    // length.
    H.RunSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.8, 0.03);
    H.RunSeconds(0.15);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndPlayRestartsFromTheBeginning) {
    auto* source = Source();
    source->SetClip(Clip("SE/one", 1.0));
    source->Play();
    H.RunSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    const float held = source->Time();
    // Two seconds would outlast the whole clip if the pause did not hold it.
    H.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    H.RunSeconds(0.2);
    EXPECT_NEAR(source->Time(), held + 0.2, 0.02);
    source->Play();
    // Without a restart the position would be about 0.5 s here.
    H.RunFrames(1);
    EXPECT_LT(source->Time(), 0.05f);
}

TEST_F(AudioTest, VolumeIsKeptAsGivenAndReachesOpenAlClamped) {
    auto* source = Source();
    source->SetClip(Clip("SE/one", 1.0));
    source->Play();
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(source->AppliedGain(), 0.25f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), -1.0f);
    EXPECT_FLOAT_EQ(source->AppliedGain(), 0.0f);
}

TEST_F(AudioTest, SettingsMadeBeforeTheFirstPlayApply) {
    auto* source = Source();
    source->SetVolume(0.4f);
    source->SetLoop(true);
    source->SetClip(Clip("SE/one", 0.2));
    source->Play();
    EXPECT_FLOAT_EQ(source->AppliedGain(), 0.4f);
    // Longer than the 0.2 s clip, so it still plays only if the loop flag set before the first
    // Play took hold.
    H.RunSeconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOneThatPlays) {
    auto* source = Source();
    source->SetClip(Clip("BGM/a", 1.0));
    source->Play();
    source->SetClip(Clip("BGM/b", 1.0));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "b");
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesVolume) {
    auto* source = Source();
    auto click = Clip("SE/click", 0.3);
    source->SetVolume(0.8f);
    VoiceId first = source->PlayOneShot(click);
    VoiceId second = source->PlayOneShot(click, 0.5f);
    EXPECT_EQ(source->PlayingOneShots(), 2);
    EXPECT_FALSE(source->IsPlaying()); // one-shots are not the source's clip
    // Source volume times one-shot volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Audio().Voices().State(second).Gain, 0.4f);
    source->SetVolume(0.0f); // a full-screen ad silences what already sounds
    EXPECT_FLOAT_EQ(Audio().Voices().State(first).Gain, 0.0f);
    H.RunSeconds(0.35);
    EXPECT_EQ(source->PlayingOneShots(), 0);
    EXPECT_FALSE(Audio().Voices().State(first).Playing);
}

TEST_F(AudioTest, StopPauseAndDestroyReachTheOneShots) {
    auto* a = Source("A");
    auto* b = Source("B");
    auto click = Clip("SE/click", 1.0);
    a->PlayOneShot(click);
    a->PlayOneShot(click);
    b->PlayOneShot(click);
    a->Pause();
    EXPECT_EQ(a->PlayingOneShots(), 2); // held, not stopped
    EXPECT_EQ(Audio().Voices().PlayingCount(), 3);
    a->UnPause();
    a->Stop();
    EXPECT_EQ(a->PlayingOneShots(), 0);
    EXPECT_EQ(b->PlayingOneShots(), 1);
    GameObject::Destroy(&b->GetGameObject());
    H.RunFrames(1);
    EXPECT_EQ(Audio().Voices().PlayingCount(), 0);
}

TEST_F(AudioTest, ABusyPoolGivesTheOldestVoiceToTheNewestSound) {
    auto* source = Source();
    auto click = Clip("SE/click", 1.0);
    std::vector<VoiceId> voices;
    // Three sounds more than the pool has voices, so the first three lose theirs. The id handed
    // out for a taken voice must then read as not playing, though the voice itself sounds again
    // under a newer id.
    const int total = Audio().Voices().Size() + 3;
    for (int i = 0; i < total; ++i)
        voices.push_back(source->PlayOneShot(click));
    EXPECT_EQ(source->PlayingOneShots(), Audio().Voices().Size());
    EXPECT_FALSE(Audio().Voices().State(voices.front()).Playing);
    EXPECT_TRUE(Audio().Voices().State(voices.back()).Playing);
}

TEST_F(AudioTest, PausingTheAppHoldsSoundAndFadesUntilResume) {
    auto* music = Source("Music");
    music->SetClip(Clip("BGM/a", 1.0));
    music->Play();
    music->FadeVolume(0.0f, 1.0f);
    auto* effects = Source("Effects");
    effects->PlayOneShot(Clip("SE/click", 0.5));
    H.RunSeconds(0.25);
    const float time = music->Time();
    const float volume = music->Volume();

    H.Runtime().SetPaused(true);
    // Two seconds outlast both clips and the one-second fade, so anything that still advanced
    // during the pause would show.
    H.RunSeconds(2.0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Time(), time);
    EXPECT_FLOAT_EQ(music->Volume(), volume);
    EXPECT_EQ(effects->PlayingOneShots(), 1);

    H.Runtime().SetPaused(false);
    // The click has now had 0.25 + 0.3 = 0.55 s of running time, past its 0.5 s; the music's 1.0 s
    // clip goes on.
    H.RunSeconds(0.3);
    EXPECT_EQ(effects->PlayingOneShots(), 0);
    EXPECT_NEAR(music->Time(), time + 0.3, 0.02);
}

TEST_F(AudioTest, DisablingTheObjectStopsItsSound) {
    auto* source = Source();
    source->SetClip(Clip("BGM/a", 1.0));
    source->Play();
    source->PlayOneShot(source->Clip());
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayingOneShots(), 0);
}

TEST_F(AudioTest, SoundMadeWhileTheAppIsPausedWaitsForResume) {
    H.Runtime().SetPaused(true); // before the audio system exists
    auto* source = Source();
    source->SetClip(Clip("SE/one", 0.5));
    source->Play();
    H.RunSeconds(1.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    H.Runtime().SetPaused(false);
    H.RunSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());
}
