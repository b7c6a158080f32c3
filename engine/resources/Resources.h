#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/AsyncOperation.h"

namespace Engine {

class GameObject;
class Transform;

// Fills a freshly made root object (named after the template) with its children and components.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Templates by resource path ("Prefabs/Popup/ShopPopup") and files under the assets folder. Paths come from
// downloaded master data, so a path is only ever resolved inside its root.
class Resources {
public:
    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    bool HasTemplate(const std::string& path) const;
    // A new copy of the template under `parent`, keeping the template's own local layout; null (and logged)
    // when the path is unsafe or no template has it.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

    // True for a relative path of plain segments: no "..", no "." segments, no absolute path, no
    // back-slash, no empty segment, no NUL.
    static bool IsSafePath(std::string_view path);
    // Joins with '/', the way the game joins resource folders and names.
    static std::string Join(std::string_view folder, std::string_view name);

    void SetAssetsRoot(std::filesystem::path root) { _assetsRoot = std::move(root); }
    const std::filesystem::path& AssetsRoot() const { return _assetsRoot; }
    // The file for an asset path inside the assets folder; nullopt (and one logged error) when unsafe.
    std::optional<std::filesystem::path> ResolveAsset(std::string_view relativePath) const;

    // Release of resources nothing references any more; kept as a hook, done at once.
    AsyncOperationPtr UnloadUnusedAssets();
    int UnloadRequests() const { return _unloadRequests; }

private:
    std::map<std::string, TemplateBuilder> _templates;
    std::filesystem::path _assetsRoot;
    int _unloadRequests = 0;
};

// Forced garbage collection: a hook with nothing to do in C++.
struct GC {
    static void Collect() {}
};

} // namespace Engine
