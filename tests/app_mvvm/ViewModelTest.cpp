/*
 * Runs view-models, scene singletons, the scene router and the scene curtain through simulated
 * time and checks what is alive, bound or cancelled afterwards. Each test steps a Harness by
 * frames or seconds, because loads, destroys and delays are checked only after the steps that let
 * them finish. SceneRouter and the message broker hold state outside the harness, so the fixtures
 * that use them reset them before and after each test. A scene is recognised by its name or by the
 * one object its builder creates.
 */
#include <gtest/gtest.h>

#include "app/mvvm/SingletonComponent.h"
#include "app/mvvm/VM.h"
#include "app/scene/HomeSceneContext.h"
#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneRouter.h"
#include "app/scene/SceneVM.h"
#include "engine/async/TaskScheduler.h"
#include "engine/rx/MessageBroker.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// Counts its disposals in an int owned by the test, so a test can still read the count after the
// model is gone. The pointer may be null when the count does not matter; otherwise the int must
// outlive the model.
struct CountingModel : Shared::MVVM::Model {
    int* Disposed;
    explicit CountingModel(int* d = nullptr) : Disposed(d) {}
    void Dispose() override {
        if (Disposed)
            ++*Disposed;
    }
};

// Counts each start-up step and takes one second to prepare asynchronously, which leaves a window
// in which a test can destroy it.
struct SlowVM : Shared::MVVM::VM<CountingModel> {
    int Binds = 0, Events = 0, Prepares = 0;
    void Prepare() override { ++Prepares; }
    Task<void> PrepareAsync(CancellationToken token) override { return Wait(token); }
    // Static, so the coroutine holds only the token and no pointer to the view-model, which may be
    // destroyed during the delay. It also serves as a plain one-second task for a scene load.
    static Task<void> Wait(CancellationToken token) { co_await Async::Delay(1.0, token); }
    void Bind() override { ++Binds; }
    void SetEvent() override { ++Events; }
};

TEST(ViewModels, InitRunsPrepareBindAndSetEventAndDisposesTheModelWithTheObject) {
    TestSupport::Harness h;
    int disposed = 0;
    auto* vm = GameObject::Create("VM")->AddComponent<SlowVM>();
    vm->Init(std::make_shared<CountingModel>(&disposed));
    // No frame is run between Init and this check, so Prepare, Bind and SetEvent must all have run
    // inside Init itself.
    EXPECT_EQ(vm->Prepares + vm->Binds + vm->Events, 3);
    GameObject::Destroy(&vm->GetGameObject());
    // The destroy gets a frame to take effect before the count is read; the test holds no model
    // pointer of its own.
    h.RunFrames(1);
    EXPECT_EQ(disposed, 1);

    // A view-model that never got a model disposes nothing.
    GameObject::Destroy(&GameObject::Create("Empty")->AddComponent<SlowVM>()->GetGameObject());
    h.RunFrames(1);
}

TEST(ViewModels, DestroyedWhilePreparingNeverBindsButStillDisposes) {
    TestSupport::Harness h;
    int disposed = 0;
    auto* vm = GameObject::Create("VM")->AddComponent<SlowVM>();
    // The reference is taken while the object is alive, so its end can be checked without touching
    // the raw pointer.
    auto ref = RefOf(vm);
    auto init = vm->InitAsync(std::make_shared<CountingModel>(&disposed));
    // Two frames are far less than the one-second delay, so the destroy lands in the middle of the
    // preparation.
    h.RunFrames(2);
    GameObject::Destroy(&vm->GetGameObject());
    // Runs past the moment the delay would have ended, so the task has had time to settle: it must
    // end as cancelled and not stay pending.
    h.RunSeconds(2.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.IsCanceled());
}

TEST(ViewModels, InitAsyncBindsAfterPreparingWithoutCallingPrepare) {
    TestSupport::Harness h;
    auto* vm = GameObject::Create("VM")->AddComponent<SlowVM>();
    auto init = vm->InitAsync(std::make_shared<CountingModel>());
    // Half a second is short of the one-second preparation, so nothing is bound yet; the next 0.6
    // s brings the total to 1.1 s and passes it.
    h.RunSeconds(0.5);
    EXPECT_EQ(vm->Binds, 0);
    h.RunSeconds(0.6);
    EXPECT_EQ(vm->Binds, 1);
    EXPECT_EQ(vm->Events, 1);
    // The asynchronous path takes PrepareAsync in place of Prepare and does not run both.
    EXPECT_EQ(vm->Prepares, 0);
}

// Opts in to being kept across scene loads through the override, while Manager below relies on
// what its base does by default.
struct Root : Shared::SingletonComponent<Root> {
protected:
    bool _isDontDestroy() const override { return true; }
};
struct Manager : Shared::KelSingletonComponent<Manager> {};

