#pragma once

#include <string>

namespace UISample {

// Loads `sceneName` in place of the current scene, straight through the engine. A name no scene is
// registered under (a sample that has no content yet) is logged and the current scene stays; returns
// whether the load was queued.
bool ExitTo(const std::string& sceneName);

} // namespace UISample
