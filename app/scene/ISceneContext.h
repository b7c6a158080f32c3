#pragma once

#include <string>

// The hand-over record between scenes: names the scene to load and carries what it needs.
class ISceneContext {
public:
    virtual ~ISceneContext() = default;
    virtual std::string SceneName() const = 0;
};
