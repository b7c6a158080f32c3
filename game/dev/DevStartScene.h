#pragma once

#include <string>

namespace Engine {
class Runtime;
}

// Development builds register the UI kit's sample scenes and start in the one named by the environment
// variable KEL_SCENE when it names a registered scene (else `start`, with the unknown name reported).
// Release builds always start in `start`.
std::string DevStartScene(Engine::Runtime& runtime, const std::string& start);
