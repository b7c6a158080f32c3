/*
 * Drives Engine::WebSystem against the loopback host: a test starts a request, pumps frames until
 * it is done, then compares the result with what the host was set to serve. Together the tests fix
 * three rules: completion comes from the frame loop and not from inside the starting call, an HTTP
 * error still counts as an answer while a failed transfer does not, and a cancelled request runs
 * no callback. Delays and time-outs are real seconds, so the chosen numbers must leave room for a
 * slow machine.
 */
#include "engine/async/TaskScheduler.h"
#include "engine/core/Life.h"
#include "tests/engine_web/WebFixture.h"

using namespace Engine;
using Answer = TestSupport::LoopbackHost::Answer;

TEST_F(WebTest, AGetDeliversStatusAndBodyBytesInALaterFrame) {
    // The explicit length keeps the zero byte in the middle, where a plain C string would stop. 12
    // covers the 11 written characters and the literal's closing zero, so the body must also
    // arrive with a zero at its end.
    const std::string bytes("PK\x03\x04\0\xff\x10 zip", 12);
    WriteFile("trevan/master/prd/version.json.encrypted.zip", bytes);
    int calls = 0;
    WebResult seen;
    auto request = Web().Get(Host.Url("trevan/master/prd/version.json.encrypted.zip?t=100"), {},
                             [&](const WebResult& r) {
                                 ++calls;
                                 seen = r;
                             });
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0); // never inside the call
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen.Succeeded());
    EXPECT_EQ(seen.Status, 200);
    // Building the vector from iterators turns the chars into unsigned bytes, so \xff is compared
    // as 255 whether or not char is signed.
    EXPECT_EQ(seen.Body, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(request->Result().Body, seen.Body);
    // The file was written without "?t=100", yet the host records it, so the query travels with
    // the request and does not take part in finding the file.
    EXPECT_EQ(Host.Targets().back(), "/trevan/master/prd/version.json.encrypted.zip?t=100");
    EXPECT_EQ(Web().ActiveCount(), 0u);
}

