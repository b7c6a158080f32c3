#pragma once

namespace Engine {
class Runtime;
}

// The full home scene, registered under "Home_OutGame" (the name the boot and the stage clear route to).
struct HomeOutGameScene {
    static void Register(Engine::Runtime& runtime);
};
