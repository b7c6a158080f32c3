/*
 * Follows objects and components from creation to destruction, and covers the templates that build
 * them. Probe writes each hook it receives to a log owned by the fixture, and the tests compare
 * that log after single steps and whole frames. Awake and OnEnable come at once on an active
 * object, Start waits for the next frame, and destruction waits for the end of the frame. The last
 * two tests cover which resource paths are accepted and what instantiating a template yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// Set for the length of one ObjectLifecycle test and null otherwise, so a Probe used elsewhere
// logs nothing.
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
    std::string Tag;
    // Stays at -1 until Awake has run, which tells "not awake yet" apart from any real count.
    int SiblingSeenInAwake = -1;
    explicit Probe(std::string tag = "p") : Tag(std::move(tag)) {}
    void Add(const char* what) {
        if (g_log)
            g_log->push_back(Tag + ":" + what);
    }
    void Awake() override {
        Add("Awake");
        // The count includes this component itself, so a lone Probe sees 1.
        SiblingSeenInAwake = static_cast<int>(GetGameObject().GetComponents<Probe>().size());
    }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
};

class ObjectLifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
    TestSupport::Harness h;
};

TEST_F(ObjectLifecycle, HooksRunInOrderAndDestroyIsDeferredToTheEndOfTheFrame) {
    auto* obj = GameObject::Create("A");
    auto* probe = obj->AddComponent<Probe>("a");
    // Both hooks have already run inside AddComponent; no frame has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));

    // The reference and the token watch the same destruction from two sides: one turns false and
    // the other turns cancelled, both only once the frame has ended.
    auto ref = RefOf(probe);
    auto token = probe->GetDestroyToken();
    GameObject::Destroy(obj);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    EXPECT_FALSE(token.IsCancellationRequested());
    log.clear();
    h.RunFrames(1);
    // A destroyed object takes no further part in the frame it goes in.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(ObjectLifecycle, ChildrenGoFirstAndWithTheirParent) {
    auto* parent = GameObject::Create("Parent");
    parent->AddComponent<Probe>("parent");
    auto* child = GameObject::Create("Child", &parent->GetTransform());
    child->AddComponent<Probe>("child");
    auto childRef = RefOf(child);
    log.clear();
    GameObject::Destroy(parent);
    h.RunFrames(1);
    EXPECT_FALSE(childRef);
    std::vector<std::string> destroys;
    // Only the OnDestroy entries are kept, so the test fixes their order and leaves that of the
    // other hooks open.
    for (auto& l : log)
        if (l.find("OnDestroy") != std::string::npos)
            destroys.push_back(l);
    EXPECT_EQ(destroys, (std::vector<std::string>{"child:OnDestroy", "parent:OnDestroy"}));
}

TEST_F(ObjectLifecycle, BuildScopeHoldsBackAwakeUntilTheTreeIsMade) {
    // The template adds two probes one after the other. If Awake ran inside each AddComponent, the
    // first probe would count 1 sibling and only the second would count 2; both must see 2.
    h.Runtime().GetResources().RegisterTemplate("Prefabs/Pair", [](GameObject& root) {
        root.AddComponent<Probe>("first");
        root.AddComponent<Probe>("second");
    });
    auto* obj = h.Runtime().GetResources().Instantiate("Prefabs/Pair");
    ASSERT_NE(obj, nullptr);
    // The new object is named after the last part of the template's path.
    EXPECT_EQ(obj->Name(), "Pair");
    for (auto* p : obj->GetComponents<Probe>())
        EXPECT_EQ(p->SiblingSeenInAwake, 2);
}

TEST_F(ObjectLifecycle, InactiveObjectsAwakeOnFirstActivationAndSkipUpdates) {
    auto* obj = GameObject::Create("Sleeper");
    // Deactivated before the component is added; on an active object AddComponent would call Awake
    // at once.
    obj->SetActive(false);
    obj->AddComponent<Probe>("s");
    h.RunFrames(2);
    EXPECT_TRUE(log.empty());
    obj->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"s:Awake", "s:OnEnable"}));
    log.clear();
    obj->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"s:OnDisable"}));
    log.clear();
    // The object was switched off again before any frame ran, so even its Start is still
    // outstanding and nothing may be logged.
    h.RunFrames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjectLifecycle, ObjectsMadeDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        int Made = 0;
        void Update() override {
            // The counter limits this to one spawn, so the second frame's log holds hooks of that
            // single object. Spawner is no Probe and adds nothing to the log itself.
            if (Made++ == 0)
                GameObject::Create("Spawned")->AddComponent<Probe>("spawned");
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawned:Awake", "spawned:OnEnable"}));
    log.clear();
    h.RunFrames(1);
    // Guards the two index reads below; later entries, such as LateUpdate, are left unchecked.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "spawned:Start");
    EXPECT_EQ(log[1], "spawned:Update");
}

TEST(ResourcePaths, OnlyPlainRelativePathsAreSafe) {
    struct Case {
        const char* Path;
        bool Safe;
    } cases[] = {
        {"Prefabs/Popup/ShopPopup", true},
        {"SE/coin_get", true},
        {"", false},
        {"../etc/passwd", false},
        {"Prefabs/../x", false},
        {"/abs/path", false},
        {"Prefabs\\Popup", false},
        {"Prefabs//Popup", false},
        {"Prefabs/./Popup", false},
        {"C:/x", false},
        {"Prefabs/Popup/", false},
    };
    // Refused are empty paths, parent or current-directory steps, absolute and drive paths,
    // backslashes, and empty segments in the middle or at the end.
    for (auto& c : cases)
        EXPECT_EQ(Resources::IsSafePath(c.Path), c.Safe) << c.Path;
}

TEST(ResourcePaths, InstantiateRefusesUnsafeAndMissingTemplatesAndKeepsLocalLayout) {
    TestSupport::Harness h;
    auto& res = h.Runtime().GetResources();
    res.RegisterTemplate("Prefabs/Thing", [](GameObject& root) {
        root.GetTransform().SetLocalPosition({1, 2, 3});
    });
    auto* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    auto* thing = res.Instantiate("Prefabs/Thing", &parent->GetTransform());
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // The parent's offset is added to the kept local position: 10 + 1 = 11 on x, while y and z
    // stay 2 and 3.
    EXPECT_EQ(thing->GetTransform().Position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(res.Instantiate("Prefabs/Missing"), nullptr);
    // A template named Prefabs/Thing is registered, yet the leading parent step still makes the
    // call return null.
    EXPECT_EQ(res.Instantiate("../Prefabs/Thing"), nullptr);
    EXPECT_FALSE(res.ResolveAsset("../secret").has_value());
}

} // namespace
