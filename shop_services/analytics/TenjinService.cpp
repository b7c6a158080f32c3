#include "shop_services/analytics/TenjinService.h"

#include <algorithm>

#include "app/settings/GlobalWord.h"
#include "engine/core/Log.h"
#include "sdk/Services.h"
#include "sdk/attribution/IAttribution.h"

namespace {
// The account's keys are 32 upper-case letters and digits.
bool LooksLikeAKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}
} // namespace

void TenjinService::Init() {
    const auto& key = GlobalWord::TENJIN_API_KEY();
    // Named, never shown: the key is a secret of the attribution account.
    if (!LooksLikeAKey(key))
        Engine::Log::Warning("attribution: the setting AttributionApiKey is not a 32-character key");
    auto& instance = Sdk::Services::Attribution().GetInstance(key);
    instance.Connect();
    instance.SubscribeAdImpressions();
}
