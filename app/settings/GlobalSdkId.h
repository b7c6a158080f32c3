#pragma once

#include <string>

// Ad-mediation identifiers; settings (AppSettings), never logged.
struct GlobalSdkId {
    static const std::string& MaxSdkKey();
    static const std::string& MaxBannerId();
    static const std::string& MaxInterstitialId();
    static const std::string& MaxRewardId();
};
