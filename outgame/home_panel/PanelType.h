#pragma once

namespace ProjectName::Home {

enum class PanelType { Home = 0, Shop = 1, Skin = 2, Calendar = 3, Rank = 4 };

// A stored number that names no member reads as Home.
inline PanelType ToPanelType(int value) {
    return value >= 0 && value <= 4 ? static_cast<PanelType>(value) : PanelType::Home;
}

// Lower-case member name ("skin" for Skin).
inline const char* PanelTypeName(PanelType type) {
    switch (type) {
    case PanelType::Home:
        return "home";
    case PanelType::Shop:
        return "shop";
    case PanelType::Skin:
        return "skin";
    case PanelType::Calendar:
        return "calendar";
    case PanelType::Rank:
        return "rank";
    }
    return "home";
}

struct PanelShowMessage {
    explicit PanelShowMessage(PanelType type) : Type(type) {}
    const PanelType Type;
};

struct PanelHideMessage {
    explicit PanelHideMessage(PanelType type) : Type(type) {}
    const PanelType Type;
};

} // namespace ProjectName::Home
