// The stored file against the save format: every table's columns as the design lists them, written out
// here by hand (not taken from the table classes), the encryption, and the column migration.
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/data/support/DataFixture.h"

using namespace Shared::Database;
using DataTest::RawDb;

namespace {

// Columns after `id`: name:type, type I = INTEGER, R = REAL, T = TEXT; every default is 0 unless given
// after "=". Every table starts with id INTEGER PRIMARY KEY NOT NULL.
const std::map<std::string, std::string> kExpected = {
    {"player_info",
     "old_app_version:T='0.0.0' game_version:I enable_review:I is_push_on_appealed:I "
     "is_agree_service_terms:I last_full_screen_ad_watched_at:I master_env:T game_started_at:I "
     "is_share_my_data:I first_boot_time:I first_app_version:T last_reward_watched_at:I"},
    {"player_option", "is_initialized:I se_volume:R bgm_volume:R enable_sound:I enable_vibe:I enable_noti:I"},
    {"player_wallet", "coin:I reward_video_ad_skip_ticket:I"},
    {"player_heart", "recovery_date:T infinite_date:T watch_movie_daily_count:I last_watch_movie_date:T "
                     "extra_heart_count:I recovery_log_sent_count:I is_free_recovered:I"},
    {"player_profile", "player_name:T"},
    {"player_tutorial", ""},
    {"player_analytics",
     "in_game_play_count:I out_game_start_up_count:I out_game_skin_unlock_count:I app_start_count:I"},
    {"player_analytics_sent_event", "event_name:T"},
    {"player_receipt",
     "iap_id:I status:I product_id:T transaction_id:T receipt:T created_date:T updated_date:T reason:T=''"},
    {"player_purchase_product", "no_ads:I"},
    {"player_purchaser_shop", "iap_id:I created_date:T purchase_count:I"},
    {"player_free_shop", "daily_coin_recive_time:I"},
    {"player_ad_shop", "coin_reward_count:I last_reset_time:I"},
    {"player_normal_stage", "total_count:I"},
    {"player_login_bonus", "group_index:I current_step_id:I last_recive_time:I total_recive_count:I"},
    {"player_daily_mission_info", "group_index:I last_update_time:I is_receive_today_reward:I"},
    {"player_daily_mission",
     "mission_type:T mission_id:I progress_count:I is_clear:I is_receive_reward:I last_update_time:I"},
    {"player_mission_key",
     "mission_key:T daily_count_update_time:I daily_count:I total_count:I continue_count:I max_count:I"},
    {"player_skin_equip", "skin_id:I bg_skin_id:I"},
    {"player_skin", "skin_id:I"},
    {"player_booster", "type_id:I count:I"},
    {"player_win_streak", "current_count:I best_count:I"},
    {"version_info",
     "min_version_ios:T min_version_android:T force_update_link_ios:T force_update_link_android:T "
     "every_time_update:I"},
    {"released_master", "app_version:T='0.0.0' ios_master_version:I android_master_version:I"},
    {"word", "keyword:T text:T"},
    {"parameter", "keyword:T number:R"},
    {"tenjin_event", "order_id:I"},
    {"push", "time:I title:T desc:T"},
    {"iap_product", "iap_id:I product_type:T product_id:T"},
    {"shop", "shop_id:I sort_order:I item_type:T item_id:I item_count:I img_name:T cost_type:T iap_id:I "
             "start_date:T end_date:T version_ios:T version_android:T"},
    {"shop_pack", "pack_id:I name:T"},
    {"shop_pack_detail", "shop_pack_detail_id:I pack_id:I item_type:T item_id:I item_val:I"},
    {"gdpr_partner_link", "title:T url:T"},
    {"login_bonus", "login_bonus_id:I group_id:I step_id:I item_type:T item_id:I item_count:I is_repeat:I"},
    {"stage_camera", "content_id:I position_x:R position_y:R position_z:R zoom:R"},
    {"stage_tutorial", "tutorial_id:I position_x:I position_y:I"},
    {"gimmick_tutorial", "tutorial_id:I thumbnail:T display_Name:T description:T"},
    {"stage_content",
     "content_id:I col_1:T col_2:T col_3:T col_4:T col_5:T col_6:T col_7:T col_8:T col_9:T col_10:T"},
    {"stage_normal", "stage_id:I content_id:I move_count:I tutorial_id:I gimmick_tutorial_id:I "
                     "player_gimmick_tutorial_id:I"},
    {"stage_normal_order",
     "order_id:I stage_id:I is_repeat:I is_show_ads_on_clear:I is_show_ads_on_exit:I "
     "is_show_ads_on_reset:I cell_type:I icon_type:I clear_coin_count:I clear_reward_id:I "
     "inter_ad_interval:I"},
    {"reward", "reward_id:I item_type:T item_id:I item_count:I"},
    {"daily_mission", "mission_id:I group_id:I title:T mission_key:T count_type:T clear_count:I reward_id:I"},
    {"skin", "skin_id:I skin_type:T name:T sort_order:I cost_type:T cost_count:I shop_id:I unlock_level:I "
             "is_unlock_preview:I"},
    {"booster",
     "booster_id:I boot_count:I unlock_stage_level:I coin_price:I desc:T thumbnail:T display_name:T "
     "tutorial_description:T tips:T"},
};

// (name, type, notnull, default, pk) of each column, from PRAGMA table_info.
std::vector<std::vector<std::string>> StoredColumns(RawDb& raw, const std::string& table) {
    // A table that does not exist gives no rows here instead of an error, so it shows up as a
    // mismatch with the expected columns.
    auto rows = raw.Query("PRAGMA table_info(" + table + ")");
    for (auto& row : rows)
        row.erase(row.begin()); // the column number
    return rows;
}

// The same rows written out from the design's table.
std::vector<std::vector<std::string>> ExpectedColumns(const std::string& columns) {
    // Every table starts with this row: not null, part of the primary key, and without a default,
    // which the query returns as the text NULL. An empty description, as for player_tutorial,
    // gives this row alone.
    std::vector<std::vector<std::string>> out{{"id", "INTEGER", "1", "NULL", "1"}};
    std::istringstream in(columns);
    std::string item;
    const std::map<char, std::string> types{{'I', "INTEGER"}, {'R', "REAL"}, {'T', "TEXT"}};
    // Items are split at blanks, so a default in the table above may not contain one.
    while (in >> item) {
        auto colon = item.find(':');
        auto eq = item.find('=');
        std::string def = eq == std::string::npos ? "0" : item.substr(eq + 1);
        // types.at throws for a letter other than I, R or T, so a slip in the table above fails
        // the test instead of passing as an empty type.
        out.push_back({item.substr(0, colon), types.at(item[colon + 1]), "1", def, "0"});
    }
    return out;
}

// InitDatabase is left to each test, because the migration test has to write an older file before
// the data layer opens it.
class SchemaTest : public DataTest::DataFixture {};

TEST_F(SchemaTest, EveryTableHasTheColumnsOfTheSaveFormat) {
    InitDatabase();
    // An empty master file still creates every master table from its description.
    ASSERT_EQ(DBModel::I().Version.SaveAllCache(), SQLiteHelper::Define::Ok);
    // Both master groups must be saved before the count below, since their tables are part of the
    // expected set.
    ASSERT_EQ(DBModel::I().Game.SaveAllCache(), SQLiteHelper::Define::Ok);
    // The data layer lets go of the file first, so that the raw connection sees only what was
    // really stored.
    SQLiteHelper::I().Close();

    RawDb raw(DbPath(), DataTest::PackagedDbKey());
    auto tables = raw.Query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    // The loop below finds a missing or different table but not an extra one. The equal count
    // closes that gap.
    EXPECT_EQ(tables.size(), kExpected.size());
    for (const auto& [table, columns] : kExpected) {
        SCOPED_TRACE(table);
        // The rows are compared as a list, so the order of the columns is fixed too, not only
        // their names and types.
        EXPECT_EQ(StoredColumns(raw, table), ExpectedColumns(columns));
    }
    // One table is also compared as the full SQL text, which fixes the wording and spacing that
    // table_info does not show.
    EXPECT_EQ(
        raw.Query("SELECT sql FROM sqlite_master WHERE name='player_wallet'")[0][0],
        "CREATE TABLE player_wallet ( id INTEGER PRIMARY KEY NOT NULL, coin INTEGER NOT NULL DEFAULT 0, "
        "reward_video_ad_skip_ticket INTEGER NOT NULL DEFAULT 0 )");
}

TEST_F(SchemaTest, TheFileCannotBeReadWithoutItsKey) {
    InitDatabase();
    SQLiteHelper::I().Close();
    {
        std::ifstream in(DbPath(), std::ios::binary);
        // A plain SQLite file starts with these 15 characters and a zero byte. An encrypted file
        // must not show them, so the first 16 bytes are read and the zero is left out of the
        // comparison.
        std::string head(16, '\0');
        in.read(head.data(), 16);
        EXPECT_NE(head.substr(0, 15), "SQLite format 3");
    }
    auto script = DataDir() / "cli.sql";
    // Runs the sqlcipher command line tool on the file with the given key and lists its tables. It
    // returns the tool's exit code and puts what it printed in out, which gives a check
    // independent of the data layer's own code.
    auto run = [&](const std::string& key, std::string& out) {
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before the tool reads it. Opening it again empties it, so the second run does not
        // contain the first key.
        std::ofstream(script) << "PRAGMA key = '" << key << "';\n.tables\n";
        return DataTest::RunCommand("sqlcipher " + DbPath().string() + " < " + script.string(), out);
    };
    std::string out;
    int rc = run("not-the-key", out);
    // Either sign of failure will do: a non-zero exit code, or the message that the file is not a
    // database.
    EXPECT_TRUE(rc != 0 || out.find("not a database") != std::string::npos) << out;
    EXPECT_EQ(out.find("player_info"), std::string::npos) << out;

    std::string key = DataTest::PackagedDbKey();
    // The key is put between single quotes in the script without escaping. A quote inside it would
    // end the text early and make the next check fail for the wrong reason.
    ASSERT_EQ(key.find('\''), std::string::npos);
    // The same command works with the right key, which shows that the failure above came from the
    // key and not from the tool or the path.
    ASSERT_EQ(run(key, out), 0) << out;
    for (const char* table : {"player_info", "player_wallet", "player_win_streak"})
        EXPECT_NE(out.find(table), std::string::npos) << out;
}

TEST_F(SchemaTest, AnOlderFileGainsTheNewColumnsAndKeepsItsRows) {
    std::string key = DataTest::PackagedDbKey();
    {
        // player_info as a build without last_reward_watched_at wrote it, and a wallet with a column a newer
        // build added (a description never shrinks, so extra columns stay).
        RawDb raw(DbPath(), key);
        // The scope around this connection ends before InitDatabase, so the old file is complete
        // and closed when the data layer opens it.
        ASSERT_EQ(
            raw.Exec(
                "CREATE TABLE player_info ( id INTEGER PRIMARY KEY NOT NULL, old_app_version TEXT NOT NULL "
                "DEFAULT '0.0.0', game_version INTEGER NOT NULL DEFAULT 0, enable_review INTEGER NOT NULL "
                "DEFAULT 0, is_push_on_appealed INTEGER NOT NULL DEFAULT 0, is_agree_service_terms INTEGER "
                "NOT NULL DEFAULT 0, last_full_screen_ad_watched_at INTEGER NOT NULL DEFAULT 0, master_env "
                "TEXT NOT NULL DEFAULT 0, game_started_at INTEGER NOT NULL DEFAULT 0, is_share_my_data "
                "INTEGER NOT NULL DEFAULT 0, first_boot_time INTEGER NOT NULL DEFAULT 0, first_app_version "
                "TEXT NOT NULL DEFAULT 0 );"),
            0);
        // Only four columns are given; the others take the defaults from the table above. The
        // values differ from those defaults, so a row that was replaced or reset would be noticed.
        ASSERT_EQ(raw.Exec("INSERT INTO player_info (id, old_app_version, game_version, master_env) VALUES "
                           "(1, '0.9.0', 7, 'stg');"),
                  0);
        ASSERT_EQ(
            raw.Exec(
                "CREATE TABLE player_wallet ( id INTEGER PRIMARY KEY NOT NULL, coin INTEGER NOT NULL "
                "DEFAULT 0, reward_video_ad_skip_ticket INTEGER NOT NULL DEFAULT 0, gems INTEGER NOT NULL "
                "DEFAULT 0 ); INSERT INTO player_wallet VALUES (1, 420, 0, 3);"),
            0);
    }
    // Opening the file is what adds the missing column; the test calls no separate migration step.
    InitDatabase();
    const auto* info = DBModel::I().Player.PlayerInfo.Value();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->OldAppVersion, "0.9.0");
    EXPECT_EQ(info->GameVersion, 7);
    EXPECT_EQ(info->MasterEnv, "stg");
    // The old row had no value for the added column, so it takes the default 0. SQLite needs such
    // a default to add a NOT NULL column to a table that already has rows.
    EXPECT_EQ(info->LastRewardWatchedAt, 0);
    EXPECT_EQ(DBModel::I().Player.PlayerWallet.Value()->Coin, 420);
    // The start must use the row it finds. A second row would mean that the player was created
    // again on top of the old one.
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Values().size(), 1u);
    SQLiteHelper::I().Close();

    RawDb raw(DbPath(), key);
    auto cols = StoredColumns(raw, "player_info");
    // The id and the 12 columns that kExpected lists for player_info.
    ASSERT_EQ(cols.size(), 13u);
    // SQLite adds a column at the end of the table. This is also its place in the save format, so
    // a migrated file and a new one have the same column order here.
    EXPECT_EQ(cols.back(), (std::vector<std::string>{"last_reward_watched_at", "INTEGER", "1", "0", "0"}));
    // The three columns of the format and gems, which the table classes do not know.
    EXPECT_EQ(StoredColumns(raw, "player_wallet").size(), 4u);
    // Read through the raw connection because the model has no field for gems. The value 3 must
    // outlast the start, so the table may not be rebuilt from its description alone.
    EXPECT_EQ(raw.Query("SELECT coin, gems FROM player_wallet")[0], (std::vector<std::string>{"420", "3"}));
}

} // namespace