TEST(Singletons, SceneSingletonsAreFoundByTypeAndSecondCopiesDestroyThemselves) {
    TestSupport::Harness h;
    EXPECT_EQ(Root::I(), nullptr) << "never created by a lookup";
    auto builder = [](Scene&) {
        GameObject::Create("Root")->AddComponent<Root>();
        GameObject::Create("Manager")->AddComponent<Manager>();
    };
    h.LoadScene("Boot", builder);
    // References and not raw pointers, because the second load might destroy these instances and
    // the test has to be able to tell.
    auto first = RefOf(Root::I());
    auto firstManager = RefOf(Manager::I());
    ASSERT_TRUE(first);
    ASSERT_TRUE(firstManager);
    h.LoadScene("Boot", builder); // the boot scene again: its copies remove themselves
    h.RunFrames(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(firstManager);
    EXPECT_EQ(Root::I(), first.Get());
    // The second load built another Root and another Manager, so a count of one together with a
    // live first reference shows that the newcomer was the one removed.
    EXPECT_EQ(h.Scenes().FindObjectsOfType<Root>().size(), 1u);
    EXPECT_EQ(h.Scenes().FindObjectsOfType<Manager>().size(), 1u);
}

TEST(Singletons, AKelSingletonThatIsNotKeptIsNeitherKeptNorChecked) {
    TestSupport::Harness h;
    auto builder = [](Scene&) {
        auto* m = GameObject::Create("Manager")->AddComponent<Manager>();
        m->IsDontDestroy = false;
    };
    h.Scenes().Register("S", builder);
    h.Scenes().LoadScene("S");
    h.RunFrames(1);
    // IsDontDestroy is set after Awake here, so add a second one with it false before Awake via a template.
    h.Runtime().GetResources().RegisterTemplate("Prefabs/Loose", [](GameObject& root) {
        root.AddComponent<Manager>()->IsDontDestroy = false;
    });
    auto* a = h.Runtime().GetResources().Instantiate("Prefabs/Loose");
    auto* b = h.Runtime().GetResources().Instantiate("Prefabs/Loose");
    h.RunFrames(1);
    // With the flag false, two copies may live side by side: neither destroys itself as a
    // duplicate.
    EXPECT_TRUE(a->IsAlive());
    EXPECT_TRUE(b->IsAlive());
    auto aRef = RefOf(a);
    h.Scenes().LoadScene("S");
    h.RunFrames(1);
    EXPECT_FALSE(aRef) << "not kept across the load";
}

// Registers two scenes that each create one marker object, "Home" or "Stage", so a test can tell
// by lookup which scene's content exists.
class Router : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRouter::ResetForTests();
        h.Scenes().Register("Home_OutGame", [](Scene&) { GameObject::Create("Home"); });
        h.Scenes().Register("InGame", [](Scene&) { GameObject::Create("Stage"); });
    }
    void TearDown() override { SceneRouter::ResetForTests(); }
    TestSupport::Harness h;
};

TEST_F(Router, AStoredContextIsReadInTheNextSceneAndAgainAfterReload) {
    using ProjectName::InGame::InGameSceneContext;
    // No scene name is passed: the context decides the scene, here "InGame", and stays readable
    // once that scene is active.
    SceneRouter::Load(std::make_shared<InGameSceneContext>(ProjectName::InGame::StageType::Normal, 7));
    h.RunFrames(1);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "InGame");
    ASSERT_NE(SceneRouter::GetContext<InGameSceneContext>(), nullptr);
    EXPECT_EQ(SceneRouter::GetContext<InGameSceneContext>()->StageTotalCount, 7);
    SceneRouter::Reload();
    h.RunFrames(1);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "InGame");
    EXPECT_EQ(SceneRouter::GetContext<InGameSceneContext>()->StageTotalCount, 7);
    // Asking for a stored context as the wrong type throws, whereas a null result means that none
    // is stored.
    EXPECT_THROW(SceneRouter::GetContext<ProjectName::Home::HomeSceneContext>(), std::bad_cast);
}

TEST_F(Router, ALoadByNameLeavesNoContext) {
    // Stores a context first, so that the null at the end shows the load by name cleared it and
    // not merely that none was ever set.
    SceneRouter::Load(std::make_shared<ProjectName::Home::HomeSceneContext>(true));
    h.RunFrames(1);
    SceneRouter::Load(std::string("Home_OutGame"));
    h.RunFrames(1);
    EXPECT_EQ(SceneRouter::GetContext<ProjectName::Home::HomeSceneContext>(), nullptr);
}

// Ends by throwing the cancellation exception itself, so a load can meet a cancelled task although
// its own token was never cancelled.
Task<void> CancelledAfter(double seconds) {
    co_await Async::Delay(seconds);
    throw OperationCanceledException();
}

TEST_F(Router, AnAdditiveLoadWhoseTasksAreCancelledLeavesTheOldSceneActive) {
    SceneRouter::Load(std::string("Home_OutGame"));
    h.RunFrames(1);
    std::vector<Task<void>> tasks;
    tasks.push_back(CancelledAfter(0.2));
    auto load = SceneRouter::LoadAsync(std::string("InGame"), CancellationToken{}, std::move(tasks));
    h.RunSeconds(1.0);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "Home_OutGame");
    EXPECT_EQ(h.Scenes().GetSceneByName("InGame"), nullptr) << "the new scene is unloaded once it arrived";
    EXPECT_EQ(h.Find("Stage"), nullptr);
    EXPECT_NE(h.Find("Home"), nullptr);
}

