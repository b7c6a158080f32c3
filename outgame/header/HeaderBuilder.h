#pragma once

namespace Engine {
class Transform;
}

class HeaderVM;

// The header bar as the kept UI root holds it: coins with their add button, the hearts widget and the
// settings button along the top edge. Built hidden; HeaderVM.Init and the scenes show it.
struct HeaderBuilder {
    static HeaderVM* Build(Engine::Transform* parent);
};
