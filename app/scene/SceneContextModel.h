#pragma once

#include <memory>

#include "app/scene/ISceneContext.h"

// Holds the one pending scene context across scene loads.
class SceneContextModel {
public:
    bool HasContext() const { return _context != nullptr; }
    std::shared_ptr<ISceneContext> Get() const { return _context; }
    void Set(std::shared_ptr<ISceneContext> context) { _context = std::move(context); }
    void Clear() { _context.reset(); }

private:
    std::shared_ptr<ISceneContext> _context;
};
