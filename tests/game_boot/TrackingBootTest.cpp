// The tracking manager around a whole start: no step of the boot makes one, the boot's template makes it at
// its first use, and it stays across the next scene load with the platform's answer reaching it.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene/HomeSceneContext.h"
#include "app/scene/SceneRouter.h"
#include "app/settings/GlobalSceneName.h"
#include "engine/scene/SceneManager.h"
#include "sdk/Services.h"
#include "sdk/tracking/SimulatedTrackingAuthorization.h"
#include "shop_services/consent/AttManager.h"
#include "tests/game_boot/BootFixture.h"

namespace {

class TrackingBoot : public BootTest::BootFixture {};

TEST_F(TrackingBoot, TheManagerIsMadeAtItsFirstUseAfterTheBootAndKeptAcrossScenes) {
    Boot(
        [] { Sdk::Services::Simulated<Sdk::SimulatedTrackingAuthorization>().Controls().Answer = "DENIED"; });
    ASSERT_TRUE(BootFinished());
    EXPECT_EQ(H().Scenes().FindFirstObjectOfType<AttManager>(), nullptr) << "the boot uses no tracking";
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedTrackingAuthorization>().Log().Entries().size(), 0u);

    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr) << "the boot registered its template";
    std::vector<AttStatusDto> published;
    att->AttPopupAsObservable().Subscribe([&](const AttStatusDto& d) { published.push_back(d); }).AddTo(att);
    att->OnAttRequest();

    SceneRouter::Load(std::make_shared<ProjectName::Home::SimpleHomeSceneContext>());
    ASSERT_TRUE(RunUntil([&] {
        auto* active = H().Scenes().GetActiveScene();
        return active && active->Name() == GlobalSceneName::Home_Simple;
    }));
    H().RunFrames(2);
    EXPECT_EQ(AttManager::I(), att) << "kept across the load";
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].attStatus, AttStatus::DENIED);
    EXPECT_FALSE(published[0].isAuthorizationTriggered);
    EXPECT_EQ(att->GetAttStatus(), AttStatus::DENIED);
}

} // namespace
