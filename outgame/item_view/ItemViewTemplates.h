#pragma once

namespace Engine {
class Runtime;
}

// The reward thumbnail template at TemplatePath::RewardThumb.
struct ItemViewTemplates {
    static void Register(Engine::Runtime& runtime);
};
