/*
 * Maps resource paths to builder functions and asset paths to files below a root folder.
 * Registering, instantiating and resolving first pass the path through the same check, so a
 * refused path reaches neither the map nor the file system. Instantiating also needs a current
 * Runtime, whose world brackets the build.
 */
#include "engine/resources/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    if (!IsSafePath(path)) {
        Log::Error("refused template path: " + path);
        return;
    }
    // Registering a path again replaces its earlier builder.
    _templates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) const {
    return _templates.count(path) > 0;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    if (!IsSafePath(path)) {
        Log::Error("refused resource path: " + path);
        return nullptr;
    }
    auto it = _templates.find(path);
    if (it == _templates.end()) {
        Log::Warning("no template at resource path: " + path);
        return nullptr;
    }
    // "Prefabs/Popup/ShopPopup" gives "ShopPopup"; the check above rules out a trailing slash, so
    // the name is never empty.
    auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto& world = Runtime::Current().GetWorld();
    world.BeginBuild();
    GameObject* root = GameObject::Create(name, parent);
    // A std::exception stops here so that EndBuild still runs; the root is returned as far as it
    // was filled, so a non-null result does not prove a complete build.
    try {
        it->second(*root);
    } catch (const std::exception& e) {
        Log::Error("template '" + path + "' failed: " + e.what());
    }
    world.EndBuild();
    return root;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // After the last segment start becomes size + 1, which ends the loop. "a/../b" yields "a",
    // then "..", and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        auto seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::Join(std::string_view folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    if (name.empty())
        return std::string(folder);
    std::string out(folder);
    // Only the folder's end is examined: "a" and "/b" give "a//b", which IsSafePath refuses.
    if (out.back() != '/')
        out += '/';
    out += name;
    return out;
}

std::optional<std::filesystem::path> Resources::ResolveAsset(std::string_view relativePath) const {
    if (!IsSafePath(relativePath)) {
        Log::Error("refused asset path: " + std::string(relativePath));
        return std::nullopt;
    }
    // An absolute right-hand side would replace the root in this join, hence the check first.
    // Whether the file exists is not tested.
    return _assetsRoot / std::filesystem::path(std::string(relativePath));
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    ++_unloadRequests;
    auto op = std::make_shared<AsyncOperation>();
    op->Finish();
    return op;
}

} // namespace Engine