TEST_F(WebTest, HttpErrorsAreAnswersWithTheirStatusAndBody) {
    struct Case {
        const char* Path;
        // Left empty, the host gets no prepared answer; as no such file was written either, that
        // case ends in the host's own 404.
        std::optional<Answer> Override;
        long Status;
        const char* Body;
    } cases[] = {
        {"missing.zip", std::nullopt, 404, "not found"},
        {"broken.zip", Answer{500, std::string("oops"), 0}, 500, "oops"},
        {"empty.zip", Answer{200, std::string(), 0}, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        if (c.Override)
            Host.SetAnswer(c.Path, *c.Override);
        auto request = Web().Get(Host.Url(c.Path));
        ASSERT_TRUE(PumpUntilDone(request));
        const auto& r = request->Result();
        EXPECT_TRUE(r.HasAnswer());
        EXPECT_TRUE(r.Error.empty());
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_EQ(r.BodyText(), c.Body);
        // Succeeded is narrower than HasAnswer: the 500 case has an answer, a status and a body
        // but did not succeed, while a 200 with an empty body did.
        EXPECT_EQ(r.Succeeded(), c.Status == 200);
    }
}

TEST_F(WebTest, ASlowAnswerTimesOutWhileFramesKeepTicking) {
    // The last value is the delay in seconds before the host answers, here far beyond the 0.3 s
    // time-out set below.
    Host.SetAnswer("slow.zip", Answer{200, std::string("late"), 5.0});
    WebRequestOptions options;
    options.TimeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    auto request = Web().Get(Host.Url("slow.zip"), options);
    ASSERT_TRUE(PumpUntilDone(request));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto& r = request->Result();
    EXPECT_TRUE(r.TimedOut);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_FALSE(r.HasAnswer());
    EXPECT_TRUE(r.Body.empty());
    // The lower bound leaves a little slack under 0.3 s for timer differences. The upper one stays
    // below the 5 s delay, which proves that the time-out ended the request and not the late
    // answer.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 3.0);
    EXPECT_GT(Frames, 20); // the frame loop never waited on the transfer
}

TEST_F(WebTest, ARefusedConnectionIsAFailureWithoutAStatus) {
    // The address is taken while the host still runs, so after Stop the request goes to a port
    // that was valid a moment ago.
    const std::string url = Host.Url("version.zip");
    Host.Stop();
    auto request = Web().Get(url);
    ASSERT_TRUE(PumpUntilDone(request));
    const auto& r = request->Result();
    EXPECT_FALSE(r.HasAnswer());
    EXPECT_FALSE(r.TimedOut);
    EXPECT_EQ(r.Status, 0);
    EXPECT_FALSE(r.Error.empty());
}

TEST_F(WebTest, FileUrlsReadLocalFiles) {
    WriteFile("local/data.bin", "abc");
    auto found = Web().Get("file://" + (Root / "local/data.bin").string());
    auto missing = Web().Get("file://" + (Root / "local/none.bin").string());
    // Both requests are in flight together. A missing local file is a failure with an error text,
    // not an answer with a 404 status.
    ASSERT_TRUE(Pump([&] { return found->IsDone() && missing->IsDone(); }));
    EXPECT_TRUE(found->Result().Succeeded());
    EXPECT_EQ(found->Result().BodyText(), "abc");
    EXPECT_FALSE(missing->Result().HasAnswer());
    EXPECT_FALSE(missing->Result().Error.empty());
}

TEST_F(WebTest, OtherSchemesAndBadUrlsFailInALaterFrame) {
    for (const char* url : {"ftp://127.0.0.1/x", "gopher://x", "not a url", ""}) {
        SCOPED_TRACE(url);
        int calls = 0;
        // Even a URL that can't be fetched reports through the frame loop, so a caller can rely on
        // Get having returned, and its handle being stored, before the callback runs.
        auto request = Web().Get(url, {}, [&](const WebResult&) { ++calls; });
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(request->Result().HasAnswer());
        EXPECT_FALSE(request->Result().Error.empty());
    }
}

TEST_F(WebTest, ABodyOverTheCapFailsAndKeepsNothing) {
    Host.SetAnswer("big.zip", Answer{200, std::string(1000, 'x'), 0});
    WebRequestOptions capped;
    // The cap is inclusive: the same 1000-byte body fails at 999 and passes at 1000. The error
    // text must name the cap that was hit.
    capped.MaxBodyBytes = 999;
    WebRequestOptions exact;
    exact.MaxBodyBytes = 1000;
    auto over = Web().Get(Host.Url("big.zip"), capped);
    auto fits = Web().Get(Host.Url("big.zip"), exact);
    ASSERT_TRUE(Pump([&] { return over->IsDone() && fits->IsDone(); }));
    EXPECT_FALSE(over->Result().HasAnswer());
    EXPECT_NE(over->Result().Error.find("999"), std::string::npos);
    EXPECT_TRUE(over->Result().Body.empty());
    EXPECT_TRUE(fits->Result().Succeeded());
    EXPECT_EQ(fits->Result().Body.size(), 1000u);
}

TEST_F(WebTest, CancelledRequestsNeverCallBack) {
    Host.SetAnswer("slow.zip", Answer{200, std::string("late"), 0.3});
    int calls = 0;
    // The four requests share this counter, so the expected total of 1 belongs to the request that
    // is kept.
    auto count = [&](const WebResult&) { ++calls; };

    auto byHand = Web().Get(Host.Url("slow.zip"), {}, count);
    CancellationTokenSource cts;
    WebRequestOptions withToken;
    withToken.Cancellation = cts.Token();
    auto byToken = Web().Get(Host.Url("slow.zip"), withToken, count);
    // Held by pointer so that the owner can be destroyed in the middle of the test while its
    // request is still running.
    auto owner = std::make_unique<LifeOwner>();
    WebRequestOptions withOwner;
    withOwner.Owner = owner->Ref();
    auto byOwner = Web().Get(Host.Url("slow.zip"), withOwner, count);
    auto kept = Web().Get(Host.Url("slow.zip"), {}, count);

    // Lets the requests get under way first, so the cancellations hit running transfers; two
    // frames end well before the 0.3 s answers.
    H.RunFrames(2);
    byHand->Cancel();
    cts.Cancel();
    owner.reset();
    // No frame has run since the cancellations, so cancelling by hand or by token must show at
    // once. The request with the lost owner is checked only after more frames.
    EXPECT_TRUE(byHand->IsDone());
    EXPECT_TRUE(byHand->Result().Cancelled);
    EXPECT_TRUE(byToken->IsCancelled());
    ASSERT_TRUE(PumpUntilDone(kept));
    // Leaves time for late answers to the cancelled requests; a stray callback would raise the
    // count above 1.
    PumpFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(byOwner->IsCancelled());
    EXPECT_EQ(Web().ActiveCount(), 0u);
}

TEST_F(WebTest, AnOwnerThatGoesDuringTheTransferIsNeverCalled) {
    Host.SetAnswer("slow.zip", Answer{200, std::string("late"), 0.2});
    bool called = false;
    auto owner = std::make_unique<LifeOwner>();
    WebRequestOptions options;
    options.Owner = owner->Ref();
    auto request = Web().Get(Host.Url("slow.zip"), options, [&](const WebResult&) { called = true; });
    // The host must hold the request before the sleep starts, or 400 ms might not cover the 0.2 s
    // delay.
    ASSERT_TRUE(Pump([&] { return Host.RequestCount("slow.zip") == 1; }));
    // The answer arrives while the owner still lives, but the owner goes before the frame that reads it.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    owner.reset();
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_FALSE(called);
    EXPECT_TRUE(request->IsCancelled());
}

namespace {

// Awaits one request and records how it ended. The url and options are taken by value so that they
// live in the coroutine across its suspension; the references must outlive the task. The finished
// flag is set after a result and after a cancellation, so a test can wait on it for both.
Task<void> Fetch(WebSystem& web, std::string url, WebRequestOptions options, WebResult& out, bool& cancelled,
                 bool& finished) {
    try {
        out = co_await web.GetAsync(std::move(url), std::move(options));
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
    finished = true;
}

} // namespace

TEST_F(WebTest, AnAwaitedRequestResumesWithItsResultOrItsCancellation) {
    WriteFile("a.txt", "hello");
    Host.SetAnswer("slow.zip", Answer{200, std::string("late"), 0.5});
    WebResult okResult, cancelledResult;
    bool okCancelled = false, okFinished = false, wasCancelled = false, cancelFinished = false;
    auto ok = Fetch(Web(), Host.Url("a.txt"), {}, okResult, okCancelled, okFinished);
    CancellationTokenSource cts;
    WebRequestOptions options;
    options.Cancellation = cts.Token();
    auto cancelled =
        Fetch(Web(), Host.Url("slow.zip"), options, cancelledResult, wasCancelled, cancelFinished);
    ASSERT_TRUE(Pump([&] { return okFinished; }));
    EXPECT_EQ(okResult.BodyText(), "hello");
    EXPECT_FALSE(okCancelled);
    cts.Cancel();
    EXPECT_FALSE(cancelFinished); // resumed by the frame loop, not inside Cancel
    ASSERT_TRUE(Pump([&] { return cancelFinished; }));
    EXPECT_TRUE(wasCancelled);
}

TEST_F(WebTest, ACallbackMayStartTheNextRequest) {
    WriteFile("version.zip", "v");
    WriteFile("game.zip", "g");
    std::string order;
    // Filled inside the first callback, so the pump below has to test it for null before asking
    // whether it is done.
    WebRequestPtr second;
    auto first = Web().Get(Host.Url("version.zip"), {}, [&](const WebResult& r) {
        order += r.BodyText();
        second = Web().Get(Host.Url("game.zip"), {}, [&](const WebResult& r2) { order += r2.BodyText(); });
    });
    ASSERT_TRUE(Pump([&] { return second && second->IsDone(); }));
    EXPECT_EQ(order, "vg");
}

TEST_F(WebTest, ShuttingDownWithARequestInFlightCallsNothing) {
    Host.SetAnswer("slow.zip", Answer{200, std::string("late"), 5.0});
    bool called = false;
    // Declared outside the block so that the handle can still be read after the runtime that made
    // it has gone.
    WebRequestPtr request;
    {
        // A second runtime, destroyed at the end of the block with its transfer unfinished, while
        // the fixture's host lives on.
        TestSupport::Harness other;
        request = other.Runtime().GetSystem<WebSystem>().Get(Host.Url("slow.zip"), {},
                                                             [&](const WebResult&) { called = true; });
        other.RunFrames(3);
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(request->IsCancelled());
}