TEST_F(Router, AnAdditiveLoadReplacesTheOldSceneAfterItsTasks) {
    SceneRouter::Load(std::string("Home_OutGame"));
    h.RunFrames(1);
    std::vector<Task<void>> tasks;
    // A one-second task: at 0.5 s the new scene must not have been built, and at 1.5 s it must
    // have replaced the old one.
    tasks.push_back(SlowVM::Wait({}));
    auto load = SceneRouter::LoadAsync(std::make_shared<ProjectName::InGame::InGameSceneContext>(
                                           ProjectName::InGame::StageType::Normal, 3),
                                       CancellationToken{}, std::move(tasks));
    h.RunSeconds(0.5);
    EXPECT_EQ(h.Find("Stage"), nullptr);
    h.RunSeconds(1.0);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_NE(h.Find("Stage"), nullptr);
    EXPECT_EQ(h.Find("Home"), nullptr);
    EXPECT_EQ(SceneRouter::GetContext<ProjectName::InGame::InGameSceneContext>()->StageTotalCount, 3);
}

} // namespace

namespace {

struct PlainSceneModel : SceneModel {};

// Takes half a second to prepare, long enough to observe the curtain while the scene is not yet
// bound.
struct PlainSceneVM : SceneVM<PlainSceneModel> {
    bool Prepared = false;
    Task<void> PrepareAsync(CancellationToken token) override { return Wait(token, &Prepared); }
    // The flag pointer leads into the view-model, so it is written only after the cancellable
    // delay; a cancelled wait must leave at the co_await before reaching the write.
    static Task<void> Wait(CancellationToken token, bool* done) {
        co_await Async::Delay(0.5, token);
        *done = true;
    }
};

// Loads a boot scene holding the global UI and its curtain before each test, since later scenes
// look the curtain up through GlobalUI::I() and build none of their own.
class SceneViewModels : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRouter::ResetForTests();
        Rx::MessageBroker::ResetForTests();
        h.Scenes().Register("Boot", [](Scene&) {
            auto* ui = GameObject::Create("GlobalUI")->AddComponent<GlobalUI>();
            auto* curtain = GameObject::Create("Interlude", &ui->GetTransform())->AddComponent<Shared::UI::Interlude>();
            curtain->ForceTween(true);
            // The link is set by hand because the objects are built in code; Curtain() reads it
            // through GlobalUI.
            ui->_interlude = RefOf(curtain);
        });
        h.Scenes().Register("Home_OutGame", [](Scene&) { GameObject::Create("Home")->AddComponent<PlainSceneVM>(); });
        h.Scenes().Register("InGame", [](Scene&) { GameObject::Create("Stage"); });
        SceneRouter::Load(std::string("Boot"));
        h.RunFrames(1);
    }
    void TearDown() override {
        SceneRouter::ResetForTests();
        Rx::MessageBroker::ResetForTests();
    }
    Shared::UI::Interlude* Curtain() { return GlobalUI::I()->Interlude(); }
    TestSupport::Harness h;
};

TEST_F(SceneViewModels, TheCurtainOpensOnceTheSceneIsBoundAndClosesBeforeTheNextScene) {
    SceneRouter::Load(std::make_shared<ProjectName::Home::HomeSceneContext>(false));
    // Two frames are less than the 0.5 s preparation, so the curtain must still be fully opaque.
    h.RunFrames(2);
    EXPECT_FLOAT_EQ(Curtain()->Alpha(), 1.0f) << "still preparing";
    h.RunSeconds(1.0);
    EXPECT_FALSE(Curtain()->ImageActive());

    // A context published on the broker makes the scene exit to it, behind the curtain.
    Rx::MessageBroker::Default().Publish<std::shared_ptr<ISceneContext>>(
        std::make_shared<ProjectName::InGame::InGameSceneContext>(ProjectName::InGame::StageType::Normal, 2));
    // At 0.2 s after the message the old scene is still active behind the closing curtain; by 0.6
    // s the new one is. That scene has no view-model here, so nothing opens the curtain again.
    h.RunSeconds(0.2);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "Home_OutGame");
    h.RunSeconds(0.4);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "InGame");
    EXPECT_FLOAT_EQ(Curtain()->Alpha(), 1.0f);
}

TEST_F(SceneViewModels, AViewModelDestroyedBeforeItsPreparationEndsNeverOpensTheCurtain) {
    SceneRouter::Load(std::make_shared<ProjectName::Home::HomeSceneContext>(false));
    h.RunFrames(2);
    GameObject::Destroy(h.Find("Home"));
    // The same second is enough in the test above for preparing and opening, so a curtain still
    // shut means the destroyed view-model did not open it.
    h.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Curtain()->Alpha(), 1.0f);
    EXPECT_TRUE(Curtain()->ImageActive());
}

} // namespace
