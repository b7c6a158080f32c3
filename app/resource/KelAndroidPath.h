#pragma once

#include <string>

// The app's internal files folder; on the desktop the persistent data folder.
class KelAndroidPath {
public:
    static std::string GetInternalFilePath();
};
