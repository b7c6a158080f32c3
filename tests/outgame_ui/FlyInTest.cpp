// The fly-in queue's edges: an empty play, a destination that has gone, a missing sprite.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/item_view/ItemThumbView.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

using ProjectName::Common::ItemAddEffectData;
using ProjectName::Common::ItemAddEffectType;

class FlyInTest : public OutGameUITest::OutGameUIFixture {};

TEST_F(FlyInTest, AnEmptyQueuePlaysAtOnce) {
    Start();
    auto play = Effects().Play();
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(FlyInTest, AnIconThatHasGoneIsSkippedWithoutItsCompletionAndItsCachedEffectIsDropped) {
    Start();
    auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
    auto* icon =
        Engine::UiFactory::CreateRect("Icon", &canvas->GetTransform(), {64.0f, 64.0f}, {0.0f, 400.0f});
    int done = 0;
    Effects().Register({ItemAddEffectType::Coin, Engine::RefOf(icon), [&] { ++done; }});
    auto first = Effects().Play();
    ASSERT_TRUE(H().RunUntil([&] { return first.IsCompleted(); }, 5.0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Effects().CachedEffectCount(), 1u);

    Effects().Register({ItemAddEffectType::Coin, Engine::RefOf(icon), [&] { ++done; }});
    Engine::GameObject::Destroy(&canvas->GetTransform().GetGameObject());
    H().RunFrames(1);
    auto second = Effects().Play();
    ASSERT_TRUE(H().RunUntil([&] { return second.IsCompleted(); }, 5.0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Effects().CachedEffectCount(), 0u);
    EXPECT_TRUE(Effects().GetModel()->Effects().empty());
}

TEST_F(FlyInTest, AThumbnailWithNoPictureShowsThePlaceholder) {
    Start();
    auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
    auto* image = Engine::UiFactory::CreateImage("Thumb", &canvas->GetTransform(), {100.0f, 100.0f});
    auto* view = canvas->AddComponent<ItemThumbView>();
    view->_img = Engine::RefOf(image);
    view->Init("Sprites/Item/9999", "x1");
    EXPECT_TRUE(image->SpriteMissing());
    view->Init("Sprites/Item/coin", "50");
    EXPECT_FALSE(image->SpriteMissing());
    view->Init("../outside", "");
    EXPECT_TRUE(image->SpriteMissing());
    H().RunFrames(2);
}

} // namespace
