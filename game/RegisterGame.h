#pragma once

#include <string>

namespace Engine {
class Runtime;
}

// Registers every scene and template of the game with the runtime and names the scene the game starts
// in. The one place main() hands over to the game.
std::string RegisterGame(Engine::Runtime& runtime);
