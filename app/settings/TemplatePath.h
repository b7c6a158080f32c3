/*
 * Prefab paths; the one with {0} is a template to fill before loading.
 */
#pragma once

#include <string>

namespace ProjectName::Common {

struct TemplatePath {
    static inline const std::string RewardThumb = "Prefabs/RewardThumb";
    static inline const std::string RoomsPath = "Prefabs/Rooms/{0}";
};

} // namespace ProjectName::Common
