#include "sdk/ads/ImpressionRecorder.h"

#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

namespace Sdk {

void ImpressionRecorder::Subscribe(CallLog& log) {
    if (_subscribed)
        return;
    _subscribed = true;
    // The listener keeps a reference to `log`, which must outlive the subscription; _life ties
    // that subscription to this recorder, whose `this` is captured too.
    Services::Ads().SubscribeImpressions(_life.Ref(), [this, &log](const AdImpression& impression) {
        log.Add("AdImpression",
                {MaskId(impression.AdUnitId), ToString(impression.Format), LogArg(impression.Revenue)});
        _impressions.push_back(impression);
    });
}

} // namespace Sdk
