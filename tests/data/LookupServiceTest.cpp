// Parameter, word and stage-content lookups over the game master cache.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/util/EnumExt.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "data/service/WordService.h"
#include "data/service/ingame/GimmickTutorialService.h"
#include "data/service/ingame/StageContentService.h"
#include "data/service/ingame/StageTutorialService.h"
#include "tests/data/support/DataFixture.h"

using namespace Shared::Database;
using namespace Shared::Service::InGame;
using nlohmann::json;

enum class Panel { Home = 0, Shop = 1, Skin = 2 };
// Specialised outside the anonymous namespace, because a specialisation has to stand in a
// namespace enclosing its template. It must also come before the first GetEnum<Panel>.
template <> struct EnumNames<Panel> {
    static constexpr std::array<std::pair<std::string_view, Panel>, 3> Members{
        {{"Home", Panel::Home}, {"Shop", Panel::Shop}, {"Skin", Panel::Skin}}};
};

namespace {

class LookupServiceTest : public DataTest::DataFixture {
protected:
    // Each table is an array of rows: the column names, then a row the game skips, then data. The
    // helper returns void because ASSERT_TRUE needs that, and a failed assertion leaves only this
    // helper.
    void Load(const char* tables) {
        std::string error;
        ASSERT_TRUE(DBModel::I().Game.CacheFromJson(json::parse(tables), error)) << error;
    }
};

TEST_F(LookupServiceTest, ParametersByExactKeyFirstRowWins) {
    EXPECT_EQ(ParameterService::I().GetInt("heart_max"), 0); // nothing loaded yet
    Load(R"({"parameter": [["id","keyword","number"], [],
        [1,"heart_max",5], [2,"heart_max",9], [3,"rate",3.7], [4,"neg",-2.9], [5,"half",0.5],
        [6,"panel",2], [7,"bad_panel",7], [8,"Heart_Max",1]]})");
    auto& p = ParameterService::I();
    // Rows 1 and 2 share the keyword, so 5 from the first row wins over 9.
    EXPECT_EQ(p.GetInt("heart_max"), 5);
    EXPECT_FLOAT_EQ(p.GetParam("rate"), 3.7f);
    EXPECT_EQ(p.GetInt("rate"), 3);
    // Conversion cuts towards zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(p.GetInt("neg"), -2);
    // 0.5 is true although GetInt would cut it to 0, so the test for truth is made on the uncut
    // number.
    EXPECT_TRUE(p.GetBool("half"));
    EXPECT_FALSE(p.GetBool("absent"));
    EXPECT_EQ(p.GetEnum<Panel>("panel"), Panel::Skin);
    // 7 matches no member of Panel, so the result falls back to the zero member.
    EXPECT_EQ(p.GetEnum<Panel>("bad_panel"), Panel::Home);
    // Keys are case-sensitive: this spelling matches neither heart_max nor Heart_Max.
    EXPECT_EQ(p.GetInt("heart_MAX"), 0);
    EXPECT_EQ(p.GetInt("Heart_Max"), 1);
}

TEST_F(LookupServiceTest, WordsByKeyOrEmpty) {
    Load(
        R"({"word": [["id","keyword","text"], [], [1,"cs_mail_adress","help@x"], [2,"cs_mail_adress","other"]]})");
    EXPECT_EQ(WordService::I().GetWord("cs_mail_adress"), "help@x");
    EXPECT_EQ(WordService::I().GetWord("missing"), "");
}

TEST_F(LookupServiceTest, StageLookupsKeepFileOrder) {
    // The JSON library turns a braced list into an object only if every element is a pair starting
    // with a string. The three-column header rows keep each table an array, while the outer name
    // and table pairs make the object.
    json gm = {{"stage_content", {{"id", "content_id", "col_1"}, json::array()}},
               {"stage_camera", {{"id", "content_id", "zoom"}, json::array(), {1, 7, 5.0}, {2, 7, 9.0}}},
               {"stage_tutorial",
                {{"id", "tutorial_id", "position_x"}, json::array(), {1, 3, 4}, {2, 0, 1}, {3, 3, 6}}},
               {"gimmick_tutorial",
                {{"id", "tutorial_id", "display_Name"}, json::array(), {1, 2, "Ropes"}, {2, 2, "Later"}}}};
    // Twelve rows make order visible: sorted as text, "r10" would come before "r2".
    for (int i = 0; i < 12; ++i)
        gm["stage_content"].push_back({i + 1, 7, "r" + std::to_string(i)});
    // Belongs to another content id and must stay out of the result for 7.
    gm["stage_content"].push_back({13, 8, "other"});
    std::string error;
    ASSERT_TRUE(DBModel::I().Game.CacheFromJson(gm, error)) << error;

    auto rows = StageContentService::I().GetStageContent(7);
    ASSERT_EQ(rows.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rows[static_cast<size_t>(i)]->Col1, "r" + std::to_string(i));
    EXPECT_TRUE(StageContentService::I().GetStageContent(99).empty());
    // Two cameras share content id 7, and the first row's zoom of 5 is taken over 9.
    EXPECT_FLOAT_EQ(StageContentService::I().GetStageCamera(7)->Zoom, 5.0f);
    EXPECT_EQ(StageContentService::I().GetStageCamera(8), nullptr);
    EXPECT_EQ(StageTutorialService::I().GetStageTutorial(3).size(), 2u);
    EXPECT_EQ(StageTutorialService::I().GetStageTutorial(0).size(), 1u); // id 0 only when a row has it
    EXPECT_EQ(GimmickTutorialService::I().GetGimmickTutorial(2)->DisplayName, "Ropes");
    EXPECT_EQ(GimmickTutorialService::I().GetGimmickTutorial(0), nullptr);
}

} // namespace
