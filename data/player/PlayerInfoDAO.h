/*
 * Binds the player_info row to a DTO that PlayerService and VersionService both read and write. It
 * carries the environment, the app versions seen and the installed game master version, and those
 * values decide whether the master data must be fetched again.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerInfoDTO : Database::PlayerBaseDTO {
    int Id = 0;
    std::string OldAppVersion;
    // VersionService compares this with the released master version; PlayerService::SetMasterEnv
    // puts it back to 0 when the environment changes.
    int GameVersion = 0;
    bool EnableReview = false;
    bool IsPushOnAppealed = false;
    bool IsAgreeServiceTerms = false;
    std::int64_t LastFullScreenAdWatchedAt = 0;
    std::string MasterEnv;
    std::int64_t GameStartedAt = 0;
    bool IsShareMyData = false;
    // 0 means not recorded yet, which is what lets PlayerService::SaveFirstBootTime write it once.
    std::int64_t FirstBootTime = 0;
    std::string FirstAppVersion;
    std::int64_t LastRewardWatchedAt = 0;
};

class PlayerInfoDAO : public Database::PlayerBaseDAO<PlayerInfoDTO> {
public:
    std::string TableName() const override { return "player_info"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerInfoDTO::Id);
        // The inner quotes make this a text literal. As 0.0.0 differs from a real app version,
        // VersionService::IsAppVersionUp holds until RefreshAppVersion stores the current one.
        SetColumn("old_app_version", AttrType::Text, "'0.0.0'", &PlayerInfoDTO::OldAppVersion);
        SetColumn("game_version", AttrType::Integer, "0", &PlayerInfoDTO::GameVersion);
        SetColumn("enable_review", AttrType::Integer, "0", &PlayerInfoDTO::EnableReview);
        SetColumn("is_push_on_appealed", AttrType::Integer, "0", &PlayerInfoDTO::IsPushOnAppealed);
        SetColumn("is_agree_service_terms", AttrType::Integer, "0", &PlayerInfoDTO::IsAgreeServiceTerms);
        SetColumn("last_full_screen_ad_watched_at", AttrType::Integer, "0",
                  &PlayerInfoDTO::LastFullScreenAdWatchedAt);
        // The text 0 marks a fresh row, and PlayerService::Init fills in its defaults only while
        // it finds that value.
        SetColumn("master_env", AttrType::Text, "0", &PlayerInfoDTO::MasterEnv);
        SetColumn("game_started_at", AttrType::Integer, "0", &PlayerInfoDTO::GameStartedAt);
        SetColumn("is_share_my_data", AttrType::Integer, "0", &PlayerInfoDTO::IsShareMyData);
        SetColumn("first_boot_time", AttrType::Integer, "0", &PlayerInfoDTO::FirstBootTime);
        // PlayerService::SetFirstAppVersion treats both 0 and the empty string as not recorded.
        SetColumn("first_app_version", AttrType::Text, "0", &PlayerInfoDTO::FirstAppVersion);
        SetColumn("last_reward_watched_at", AttrType::Integer, "0", &PlayerInfoDTO::LastRewardWatchedAt);
    }
};

} // namespace Shared::Database::Player
