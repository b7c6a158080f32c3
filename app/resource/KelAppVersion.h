#pragma once

#include <string>

// The running app's version name: the engine's Application::Version (a build setting the game sets at start,
// tests may change it), asked afresh on every call.
class KelAppVersion {
public:
    static std::string GetAppVersion();
};
