#include "shop_services/analytics/TenjinService.h"

#include "app/settings/GlobalWord.h"
#include "sdk/Services.h"
#include "sdk/attribution/IAttribution.h"

void TenjinService::Init() {
    auto& instance = Sdk::Services::Attribution().GetInstance(GlobalWord::TENJIN_API_KEY());
    instance.Connect();
    instance.SubscribeAdImpressions();
}
