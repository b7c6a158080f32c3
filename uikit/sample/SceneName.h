#pragma once

#include <string>

namespace UISample {

// Names of the UI kit's sample scenes (and of "Home", where the top menu goes back to).
struct SceneName {
    static inline const std::string Home = "Home";
    static inline const std::string UISample_00_Top = "UISample_00_Top";
    static inline const std::string UISample_01_BannerArea = "UISample_01_BannerArea";
    static inline const std::string UISample_02_List = "UISample_02_List";
    static inline const std::string UISample_03_Grid = "UISample_03_Grid";
    static inline const std::string UISample_04_Tab = "UISample_04_Tab";
    static inline const std::string UISample_05_SlideBox = "UISample_05_SlideBox";
    static inline const std::string UISample_06_CommonPopup = "UISample_06_CommonPopup";
    static inline const std::string UISample_07_ImageSlidePopup = "UISample_07_ImageSlidePopup";
    static inline const std::string UISample_08_RectangleBannerAdPopup = "UISample_08_RectangleBannerAdPopup";
};

} // namespace UISample
