#pragma once

#include <string>

namespace Engine {

// Hands an address to the desktop (its browser or mail program); false, and logged, when the desktop has
// no handler for it. The caller has checked the address (Application::OpenURL).
bool OpenUrlOnDesktop(const std::string& url);

} // namespace Engine
