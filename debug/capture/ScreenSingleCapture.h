#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Camera;
}

// Writes a PNG thumbnail of what a camera sees into the output folder. Run by hand from development
// builds (no game code calls it). A file name that is empty or is not a plain name inside the folder is
// refused: nothing is written then.
class ScreenSingleCapture : public Engine::Component {
public:
    Engine::WeakRef<Engine::Camera> _mainCamera;
    std::string _thumbPath = "Assets/Resources";
    std::string _imageName;
    int _pixelWidth = 512;
    int _pixelHeight = 512;
    bool _shouldChildObjectName = false;

    // _mainCamera = the first camera found in the loaded scenes.
    void Reset();
    // The camera's frame at _pixelWidth x _pixelHeight with alpha; false when nothing was written.
    bool CaptureScreenShotAlpha();
    // The whole screen as drawn.
    bool CaptureScreenShot();
    // The output file (folder / name.png), or nullopt with the reason logged.
    std::optional<std::filesystem::path> OutputFile() const;
};

// An empty component kept for scenes that name it.
class ScreenMultiCapture : public Engine::Component {};
