#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/common/CountText.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "tests/ingame/BoardFixture.h"

using namespace ProjectName::InGame;
using namespace ProjectName::InGame::Messages;

namespace {

// Boards drawn with their views, played through the real flight animation.
class PieceAnimationTest : public IngameTest::BoardTest {
protected:
    PuzzleBoardVM* Build(const IngameTest::Rows& rows) {
        auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
        board->Init(IngameTest::MakeBoard(rows), true);
        return board;
    }
    static Engine::Color Colour(PieceVM& ball) {
        return ball._ballMesh->DrawMaterial().GetColor(ball._colorProperty);
    }
    static int Children(PuzzleBoardVM& board, const std::string& name) {
        int n = 0;
        for (auto* child : board.GetTransform().Children())
            n += child->GetGameObject().Name() == name ? 1 : 0;
        return n;
    }
};

// The struck ball fades towards its dead colour and is back in its own colour, trail on, once home.
TEST_F(PieceAnimationTest, StruckBallFadesAndReturnsInItsColour) {
    auto* board = Build({{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}});
    auto* ball = board->Pieces()[1];
    const Engine::Color start = Colour(*ball);
    ball->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return ball->GetModel()->IsHit(); }, 2.0));
    EXPECT_FALSE(ball->_trail->Emitting);
    _harness.RunSeconds(0.25);
    EXPECT_LT(Colour(*ball).r, start.r);
    ASSERT_TRUE(_harness.RunUntil(
        [&] { return !ball->GetModel()->IsHit() && !ball->GetModel()->IsReturning(); }, 5.0));
    _harness.RunFrames(1);
    EXPECT_EQ(Colour(*ball), start);
    EXPECT_TRUE(ball->_trail->Emitting);
}

// The lock opens with its shrink and only then disappears; its counter counts down.
TEST_F(PieceAnimationTest, LockShrinksAwayWhenItOpens) {
    auto* board = Build({{"1_1_1_2"}});
    auto* ball = board->Pieces()[0];
    EXPECT_EQ(ball->_unlockCountText->Number(), 2);
    Engine::Rx::MessageBroker::Default().Publish(ConsumeMoves{});
    EXPECT_EQ(ball->_unlockCountText->Number(), 1);
    Engine::Rx::MessageBroker::Default().Publish(ConsumeMoves{});
    EXPECT_TRUE(ball->_lockMeshRoot->ActiveSelf());
    _harness.RunSeconds(ball->_unlockDuration * 0.5f);
    EXPECT_TRUE(ball->_lockMeshRoot->ActiveSelf());
    _harness.RunSeconds(ball->_unlockDuration);
    EXPECT_FALSE(ball->_lockMeshRoot->ActiveSelf());
}

// Tweens on a ball that goes mid-fade must not touch it afterwards (the sanitizers catch a late write).
TEST_F(PieceAnimationTest, BoardDestroyedMidAnimationIsLeftAlone) {
    auto* board = Build({{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}});
    board->Pieces()[1]->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return board->Pieces()[1]->GetModel()->IsHit(); }, 2.0));
    _harness.RunSeconds(0.1);
    Engine::GameObject::Destroy(&board->GetGameObject());
    _harness.RunSeconds(2.0);
}

// The blast hides the bomb, its particles run out, and a restore brings the bomb back as it was.
TEST_F(PieceAnimationTest, ExplosionEndsFreesItsParticlesAndRestores) {
    auto* board = Build({{"3"}, {"0"}, {"0"}, {"1_1_1"}});
    auto* bomb = board->Bombs()[0];
    const glm::vec3 scale = bomb->_meshRoot->GetTransform().LocalScale();
    board->Pieces()[0]->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return bomb->GetModel()->IsExploded; }, 2.0));
    EXPECT_TRUE(bomb->_meshRoot->ActiveSelf());
    _harness.RunSeconds(bomb->_explodeParticleDelay + 0.05);
    EXPECT_FALSE(bomb->_meshRoot->ActiveSelf());
    EXPECT_GT(bomb->_explosionEffect->ParticleCount(), 0);
    _harness.RunSeconds(2.0);
    EXPECT_EQ(bomb->_explosionEffect->ParticleCount(), 0);
    Engine::Rx::MessageBroker::Default().Publish(OnBallFix{});
    EXPECT_TRUE(bomb->_meshRoot->ActiveSelf());
    EXPECT_EQ(bomb->_meshRoot->GetTransform().LocalScale(), scale);
}

// A rope cut in the failed move is restored mid-spin: halves gone and set back, the rope drawn again. The
// ball that flew off leaves a burst that is freed after its run.
TEST_F(PieceAnimationTest, CutRopeRestoredMidSpinAndSolveBurstFreed) {
    auto* board = Build({{"0"}, {"0"}, {"4_0_0_1"}, {"0"}, {"1_1_1"}});
    auto* rope = board->Ropes()[0];
    const glm::quat setUp = rope->_cutRopeLeft->GetTransform().LocalRotation();
    board->Pieces()[0]->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return rope->GetModel()->IsCut.Value(); }, 2.0));
    EXPECT_FALSE(rope->_rope->ActiveSelf());
    EXPECT_TRUE(rope->_cutRopeLeft->ActiveSelf());
    _harness.RunSeconds(rope->_cutDuration * 0.5f);
    EXPECT_NE(rope->_cutRopeLeft->GetTransform().LocalRotation(), setUp);
    Engine::Rx::MessageBroker::Default().Publish(FixAllBalls{});
    EXPECT_FALSE(rope->_cutRopeLeft->ActiveSelf());
    EXPECT_FALSE(rope->_cutRopeRight->ActiveSelf());
    EXPECT_EQ(rope->_cutRopeLeft->GetTransform().LocalRotation(), setUp);
    EXPECT_TRUE(rope->_rope->ActiveSelf());

    ASSERT_TRUE(_harness.RunUntil([&] { return board->Pieces()[0]->IsSolved(); }, 20.0));
    EXPECT_EQ(Children(*board, "SolveEffect"), 1);
    _harness.RunSeconds(1.0);
    EXPECT_EQ(Children(*board, "SolveEffect"), 0);
}

} // namespace

namespace {

int LitSegments(CountText& text) {
    int n = 0;
    for (auto* child : text.GetTransform().Children())
        n += child->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
}

TEST_F(PieceAnimationTest, CounterShowsDecimalDigits) {
    auto* text =
        CountText::Create("Count", Engine::GameObject::Create("Root")->GetTransform(), {1, 1, 1, 1}, 1.0f);
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 6},  {1, 2},  {7, 3},
                                         {8, 7},  {10, 8}, {42, 9}, {150, 12}};
    for (auto [number, lit] : cases) {
        text->SetNumber(number);
        EXPECT_EQ(LitSegments(*text), lit) << number;
    }
}

} // namespace
