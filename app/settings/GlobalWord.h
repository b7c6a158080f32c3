#pragma once

#include <string>

// Fixed texts, plus the attribution key and the terms and privacy addresses, which are settings
// (AppSettings): read them here, never copy them into logs.
struct GlobalWord {
    static const std::string& TENJIN_API_KEY();
    static inline const std::string MasterNone = "none";
    static const std::string& TermsURL();
    static const std::string& PrivacyPolicyURL();
    static inline const std::string ConfirmationOfTermsPopupDescription =
        "You can start playing if you agree to the following items.";
    static inline const std::string FailDownloadMasterdataTitle = "Error";
    static inline const std::string FailDownloadMasterdataWord = "Network is unstable...";
    static inline const std::string ForceUpdateTitle = "Notice";
    static inline const std::string ForceUpdateDesc = "Please update to the latest version from the store";
};
