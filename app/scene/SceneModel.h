#pragma once

#include <string>

#include "app/mvvm/Model.h"

// Base of the scene models (no namespace, as the scenes refer to it).
class SceneModel : public Shared::MVVM::Model {
public:
    // The scene's music; none of the scenes sets one.
    virtual const char* BGMPath() const { return nullptr; }
};
