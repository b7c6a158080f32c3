// The fly-in queue's edges: an empty play, a destination that has gone, a missing sprite.
#include "app/sound/KelAudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/item_view/ItemThumbView.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

using ProjectName::Common::ItemAddEffectData;
using ProjectName::Common::ItemAddEffectType;

// Plays the fly-in queue in its edge cases and checks how it ends: with nothing queued, with an
// icon destroyed before its turn, and with one sound or many per flight. Effects().Register queues
// a line for an icon, and Effects().Play works through the queue and reports its end. An effect is
// cached for reuse, which the tests follow through the cache count and the effect's own counters.
// A thumbnail test on item pictures stands apart from the queue. Play is awaited with a time
// limit, so a queue that hangs fails instead of blocking.
class FlyInTest : public OutGameUITest::OutGameUIFixture {};

TEST_F(FlyInTest, AnEmptyQueuePlaysAtOnce) {
    Start();
    // No frame runs between Play and the check, so the empty queue must finish inside the call.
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
    // The effect stays in the cache after its flight, ready for the next line to the same icon.
    EXPECT_EQ(Effects().CachedEffectCount(), 1u);

    Effects().Register({ItemAddEffectType::Coin, Engine::RefOf(icon), [&] { ++done; }});
    // Destroying the canvas takes the icon under it too, after the line was registered but before
    // it is played.
    Engine::GameObject::Destroy(&canvas->GetTransform().GetGameObject());
    H().RunFrames(1);
    auto second = Effects().Play();
    // The play must still end: one dead icon may not block the queue.
    ASSERT_TRUE(H().RunUntil([&] { return second.IsCompleted(); }, 5.0));
    // Still 1 from the first flight, as the skipped line does not run its callback. Code that
    // relies on the callback must allow for this.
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
    // One view goes through an unknown item, a real one and a path that leaves the sprite folder.
    // The real one in the middle shows that the missing mark is cleared again.
    view->Init("Sprites/Item/9999", "x1");
    EXPECT_TRUE(image->SpriteMissing());
    view->Init("Sprites/Item/coin", "50");
    EXPECT_FALSE(image->SpriteMissing());
    view->Init("../outside", "");
    EXPECT_TRUE(image->SpriteMissing());
    H().RunFrames(2);
}

} // namespace

namespace {

// Adds a sound manager to the scene, so that the effect's sound counter can be compared for one
// sound per flight and for many.
class FlyInSoundTest : public OutGameUITest::OutGameUIFixture {
protected:
    void AddAudio() {
        auto* object = Engine::GameObject::Create("KelAudioManager");
        auto* audio = object->AddComponent<KelAudioManager>();
        auto* se =
            Engine::GameObject::Create("SE", &object->GetTransform())->AddComponent<Engine::AudioSource>();
        // The manager needs a source for its effects, so this is set before a test plays anything.
        audio->seSource = Engine::RefOf(se);
    }
};

TEST_F(FlyInSoundTest, OnlyTheFirstItemSoundsUnlessEveryItemShould) {
    Start();
    AddAudio();
    auto* icon = Header().Coin()->GetIconRect();
    // Fetches the cached effect for this icon before the play, so that the flags set below act on
    // the same effect that Play uses.
    auto* effect = Effects().GetOrInstantiateEffect(ItemAddEffectType::Coin, icon);
    ASSERT_NE(effect, nullptr);
    for (bool multi : {false, true}) {
        effect->_multiPlayGetSE = multi;
        effect->_multiPlayInhaleSE = multi;
        // The counter runs on over both passes of the loop, so each pass looks only at its own
        // increase.
        int before = effect->SoundCount();
        Effects().Register({ItemAddEffectType::Coin, Engine::RefOf(icon), {}});
        auto play = Effects().Play();
        ASSERT_TRUE(H().RunUntil([&] { return play.IsCompleted(); }, 5.0));
        // The limit checked last allows for about 2 s of sound: at 0.1 s apart that is some 20
        // sounds, plus the two of the first item.
        int sounds = effect->SoundCount() - before;
        if (!multi)
            EXPECT_EQ(sounds, 2) << "the first item's get and arrival";
        else
            EXPECT_GT(sounds, 2);
        // However many items, sounds stay at least 0.1 s apart.
        EXPECT_LE(sounds, 2 + static_cast<int>(2.0 / effect->_seDelay));
    }
}

} // namespace
