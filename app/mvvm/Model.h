#pragma once

namespace Shared::MVVM {

// Base of every screen and scene model. Subclasses release their reactive properties, subjects and timers in
// Dispose; the view-model that holds the model calls it when its object is destroyed.
class Model {
public:
    virtual ~Model() = default;
    virtual void Dispose() {}
};

} // namespace Shared::MVVM
