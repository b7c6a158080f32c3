/*
 * Reads the settings-backed texts from AppSettings on each call, so a Reload shows up here too.
 */
#include "app/settings/GlobalWord.h"

#include "app/settings/AppSettings.h"

const std::string& GlobalWord::TENJIN_API_KEY() {
    return AppSettings::I().AttributionApiKey();
}
const std::string& GlobalWord::TermsURL() {
    return AppSettings::I().TermsUrl();
}
const std::string& GlobalWord::PrivacyPolicyURL() {
    return AppSettings::I().PrivacyPolicyUrl();
}
