// The game-over flow as a table: why the stage failed, what the player presses on the revive offer, and
// whether the retry popup follows a failure that was not revived.
#include "tests/game_stage/StageFixture.h"

#include "game/stage/InGameFailPopups.h"
#include "game/stage/InGameUIVM.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;
using SampleGameEngine::FailType;

enum class Press { Coin, Video, Close };

struct Row {
    FailType Fail;
    Press Action;
    int RevivedByCoin;  // moves handed to the coin revive; -1: not called
    int RevivedByVideo; // moves handed to the video revive; -1: not called
    bool RetryPopup;    // with "show_retry_after_gameover" on
};

const Row Rows[] = {
    {FailType::OutOfMoves, Press::Coin, 5, -1, false},
    {FailType::OutOfMoves, Press::Video, -1, 5, false},
    {FailType::OutOfMoves, Press::Close, -1, -1, true},
    {FailType::BombExploded, Press::Coin, 1, -1, false},
    {FailType::BombExploded, Press::Video, -1, 1, false},
    {FailType::BombExploded, Press::Close, -1, -1, true},
    {FailType::None, Press::Close, -1, -1, true},
};

class GameOverTable : public StageFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GameOverTable, EachFailureAndAnswerLeadsWhereItShould) {
    const bool retryAfterGameOver = GetParam();
    SetParameter("show_retry_after_gameover", retryAfterGameOver ? 1 : 0);
    BootToStage();
    for (const auto& row : Rows) {
        SCOPED_TRACE(testing::Message() << "fail " << static_cast<int>(row.Fail) << " press "
                                        << static_cast<int>(row.Action) << " retry " << retryAfterGameOver);
        int byCoin = -1, byVideo = -1, resets = 0, homes = 0;
        InGameFailData data{100, true, 5};
        Hud()->StartRoutine(Hud()->ShowGameOverPopup(
            data, [&](int n) { byCoin = n; }, [&](int n) { byVideo = n; }, [&] { ++resets; },
            [&] { ++homes; }, row.Fail));
        Wait(0.5);
        if (row.Fail != FailType::None) {
            auto* offer = Popup<InGameConfirmOverPopup>();
            ASSERT_NE(offer, nullptr);
            const char* button = row.Action == Press::Coin    ? "Panel/ReviveByCoinBtn"
                                 : row.Action == Press::Video ? "Panel/ReviveByAdBtn"
                                                              : "Panel/CloseBtn";
            TapButtonOf(*offer, button);
            Wait(0.5);
        }
        EXPECT_EQ(byCoin, row.RevivedByCoin);
        EXPECT_EQ(byVideo, row.RevivedByVideo);
        const bool notRevived = row.RevivedByCoin < 0 && row.RevivedByVideo < 0;
        auto* over = Popup<InGameOverPopup>();
        EXPECT_EQ(over != nullptr, notRevived && retryAfterGameOver && row.RetryPopup);
        EXPECT_EQ(resets, notRevived && !retryAfterGameOver ? 1 : 0);
        if (over) {
            TapButtonOf(*over, "Panel/HomeBtn");
            EXPECT_EQ(homes, 1) << "the retry popup's home button goes home";
            // The home action here is a stand-in: the stage stays.
            Wait(0.5);
        }
        EXPECT_EQ(Popup<InGameConfirmOverPopup>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(RetryAfterGameOver, GameOverTable, ::testing::Bool());

} // namespace
} // namespace StageTest
