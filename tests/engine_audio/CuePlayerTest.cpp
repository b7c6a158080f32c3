/*
 * Checks that cue players start tracks from a shared cue sheet, by index or by name, on the voices
 * of the audio system. The fixture writes two clips and builds the sheet; a player is bound to a
 * sheet and a cue index. A track's pitch change also reaches another player of the same sheet,
 * while counting and stopping concern just the player's own sounds.
 */
#include "engine/audio/CuePlayer.h"
#include "tests/engine_audio/AudioFixture.h"

using namespace Engine;

class CueTest : public AudioTest {
protected:
    CueTest() {
        // 22050 frames at the default 44100 Hz make 0.5 s, so the 0.6 s run in the overlap test
        // outlasts them.
        WriteWav(Assets() / "Cue/hit.wav", {}, 22050);
        WriteWav(Assets() / "Cue/bounce.wav", {}, 22050);
        Sheet->Cues.push_back(
            Cue{"InGame", {{"hit", "Cue/hit", 0.5f, 1.0f}, {"bounce", "Cue/bounce", 1.0f, 1.0f}}});
        Sheet->Cues.push_back(Cue{"Empty", {}});
    }
    std::shared_ptr<CueSheet> Sheet = std::make_shared<CueSheet>();
};

TEST_F(CueTest, TracksPlayByIndexOrNameAtTheirVolumeAndOverlap) {
    CuePlayer player(Sheet, 0);
    VoiceId hit = player.Play(0);
    VoiceId bounce = player.Play("bounce");
    player.Play(0);
    EXPECT_EQ(player.PlayingCount(), 3);
    auto state = Audio().Voices().State(hit);
    EXPECT_FLOAT_EQ(state.Gain, 0.5f);
    EXPECT_EQ(state.Clip->Name(), "hit");
    EXPECT_EQ(Audio().Voices().State(bounce).Clip->Name(), "bounce");
    H.RunSeconds(0.6);
    EXPECT_EQ(player.PlayingCount(), 0);
}

TEST_F(CueTest, APitchSetOnATrackLastsForLaterPlaysByAnyone) {
    CuePlayer stage(Sheet, 0);
    stage.SetTrackPitch(1, 1.5f);
    stage.Play(1);
    CuePlayer other(Sheet, 0);
    EXPECT_FLOAT_EQ(Audio().Voices().State(other.Play(1)).Pitch, 1.5f);
}

TEST_F(CueTest, StopEndsOnlyThisPlayersSoundsAndSoDoesItsEnd) {
    CuePlayer first(Sheet, 0);
    auto second = std::make_unique<CuePlayer>(Sheet, 0);
    first.Play(0);
    second->Play(0);
    second->Play(1);
    first.Stop();
    EXPECT_EQ(first.PlayingCount(), 0);
    EXPECT_EQ(second->PlayingCount(), 2);
    // Destroying the player must silence what it started, without a call to Stop.
    second.reset();
    EXPECT_EQ(Audio().Voices().PlayingCount(), 0);
}

TEST_F(CueTest, UnknownTracksCuesAndClipsPlayNothing) {
    // A track whose file was not written, so the track is found and the clip load is what fails.
    Sheet->Cues[0].Tracks.push_back({"missing", "Cue/absent", 1.0f, 1.0f});
    CuePlayer player(Sheet, 0);
    EXPECT_FALSE(player.Play(7));
    EXPECT_FALSE(player.Play(-1));
    EXPECT_FALSE(player.Play("nothing"));
    EXPECT_FALSE(player.Play("missing"));
    CuePlayer empty(Sheet, 1);
    EXPECT_FALSE(empty.Play(0));
    CuePlayer nowhere(Sheet, 5);
    EXPECT_FALSE(nowhere.Play(0));
    EXPECT_EQ(Audio().Voices().PlayingCount(), 0);
}
