/*
 * Hands out references into the values AppSettings holds, so a caller keeping one sees new text
 * after Reload.
 */
#include "app/settings/GlobalSdkId.h"

#include "app/settings/AppSettings.h"

const std::string& GlobalSdkId::MaxSdkKey() {
    return AppSettings::I().AdSdkKey();
}
const std::string& GlobalSdkId::MaxBannerId() {
    return AppSettings::I().AdBannerId();
}
const std::string& GlobalSdkId::MaxInterstitialId() {
    return AppSettings::I().AdInterstitialId();
}
const std::string& GlobalSdkId::MaxRewardId() {
    return AppSettings::I().AdRewardId();
}
