/*
 * Checks the full-screen curtain: its timed fades, what happens when one call interrupts another,
 * and the forced changes that skip the fade. Each test starts a fade, moves the harness clock part
 * of the way or past the end, and compares the image's alpha and active state with the returned
 * task and the callback counter.
 */
#include "engine/ui/Image.h"
#include "tests/app_ui/GlobalUIFixture.h"

using Shared::UI::Interlude;

namespace {

class InterludeTest : public UiTest::GlobalUIFixture {
protected:
    Interlude& Curtain() { return *Ui().Interlude(); }
    Engine::Image& Img() { return *Curtain()._img.Get(); }
};

TEST_F(InterludeTest, StartsClearAndFadesInThenOut) {
    EXPECT_FALSE(Img().GetGameObject().ActiveSelf());
    int shown = 0, hidden = 0;
    // The first argument asks for a timed fade; true would change the curtain at once.
    auto show = Curtain().Show(false, [&] { ++shown; });
    EXPECT_TRUE(Curtain().IsPlaying());
    EXPECT_TRUE(Img().GetGameObject().ActiveSelf());
    h.RunSeconds(0.2);
    EXPECT_NEAR(Img().GetColor().a, 0.5f, 0.06f) << "linear over 0.4 s";
    // Brings the total to 0.45 s, just past the fade's 0.4 s.
    h.RunSeconds(0.25);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Img().GetColor().a, 1.0f);

    auto hide = Curtain().Hide(false, [&] { ++hidden; });
    h.RunSeconds(0.45);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Img().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Curtain().IsPlaying());
}

TEST_F(InterludeTest, AShowDuringAFadeReturnsAtOnceAndTheFadeGoesOn) {
    // Starts from a closed curtain, so that the hide has a full fade to run.
    Curtain().ForceTween(true);
    auto hide = Curtain().Hide();
    h.RunSeconds(0.1);
    int called = 0;
    auto show = Curtain().Show(false, [&] { ++called; });
    // The ignored call hands back a finished task although the curtain is opening, so completion
    // alone does not mean the screen is covered. Its callback is not run either.
    EXPECT_TRUE(show.IsCompleted());
    h.RunSeconds(0.4);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(Curtain().ImageActive()) << "the fade-out ran to its end";
}

TEST_F(InterludeTest, AHideDuringShowFadesOutFromTheAlphaReached) {
    int showDone = 0;
    auto show = Curtain().Show(false, [&] { ++showDone; });
    h.RunSeconds(0.2);
    float reached = Curtain().Alpha();
    auto hide = Curtain().Hide();
    h.RunFrames(1);
    EXPECT_LT(Curtain().Alpha(), reached);
    // One frame takes off less than 0.1, which shows that the fade starts at the reached alpha
    // instead of jumping to 1 or 0 first.
    EXPECT_GT(Curtain().Alpha(), reached - 0.1f);
    h.RunSeconds(0.45);
    // The interrupted task still completes, so code waiting on it is not left hanging.
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(showDone, 0) << "a killed fade never runs its action";
    EXPECT_FALSE(Curtain().ImageActive());
}

TEST_F(InterludeTest, ForcedChangesAreImmediateAndKeepTheColour) {
    Curtain().SetColor({0.2f, 0.4f, 0.6f, 0.0f});
    auto show = Curtain().Show(false);
    h.RunSeconds(0.1);
    int called = 0;
    // Interrupts the running fade and sets full alpha in the same call. The action passed along is
    // not run, as the counter check at the end shows.
    auto forced = Curtain().Show(true, [&] { ++called; });
    EXPECT_TRUE(forced.IsCompleted());
    EXPECT_FALSE(Curtain().IsPlaying());
    EXPECT_EQ(Img().GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    Curtain().Hide(true);
    EXPECT_FALSE(Img().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Img().GetColor().a, 0.0f);
    // Longer than a whole fade, so a tween that was still alive would have changed the image by
    // now.
    h.RunSeconds(0.5);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Curtain().ImageActive()) << "the killed fade does not come back";
}

} // namespace
