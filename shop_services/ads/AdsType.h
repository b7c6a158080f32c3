#pragma once

// The ad kinds as analytics events name them.
enum class AdsType { None = 0, Reward = 1, Interstitial = 2, Banner = 3, Rectangle = 4 };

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
