/*
 * Plain path and name constants, to be joined by the code that loads the resource.
 */
#pragma once

#include <string>

// Resource folders and names, relative to the resource root.
struct ResourcesData {
    // Folders carry no trailing slash; the caller adds it, as in "SE" + "/" + "se_btn_click".
    static inline const std::string PopupPath = "Prefabs/Popup";
    static inline const std::string SE = "SE";
    static inline const std::string BGM = "BGM";
    // A clip name without its folder, because PlaySE puts SE in front.
    static inline const std::string SE_DEFAULT_BUTTON = "se_btn_click";
    static inline const std::string SkinPath = "Prefabs/Skin";
    static inline const std::string StagePath = "Prefabs/Stage";
    static inline const std::string BgPath = "Prefabs/Bg";
    static inline const std::string Debug = "Prefabs/Debug";
    static inline const std::string InGame = "Prefabs/InGame";
    static inline const std::string UIPath = "Prefabs/Ui";
    static inline const std::string MaterialPath = "Materials";
    static inline const std::string SkinThumbPath = "Sprites/Skin";
};
