/*
 * Loads, replaces and unloads scenes through the harness and checks what survives. Two scenes are
 * registered with a builder each, and each builder makes one object carrying a tagged Marker, so a
 * search by name or by type tells which scene is present. Loads take effect only as frames run, so
 * the tests look at the state both before and after a frame. Object references show whether an old
 * object was really destroyed or just replaced by one of the same name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

struct Marker : Component {
    std::string Tag;
    explicit Marker(std::string t = "") : Tag(std::move(t)) {}
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs on each load, so loading a scene again makes new objects.
        h.Scenes().Register("A", [](Scene&) { GameObject::Create("InA")->AddComponent<Marker>("a"); });
        h.Scenes().Register("B", [](Scene&) { GameObject::Create("InB")->AddComponent<Marker>("b"); });
    }
    TestSupport::Harness h;
};

TEST_F(Scenes, SingleLoadReplacesAtTheEndOfTheFrameAndKeepsMarkedObjects) {
    h.Scenes().LoadScene("A");
    h.RunFrames(1);
    auto* kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept);
    auto keptRef = RefOf(kept);
    auto inA = RefOf(h.Find("InA"));
    // Without this, a missing object would let the later check that inA has gone pass for the
    // wrong reason.
    ASSERT_TRUE(inA);

    h.Scenes().LoadScene("B");
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "A") << "code after the load still sees the old scene";
    h.RunFrames(1);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "B");
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(h.Find("InB"), nullptr);
    // The kept object has no Marker, so the one found can only come from scene B.
    EXPECT_EQ(h.Scenes().FindFirstObjectOfType<Marker>()->Tag, "b");
}

TEST_F(Scenes, LoadingTheCurrentSceneGivesAFreshCopy) {
    h.Scenes().LoadScene("A");
    h.RunFrames(1);
    auto first = RefOf(h.Scenes().FindFirstObjectOfType<Marker>());
    h.Scenes().LoadScene("A");
    h.RunFrames(1);
    // The old reference must be dead although an equal object exists again: the scene was rebuilt,
    // not left in place.
    EXPECT_FALSE(first);
    EXPECT_NE(h.Scenes().FindFirstObjectOfType<Marker>(), nullptr);
}

TEST_F(Scenes, AdditiveLoadHoldsAtNinetyPercentUntilActivationThenUnloadsOnRequest) {
    h.Scenes().LoadScene("A");
    h.RunFrames(1);
    auto op = h.Scenes().LoadSceneAsync("B", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Has to be set before the next frame runs, or the load could activate the scene by itself.
    op->AllowSceneActivation = false;
    h.RunFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(h.Find("InB"), nullptr) << "held-back scenes build nothing";
    EXPECT_EQ(h.Scenes().UnloadSceneAsync(op->TargetScene()), nullptr) << "not loaded yet";

    op->AllowSceneActivation = true;
    h.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(h.Find("InB"), nullptr);
    // Additive loading leaves scene A standing beside B.
    EXPECT_NE(h.Find("InA"), nullptr);

    auto unload = h.Scenes().UnloadSceneAsync(h.Scenes().GetSceneByName("A"));
    ASSERT_TRUE(unload);
    h.RunFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(h.Find("InA"), nullptr);
    // A was the active scene, and unloading it hands that role to the remaining one.
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "B");
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    h.Scenes().LoadScene("A");
    h.RunFrames(1);
    h.Scenes().LoadScene("Nowhere");
    // The asynchronous form reports an unknown name by a null operation; the plain form returns
    // nothing to check, so the active scene is examined afterwards.
    EXPECT_EQ(h.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    h.RunFrames(1);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "A");
}

TEST_F(Scenes, FindSkipsInactiveObjectsUnlessAsked) {
    auto* obj = GameObject::Create("Hidden");
    obj->AddComponent<Marker>("hidden");
    obj->SetActive(false);
    EXPECT_EQ(h.Scenes().FindFirstObjectOfType<Marker>(), nullptr);
    EXPECT_NE(h.Scenes().FindFirstObjectOfType<Marker>(true), nullptr);
}

} // namespace
