// The master-data tool and the sample master data it packs.
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/model/GameMasterModel.h"
#include "data/model/VersionMasterModel.h"
#include "tests/support/Harness.h"
#include "tools/masterdata/MasterPacker.h"

using nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// Packs the sample sources into a temporary directory anew for every test, so no test sees files
// left by another. The packer takes its scramble byte from the build defaults, and the same object
// decodes what it packed.
class MasterPackerTest : public ::testing::Test {
protected:
    MasterPackerTest()
        : out(TestSupport::MakeTempDir("kel-pack")),
          packer(static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte)) {
        std::string error;
        EXPECT_TRUE(packer.Pack(TestSupport::SourceDir() / "masterdata", out, error, &written)) << error;
    }
    // The error_code form reports a failed removal through ec instead of throwing out of a
    // destructor.
    ~MasterPackerTest() override {
        std::error_code ec;
        fs::remove_all(out, ec);
    }
    // Undoes the packing of one file and returns a copy of its "gameMaster" member. The checks are
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value. If doc
    // is still null, the last line yields a null value instead of throwing.
    ordered_json Unpack(const std::string& relative) {
        std::vector<std::uint8_t> bytes;
        ordered_json doc;
        std::string error;
        EXPECT_TRUE(MasterTool::MasterPacker::ReadFile(out / "trevan/master" / relative, bytes)) << relative;
        EXPECT_TRUE(packer.Decode(bytes, doc, error)) << error;
        return doc["gameMaster"];
    }
    fs::path out;
    MasterTool::MasterPacker packer;
    std::vector<fs::path> written;
};

TEST_F(MasterPackerTest, TheHostLayoutNamesFilesByEnvironment) {
    // The set of files differs by environment: prd and stg have a version file and a game file
    // named after a version, dev and testA are checked for a plain game.json, and testC for both a
    // version file and a plain game.json.
    for (const char* file : {"prd/version.json.encrypted.zip", "prd/1.0.0_and_game.json.encrypted.zip",
                             "stg/version.json.encrypted.zip", "stg/1.0.0_and_game.json.encrypted.zip",
                             "dev/game.json.encrypted.zip", "testA/game.json.encrypted.zip",
                             "testC/version.json.encrypted.zip", "testC/game.json.encrypted.zip"})
        EXPECT_TRUE(fs::exists(out / "trevan/master" / file)) << file;
    // The plain name must not appear in prd, where the game file carries its version.
    EXPECT_FALSE(fs::exists(out / "trevan/master/prd/game.json.encrypted.zip"));

    auto version = Unpack("prd/version.json.encrypted.zip");
    ASSERT_TRUE(version["released_master"].is_array());
    EXPECT_EQ(version["released_master"][0][0], "id");    // the column names
    EXPECT_EQ(version["released_master"][1][0], "int");   // the row the game skips
    EXPECT_EQ(version["released_master"][2][1], "1.0.0"); // data
}

TEST_F(MasterPackerTest, TheSampleGameMasterHoldsEveryTableAndReads) {
    auto gm = Unpack("prd/1.0.0_and_game.json.encrypted.zip");
    Shared::Database::GameMasterModel game;
    std::string error;
    // The model takes the library's default JSON type and Unpack returns the ordered one, so the
    // data is converted by printing and parsing it again.
    ASSERT_TRUE(game.CacheFromJson(nlohmann::json::parse(gm.dump()), error)) << error;
    // Goes by the model's own list of tables, so a table added to the model fails here until the
    // sample data has at least one row for it.
    for (auto* table : game.Tables()) {
        EXPECT_TRUE(gm.contains(table->TableName())) << table->TableName();
        EXPECT_GT(table->RowCount(), 0u) << table->TableName();
        // Ids are unique, so the database keeps every row.
        std::set<int> ids;
        // Data starts at index 2, after the names and the types. The set's insert reports false in
        // second when the id is already there.
        for (size_t r = 2; r < gm[table->TableName()].size(); ++r)
            EXPECT_TRUE(ids.insert(gm[table->TableName()][r][0].get<int>()).second) << table->TableName();
    }
    // Every stage in the order has its stage row, its layout and its camera.
    for (const auto& order : game.StageNormalOrder.Values()) {
        // Borrowed from the model, which outlives the loop. It stays null when no stage row has
        // the order's id.
        const Shared::Database::Game::StageNormalDTO* stage = nullptr;
        for (const auto& s : game.StageNormal.Values())
            if (s->StageId == order->StageId)
                stage = s.get();
        // Must stop the test here, since the checks below read through the pointer.
        ASSERT_NE(stage, nullptr) << order->OrderId;
        int rows = 0, cameras = 0;
        // The comparison adds 1 for a match and 0 otherwise, so this counts the matching rows.
        for (const auto& c : game.StageContent.Values())
            rows += c->ContentId == stage->ContentId;
        for (const auto& c : game.StageCamera.Values())
            cameras += c->ContentId == stage->ContentId;
        EXPECT_GT(rows, 0) << stage->StageId;
        // Exactly one, because the camera lookup returns the first match and a second row for the
        // same content would go unnoticed.
        EXPECT_EQ(cameras, 1) << stage->StageId;
    }
}

