/*
 * Checks how sound files on disk become clips. The loading tests write WAV files into the
 * fixture's temporary assets folder and then ask the audio system for them by path, so writing has
 * to come before loading. The cases cover sample layouts, sharing through the path cache, and
 * paths or contents that must yield a null clip.
 */
#include <fstream>

#include "tests/engine_audio/AudioFixture.h"

using namespace Engine;

TEST_F(AudioTest, TheOutputFollowsTheFrameClockWhenThereIsNoDevice) {
    EXPECT_EQ(Audio().Output(), AudioOutput::FrameClock);
}

struct ClipCase {
    const char* Label;
    WavFormat Format;
    int ExpectedChannels;
};

TEST_F(AudioTest, ClipsOfEveryLayoutDecodeToSixteenBitMonoOrStereo) {
    const ClipCase cases[] = {
        {"mono 8-bit", {1, 22050, 8, false}, 1},
        {"mono 16-bit", {1, 44100, 16, false}, 1},
        {"stereo float", {2, 48000, 32, true}, 2},
        {"four channels", {4, 44100, 16, false}, 2},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // Each case gets its own path, since a repeated one would return the cached clip of the
        // case before.
        auto clip = Clip("SE/clip" + std::to_string(n++), 0.5, c.Format);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.ExpectedChannels);
        EXPECT_EQ(clip->Frequency(), c.Format.Rate);
        EXPECT_NEAR(clip->Length(), 0.5, 1e-3);
    }
}

TEST_F(AudioTest, ClipsAreCachedByPathAndNamedAfterTheirFile) {
    auto clip = Clip("SE/se_btn_click", 0.1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "se_btn_click");
    EXPECT_EQ(Audio().LoadClip("SE/se_btn_click"), clip);
    EXPECT_EQ(Audio().LoadClip("SE/se_btn_click.wav"), clip);
    EXPECT_EQ(Audio().CachedClipCount(), 1u);
}

TEST_F(AudioTest, MissingUnsafeAndBrokenClipsGiveNothing) {
    std::filesystem::create_directories(Assets() / "SE");
    std::ofstream(Assets() / "SE/garbage.wav") << "not a sound at all";
    WriteWav(Assets() / "SE/empty.wav", {}, 0);
    // A readable clip of 100 frames, so "SE/../outside" has to be refused for its path and not for
    // want of a file.
    WriteWav(Assets() / "outside.wav", {}, 100);
    for (const char* path :
         {"SE/absent", "SE/garbage", "SE/empty", "SE/../outside", "/etc/passwd", "", "SE\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Audio().LoadClip(path), nullptr);
    }
    auto* source = Source();
    source->SetClip(Audio().LoadClip("SE/absent"));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}
