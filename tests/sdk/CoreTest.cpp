/*
 * Tests id masking, the bounded call log, signals and the queue that delivers answers on later
 * frames. Signals and the queue share a rule: a callback tied to an owner is skipped once that
 * owner has gone, so their tests end an owner between subscribing or posting and delivery.
 */
#include <gtest/gtest.h>

#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"
#include "sdk/core/Signal.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

// An eight-character id is still hidden whole, since its last four would give half of it away; the
// sixteen-character one shows them.
TEST(MaskId, HidesAllButTheLastFourAndShortIdsWhole) {
    struct Case {
        std::string In, Out;
    } cases[] = {{"", ""}, {"abc", "****"}, {"12345678", "****"}, {"0123456789abcdef", "****cdef"}};
    for (auto& c : cases)
        EXPECT_EQ(MaskId(c.In), c.Out) << c.In;
}

TEST(CallLog, KeepsOnlyTheNewestEntries) {
    CallLog log("T");
    // Adds five more than the log holds, so entries 0 to 4 fall out, "5" becomes the oldest and
    // MaxEntries + 4 the newest.
    for (std::size_t i = 0; i < CallLog::MaxEntries + 5; ++i)
        log.Add("Call", {std::to_string(i)});
    ASSERT_EQ(log.Entries().size(), CallLog::MaxEntries);
    EXPECT_EQ(log.Entries().front().Args[0], "5");
    EXPECT_EQ(log.Last("Call")->ToString(), "Call(" + std::to_string(CallLog::MaxEntries + 4) + ")");
}

TEST(Signal, DropsListenersWhoseOwnerHasGoneAndSurvivesUnsubscribeWhileEmitting) {
    Signal<int> signal;
    std::vector<std::string> got;
    auto gone = std::make_unique<Engine::LifeOwner>();
    Engine::LifeOwner kept;
    signal.Subscribe(gone->Ref(), [&](int v) { got.push_back("gone " + std::to_string(v)); });
    // Declared first and captured by reference, because the id is known only when Subscribe
    // returns, while the listener needs it later to remove itself.
    Signal<int>::Id self = 0;
    self = signal.Subscribe(kept.Ref(), [&](int v) {
        got.push_back("once " + std::to_string(v));
        signal.Unsubscribe(self);
    });
    signal.Subscribe(kept.Ref(), [&](int v) { got.push_back("kept " + std::to_string(v)); });
    gone.reset();
    signal.Emit(1);
    signal.Emit(2);
    // Removing a listener during Emit must not make the next one miss that value: "kept 1" follows
    // "once 1".
    EXPECT_EQ(got, (std::vector<std::string>{"once 1", "kept 1", "kept 2"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

class AnswerQueueTest : public SdkFixture {};

TEST_F(AnswerQueueTest, AnswersComeOnALaterFrameInOrderAndNeverForAGoneOwner) {
    AnswerQueue answers;
    auto other = std::make_unique<Engine::LifeOwner>();
    answers.Post(Owner(), 0.0, [&] { got.push_back("first"); });
    // Posted between two others to show that dropping it leaves their order intact.
    answers.Post(other->Ref(), 0.0, [&] { got.push_back("other"); });
    answers.Post(Owner(), 0.0, [&] { got.push_back("second"); });
    answers.Post(Owner(), 0.3, [&] { got.push_back("late"); });
    other.reset();
    EXPECT_TRUE(got.empty()) << "never inside the call";
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    h.RunFrames(1);
    EXPECT_EQ(got.size(), 2u);
    h.RunFrames(1); // 0.3 s have passed
    EXPECT_EQ(got.back(), "late");
}

TEST_F(AnswerQueueTest, DropAllAndTheQueuesOwnEndLoseAnswersOnTheirWay) {
    auto answers = std::make_unique<AnswerQueue>();
    answers->Post(Owner(), 0.0, [&] { got.push_back("dropped"); });
    // Loses what is queued at this moment; the queue itself stays usable for the posts that
    // follow.
    answers->DropAll();
    answers->Post(0.0, [&] { got.push_back("service event"); });
    answers->Post(Owner(), 0.0, [&] { got.push_back("posted after the drop"); });
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"service event", "posted after the drop"}));
    answers->Post(Owner(), 0.0, [&] { got.push_back("never"); });
    // Frames go on running after the queue has gone, so its waiting answer must go with it.
    answers.reset(); // the service has gone
    h.RunFrames(2);
    EXPECT_EQ(got.size(), 2u);
}

} // namespace
} // namespace SdkTest
