/*
 * Checks the order in which the runtime calls its systems within a frame. Probe systems take the
 * place of engine ones, append a word to a shared list when their phase is called and then hand
 * over to the real system, so the list shows the order while the engine keeps working. Frame
 * clears the list, runs one frame and returns what was noted. Two further systems, foreign to the
 * engine's order, show where additions go and when they join.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Dispatcher.h"
#include "engine/async/Routine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/Harness.h"

using namespace Engine;

// Systems run in one fixed order whatever code asks for first, and each phase of each system runs once a
// frame.
namespace {

using Calls = std::vector<std::string>;
// Points at the running test's list; while it is null, Note does nothing.
Calls* g_calls = nullptr;

void Note(const char* what) {
    if (g_calls)
        g_calls->push_back(what);
}

// Each probe notes first and then calls its base, so the replaced system still does its work; the
// tap test depends on that.
struct ProbeInput : InputSystem {
    void EarlyUpdate() override {
        Note("input");
        InputSystem::EarlyUpdate();
    }
};
struct ProbeEvents : EventSystem {
    void EarlyUpdate() override {
        Note("events");
        EventSystem::EarlyUpdate();
    }
};
struct ProbeDispatcher : Dispatcher {
    void EarlyUpdate() override {
        Note("dispatcher");
        Dispatcher::EarlyUpdate();
    }
};
struct ProbeRoutines : RoutineRunner {
    void Update() override {
        Note("routines");
        RoutineRunner::Update();
    }
};
struct ProbeTweens : TweenManager {
    void PreLateUpdate() override {
        Note("tweens");
        TweenManager::PreLateUpdate();
    }
};
// A system of the game's own, outside the engine's order.
struct Extra : System {
    void EarlyUpdate() override { Note("extra"); }
};
// Makes another system while the early phase runs.
struct Maker : System {
    void EarlyUpdate() override {
        Note("maker");
        // Asking for a system that does not exist yet creates it, here in the middle of the phase
        // being run.
        Runtime::Current().GetSystem<Extra>();
    }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the fixture's members are destroyed, so nothing noted while the harness shuts
    // down can reach the list.
    void TearDown() override { g_calls = nullptr; }
    Calls Frame() {
        calls.clear();
        h.RunFrames(1);
        return calls;
    }
    Calls calls;
    TestSupport::Harness h;
};

TEST_F(FrameOrder, IsWrittenOnceAndKnownBeforeAnySystemIsMade) {
    EXPECT_EQ(h.Runtime().FrameOrder(),
              (Calls{"InputSystem", "EventSystem", "Dispatcher", "WebSystem", "RoutineRunner",
                     "TaskScheduler", "RxFrameSystem", "AudioSystem", "AnimatorSystem", "TweenManager",
                     "PhysicsSystem", "RenderSystem"}));
}

TEST_F(FrameOrder, FirstUseDoesNotDecideIt) {
    // Asked for in reverse: UI events and tweens first, input last.
    auto& rt = h.Runtime();
    rt.SetSystem<TweenManager>(std::make_unique<ProbeTweens>());
    rt.SetSystem<RoutineRunner>(std::make_unique<ProbeRoutines>());
    rt.SetSystem<EventSystem>(std::make_unique<ProbeEvents>());
    rt.SetSystem<Dispatcher>(std::make_unique<ProbeDispatcher>());
    rt.SetSystem<InputSystem>(std::make_unique<ProbeInput>());
    // The first three share the early phase, so only the system order separates them. Routines and
    // tweens follow because they note in Update and PreLateUpdate.
    const Calls once{"input", "events", "dispatcher", "routines", "tweens"};
    EXPECT_EQ(Frame(), once);
    EXPECT_EQ(Frame(), once) << "each phase is begun once a frame";
}

TEST_F(FrameOrder, ReplacingASystemKeepsItsPlace) {
    auto& rt = h.Runtime();
    rt.SetSystem<EventSystem>(std::make_unique<ProbeEvents>());
    rt.SetSystem<InputSystem>(std::make_unique<ProbeInput>());
    // Setting the event system a second time must neither move it behind input nor leave the first
    // probe running, which would note "events" twice.
    rt.SetSystem<EventSystem>(std::make_unique<ProbeEvents>());
    EXPECT_EQ(Frame(), (Calls{"input", "events"}));
}

TEST_F(FrameOrder, OtherSystemsRunAfterTheEnginesAndJoinAtTheNextPhase) {
    auto& rt = h.Runtime();
    rt.GetSystem<Maker>();
    rt.SetSystem<InputSystem>(std::make_unique<ProbeInput>());
    EXPECT_EQ(Frame(), (Calls{"input", "maker"})) << "made during the early phase: not yet in it";
    EXPECT_EQ(Frame(), (Calls{"input", "maker", "extra"}));
    auto order = rt.FrameOrder();
    // Twelve engine systems plus Maker and Extra make 14. Index 11 is the last engine place, so
    // both additions stand behind RenderSystem.
    ASSERT_EQ(order.size(), 14u);
    EXPECT_EQ(order[11], "RenderSystem");
}

// A tap queued before any UI exists still reaches the event system in the frame it is due, and only once.
TEST_F(FrameOrder, InputIsBegunBeforeUiEventsRead) {
    auto& rt = h.Runtime();
    // The runtime takes ownership on the next line; the raw pointer is kept only to look inside
    // the probe while the runtime holds it.
    auto* events = new ProbeEvents();
    rt.SetSystem<EventSystem>(std::unique_ptr<EventSystem>(events));
    rt.GetSystem<InputSystem>().SimulateTap({10.0f, 10.0f});
    Frame();
    ASSERT_NE(events->PointerData(0), nullptr) << "the press was routed in its own frame";
    EXPECT_EQ(rt.GetSystem<InputSystem>().PointerEvents().size(), 1u);
}

} // namespace
