/*
 * Plain scene-name constants; each text equals its member name, underscore included, so a rename
 * must consider both.
 */
#pragma once

#include <string>

// Scene names the router loads.
struct GlobalSceneName {
    static inline const std::string Loading = "Loading";
    static inline const std::string Home_Simple = "Home_Simple";
    static inline const std::string Home_OutGame = "Home_OutGame";
    static inline const std::string InGame = "InGame";
    static inline const std::string Skin = "Skin";
};
