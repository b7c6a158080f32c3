/*
 * Checks a broker that passes messages to handlers chosen by the message's type. Publishing is a
 * plain nested call: it returns after the handlers have run, even when one handler publishes
 * again. The tests write each step to a log and compare its order. They share one default broker,
 * which is reset around every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/MessageBroker.h"

using namespace Engine::Rx;

namespace {

// An empty struct is enough as a message, because its type alone selects the handlers.
struct ConsumeMoves {};
struct BallMoved {};
struct GameOver {
    int FailType;
};

class RxMessageBroker : public ::testing::Test {
protected:
    // Resetting on both sides keeps out handlers left by other code and drops this test's own,
    // whose captured locals are gone once the test body returns.
    void SetUp() override { MessageBroker::ResetForTests(); }
    void TearDown() override { MessageBroker::ResetForTests(); }
    // Looked up on every call, so no reference is kept across a reset.
    MessageBroker& Bus() { return MessageBroker::Default(); }
};

TEST_F(RxMessageBroker, DeliversSynchronouslyInSubscriptionOrderToTheExactTypeOnly) {
    std::vector<std::string> log;
    Bus().Receive<GameOver>().Subscribe(
        [&](const GameOver& m) { log.push_back("game" + std::to_string(m.FailType)); });
    Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("moves1"); });
    Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("moves2"); });
    Bus().Publish(BallMoved{}); // nobody listens: nothing happens
    Bus().Publish(ConsumeMoves{});
    // Marks the point where Publish came back. It lands after both moves entries, which shows that
    // delivery is not put off.
    log.push_back("returned");
    Bus().Publish(GameOver{2});
    EXPECT_EQ(log, (std::vector<std::string>{"moves1", "moves2", "returned", "game2"}));
}

TEST_F(RxMessageBroker, AHandlerThatPublishesHasItsMessageDeliveredInFullFirst) {
    std::vector<std::string> log;
    // A ball's flight: the move is spent, and every counter is updated before the flight goes on.
    Bus().Receive<BallMoved>().Subscribe([&] {
        log.push_back("moved-a");
        // This inner Publish runs its handlers to the end before the next line, so moves comes
        // between the two entries of the first handler, and moved-b waits for both.
        Bus().Publish(ConsumeMoves{});
        log.push_back("after-publish");
    });
    Bus().Receive<BallMoved>().Subscribe([&] { log.push_back("moved-b"); });
    Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("moves"); });
    Bus().Publish(BallMoved{});
    EXPECT_EQ(log, (std::vector<std::string>{"moved-a", "moves", "after-publish", "moved-b"}));
}

TEST_F(RxMessageBroker, HandlersThatUnsubscribeOrSubscribeDuringDeliverySkipNoUnrelatedSubscriber) {
    std::vector<std::string> log;
    Disposable self, other, added;
    // The first delivery is under way when self and other are removed and added joins. Other is
    // skipped although its turn had not come, and added hears nothing until the next Publish.
    self = Bus().Receive<ConsumeMoves>().Subscribe([&] {
        log.push_back("self");
        self.Dispose();
        other.Dispose();
        added = Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("added"); });
    });
    Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("unrelated1"); });
    other = Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("other"); });
    Bus().Receive<ConsumeMoves>().Subscribe([&] { log.push_back("unrelated2"); });
    Bus().Publish(ConsumeMoves{});
    EXPECT_EQ(log, (std::vector<std::string>{"self", "unrelated1", "unrelated2"}));
    log.clear();
    // The second delivery shows the settled list: the two unrelated handlers in their old order,
    // then the newcomer at the end.
    Bus().Publish(ConsumeMoves{});
    EXPECT_EQ(log, (std::vector<std::string>{"unrelated1", "unrelated2", "added"}));
}

TEST_F(RxMessageBroker, ResetForTestsCutsOffEarlierSubscriptions) {
    int heard = 0;
    auto old = Bus().Receive<ConsumeMoves>().Subscribe([&] { ++heard; });
    MessageBroker::ResetForTests();
    // The channel is looked up afresh after the reset, so the old handler is not on it.
    Bus().Publish(ConsumeMoves{});
    EXPECT_EQ(heard, 0);
    old.Dispose(); // still safe on a dropped channel
}

} // namespace
