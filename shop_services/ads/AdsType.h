#pragma once

// The ad kinds as analytics events name them (the kind itself lives with the analytics types).
#include "shop_services/analytics/AnalyticsTypes.h"

inline const char* ToString(AdsType type) {
    switch (type) {
    case AdsType::None:
        return "None";
    case AdsType::Reward:
        return "Reward";
    case AdsType::Interstitial:
        return "Interstitial";
    case AdsType::Banner:
        return "Banner";
    case AdsType::Rectangle:
        return "Rectangle";
    }
    return "None";
}
