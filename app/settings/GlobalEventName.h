/*
 * Plain event-name strings, each a single object shared by all including sources.
 */
#pragma once

#include <string>

struct GlobalEventName {
    static inline const std::string GameOver = "GameOver";
    static inline const std::string Clear = "Clear";
};
