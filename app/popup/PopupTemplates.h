#pragma once

namespace Engine {
class Resources;
}

// The popup templates of the app layer under "Prefabs/Popup".
struct PopupTemplates {
    static void Register(Engine::Resources& resources);
};
