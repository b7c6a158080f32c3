/*
 * Takes the version from the current runtime, or from the build settings without one.
 */
#include "app/resource/KelAppVersion.h"

#include "app/settings/AppSettings.h"
#include "engine/core/Runtime.h"

std::string KelAppVersion::GetAppVersion() {
    if (Engine::Runtime::HasCurrent())
        return Engine::Runtime::Current().App().Version;
    return AppSettings::BuildAppVersion();
}
