/*
 * Plain clip-name constants without folder or extension; the sound manager adds the folder.
 */
#pragma once

#include <string>

namespace ProjectName::Common {

// Clip names inside ResourcesData::SE or ResourcesData::BGM.
struct SoundPath {
    static inline const std::string BGM_HOME = "kotori_no_ouchi_loop";
    static inline const std::string BGM_INGAME = "rainy_garden_loop";
    // The same clip as BGM_INGAME, so PlayBGM returns false when going from one to the other and
    // the music runs on without a restart.
    static inline const std::string BGM_SP_STAGE = "rainy_garden_loop";
    // A different clip from ResourcesData::SE_DEFAULT_BUTTON, which PlayDefaultButtonSE uses.
    static inline const std::string SE_BUTTON = "common_button";
    static inline const std::string SE_INGAME_CLEAR = "ingame_clear";
    static inline const std::string SE_INGAME_FAIL = "hybrid_ingame_fail";
    static inline const std::string SE_INGAME_NEXT_STAGE = "hybrid_ingame_next_stage";
    static inline const std::string SE_INGAME_GO_HOME = "hybrid_ingame_go_home";
    static inline const std::string SE_COIN_GET = "coin_get";
    static inline const std::string SE_COIN_INHOLE = "coin_inhole";
    static inline const std::string SE_ITEM_GET = "item_get";
    static inline const std::string SE_ITEM_INHOLE = "item_inhole";
};

} // namespace ProjectName::Common
