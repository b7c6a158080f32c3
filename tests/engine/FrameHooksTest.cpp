#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

using namespace Engine;

// The world calls Update and LateUpdate only on components whose type overrides them; these cases pin down
// that every override is still found (whatever its access or where in the class chain it sits) and that the
// calls keep creation order.
namespace {

std::vector<std::string>* g_calls = nullptr;

void Note(const std::string& who, const char* what) {
    if (g_calls)
        g_calls->push_back(who + ":" + what);
}

struct Tagged : Component {
    std::string Tag;
    explicit Tagged(std::string tag) : Tag(std::move(tag)) {}
    void Start() override { Note(Tag, "Start"); }
};

// Public Update only.
struct Updater : Tagged {
    using Tagged::Tagged;
    void Update() override { Note(Tag, "Update"); }
};

// Private LateUpdate only.
class LateOnly : public Tagged {
public:
    using Tagged::Tagged;

private:
    void LateUpdate() override { Note(Tag, "LateUpdate"); }
};

// Overrides from a class in between, protected; the leaf adds nothing.
class Middle : public Tagged {
public:
    using Tagged::Tagged;

protected:
    void Update() override { Note(Tag, "Update"); }
    void LateUpdate() override { Note(Tag, "LateUpdate"); }
};
struct Leaf : Middle {
    using Middle::Middle;
};

// Neither per-frame hook.
struct Idle : Tagged {
    using Tagged::Tagged;
};

class FrameHooks : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> Frame() {
        calls.clear();
        h.RunFrames(1);
        return calls;
    }
    std::vector<std::string> calls;
    TestSupport::Harness h;
};

using Calls = std::vector<std::string>;

TEST_F(FrameHooks, EveryOverrideRunsInCreationOrder) {
    auto* obj = GameObject::Create("Mixed");
    obj->AddComponent<Updater>("u");
    obj->AddComponent<LateOnly>("l");
    obj->AddComponent<Idle>("i");
    obj->AddComponent<Leaf>("m");
    EXPECT_EQ(Frame(), (Calls{"u:Start", "l:Start", "i:Start", "m:Start", "u:Update", "m:Update",
                              "l:LateUpdate", "m:LateUpdate"}));
    EXPECT_EQ(Frame(), (Calls{"u:Update", "m:Update", "l:LateUpdate", "m:LateUpdate"}));
}

TEST_F(FrameHooks, LateStartersKeepTheirCreationPlace) {
    auto* early = GameObject::Create("Early")->AddComponent<Updater>("early");
    early->SetEnabled(false);
    GameObject::Create("Later")->AddComponent<Updater>("later");
    EXPECT_EQ(Frame(), (Calls{"later:Start", "later:Update"}));
    early->SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"early:Start", "early:Update", "later:Update"}));
    early->SetEnabled(false);
    EXPECT_EQ(Frame(), (Calls{"later:Update"}));
    early->SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"early:Update", "later:Update"})) << "Start runs once";
}

TEST_F(FrameHooks, DestroyedComponentsLeaveEveryPass) {
    auto* keep = GameObject::Create("Keep");
    auto* gone = keep->AddComponent<Leaf>("gone");
    auto* stay = keep->AddComponent<Leaf>("stay");
    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Leaf>("doomed");
    auto* pending = GameObject::Create("Pending")->AddComponent<Updater>("pending");
    pending->SetEnabled(false); // never started: waits in the start list
    Frame();

    GameObject::Destroy(gone);
    GameObject::Destroy(doomed);
    GameObject::Destroy(pending);
    // Asked this frame: no further part in it, and gone by the next.
    EXPECT_EQ(Frame(), (Calls{"stay:Update", "stay:LateUpdate"}));
    EXPECT_EQ(Frame(), (Calls{"stay:Update", "stay:LateUpdate"}));
    keep->AddComponent<Updater>("new");
    EXPECT_EQ(Frame(), (Calls{"new:Start", "stay:Update", "new:Update", "stay:LateUpdate"}));
    EXPECT_EQ(h.Runtime().GetWorld().ComponentCount(), 2u);
    // Survivors moved up in the lists; switching one off must still reach its own place.
    stay->SetEnabled(false);
    EXPECT_EQ(Frame(), (Calls{"new:Update"}));
}

} // namespace