TEST_F(MasterPackerTest, TheSampleGameMasterHoldsEveryKeyTheGameReads) {
    auto gm = Unpack("prd/1.0.0_and_game.json.encrypted.zip");
    // Sets of the keywords, taken from column 1 of each data row; column 0 is the id.
    std::set<std::string> params, words;
    for (size_t r = 2; r < gm["parameter"].size(); ++r)
        params.insert(gm["parameter"][r][1].get<std::string>());
    for (size_t r = 2; r < gm["word"].size(); ++r)
        words.insert(gm["word"][r][1].get<std::string>());
    // A parameter that is absent reads as 0 or false without any error, so a key lost or
    // misspelled in the sample data would only show as odd behaviour in the game. Listing the keys
    // here turns that into a failed test. Add a key when the game starts to read a new one.
    std::vector<std::string> expected = {"first_boot_coin",
                                         "boot_direct_ingame_stage_level",
                                         "is_home_outgame",
                                         "ingame_game_over_revive_cost_coin",
                                         "ingame_game_over_revive_move_count",
                                         "ingame_to_home_stage_level",
                                         "ingame_clear_reward_bonus_rate",
                                         "show_review_stage",
                                         "background_pattern_id",
                                         "zero_move_count_gameover_delay",
                                         "ball_hit_se_id",
                                         "ball_hit_subse_id",
                                         "rope_bounce_pitch_base",
                                         "rope_bounce_pitch_combo_scale",
                                         "rope_bounce_se_id",
                                         "ball_fix_time_duration",
                                         "explode_gameover_delay",
                                         "ball_fix_speed",
                                         "play_ball_revert_se",
                                         "bomb_collision_scale",
                                         "bomb_scale",
                                         "ingame_is_play_start_effect_in_hard",
                                         "ingame_is_play_start_effect_in_normal",
                                         "show_retry_button",
                                         "move_count_warning",
                                         "show_retry_after_gameover",
                                         "ingame_analytics_stage_level_limit",
                                         "booster_unlock_appeal_enable",
                                         "heart_max",
                                         "heart_max_display_count",
                                         "heart_recovery_ad_interval",
                                         "heart_recovery_first_free",
                                         "heart_recovery_first_free_limit_hour",
                                         "heart_recovery_interval",
                                         "heart_recovery_max_daily_show_ad_count",
                                         "heart_recovery_by_coin_full",
                                         "heart_recovery_coin",
                                         "login_bonus_enable",
                                         "login_bonus_is_show_all_get",
                                         "login_bonus_unlock_stage_index",
                                         "daily_mission_enable",
                                         "daily_mission_unlock_stage",
                                         "win_streak_enable",
                                         "win_streak_unlock_stage",
                                         "home_footer_banner_enable",
                                         "home_footer_enable",
                                         "home_no_ads_footer_banner_btn_enable",
                                         "home_panel_count",
                                         "home_start_panel_type",
                                         "home_no_ads_btn_enable",
                                         "home_stage_progress_anim_enable",
                                         "shop_max_coin_reward_count",
                                         "shop_free_coin_reward_interval",
                                         "piggy_bank_iap_id",
                                         "limited_offer_shop_id",
                                         "shop_starter_pack_shop_id",
                                         "reward_video_ad_result_timeout",
                                         "fullscreen_ad_rate",
                                         "fullscreen_ad_show_game_start_time",
                                         "reward_video_to_inter_ad_interval",
                                         "interval_tenjin_clear_event",
                                         "is_show_eu_contact_us_btn",
                                         "is_show_eu_data_setting_btn",
                                         "can_review_Android",
                                         "after_update_can_review_Android",
                                         "home_panel_type_01",
                                         "home_panel_type_02"};
    // Both ends are included, which gives eleven keys from ball_bounce_speed_0 to
    // ball_bounce_speed_10, with no zero padding.
    for (int n = 0; n <= 10; ++n)
        expected.push_back("ball_bounce_speed_" + std::to_string(n));
    for (const auto& key : expected)
        EXPECT_TRUE(params.count(key)) << key;
    // Words are looked up by exact text and a missing one reads as empty, so the spelling is part
    // of the key and must match in the data and in the callers.
    for (const char* key :
         {"cs_mail_adress", "cs_mail_subject", "cs_mail_body", "delete_all_my_data_mail_adress",
          "delete_all_my_data_mail_subject", "delete_all_my_data_mail_body"})
        EXPECT_TRUE(words.count(key)) << key;
}

TEST_F(MasterPackerTest, SourcesMustNameTablesAndColumnsTheGameKnows) {
    ordered_json doc;
    std::string error;
    // Each pair holds the reason, shown when the check fails, and a source text. In the
    // missing-column case the first row is complete and only the second lacks "text", so checking
    // the first row alone would not be enough.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"unknown table", R"({"wrods": [{"id": 1}]})"},
        {"unknown column", R"({"word": [{"id": 1, "keyword": "a", "txt": "b"}]})"},
        {"missing column",
         R"({"word": [{"id": 1, "keyword": "a", "text": "b"}, {"id": 2, "keyword": "c"}]})"},
        {"row not an object", R"({"word": [[1, "a", "b"]]})"},
    };
    for (const auto& [why, text] : bad)
        EXPECT_FALSE(packer.BuildDocument(ordered_json::parse(text), doc, error)) << why;
    // Stops on failure, because the document is inspected next.
    ASSERT_TRUE(packer.BuildDocument(
        ordered_json::parse(R"({"word": [{"id": 1, "keyword": "a", "text": "b"}]})"), doc, error));
    // Source rows are objects, while packed rows are arrays in column order, placed after a row of
    // names and a row of types. Comparing the printed text also fixes the order of the columns and
    // keeps the id a number rather than a string.
    EXPECT_EQ(doc["gameMaster"]["word"].dump(),
              R"([["id","keyword","text"],["int","string","string"],[1,"a","b"]])");
}

} // namespace
