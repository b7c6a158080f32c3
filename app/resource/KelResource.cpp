/*
 * Turns resource paths into templates, files and text assets through the current runtime's
 * resources. Each load passes the path check first, which also proves that a runtime exists before
 * it is used.
 */
#include "app/resource/KelResource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"

bool KelResource::IsLoadablePath(std::string_view path) {
    return Engine::Runtime::HasCurrent() && Engine::Resources::IsSafePath(path);
}

Engine::GameObject* TemplateAsset::Instantiate(Engine::Transform* parent) const {
    if (!Engine::Runtime::HasCurrent())
        return nullptr;
    auto& resources = Engine::Runtime::Current().GetResources();
    // The asset holds just a path, so the template is looked up again at each call and may have
    // gone since the load.
    return resources.HasTemplate(_path) ? resources.Instantiate(_path, parent) : nullptr;
}

std::optional<TemplateAsset> KelResource::LoadTemplate(std::string_view path) {
    if (!IsLoadablePath(path))
        return std::nullopt;
    std::string key(path);
    if (!Engine::Runtime::Current().GetResources().HasTemplate(key))
        return std::nullopt;
    return TemplateAsset(std::move(key));
}

std::optional<std::filesystem::path>
KelResource::FindAssetFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsLoadablePath(path))
        return std::nullopt;
    auto& resources = Engine::Runtime::Current().GetResources();
    // The order of extensions decides: with both "a.txt" and "a.json" present, LoadTextAsset("a")
    // takes "a.txt".
    for (auto extension : extensions) {
        auto file = resources.ResolveAsset(std::string(path) + std::string(extension));
        // The error code overload keeps a file system error from throwing; such a file counts as
        // absent.
        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec))
            return file;
    }
    return std::nullopt;
}

std::shared_ptr<TextAsset> KelResource::LoadTextAsset(std::string_view path) {
    auto file = FindAssetFile(path, {".txt", ".json", ".bytes", ".csv", ".xml"});
    if (!file)
        return nullptr;
    auto bytes = Engine::AtomicFile::Read(*file);
    if (!bytes)
        return nullptr;
    auto asset = std::make_shared<TextAsset>();
    // The name drops folder and extension: "texts/intro.json" gives "intro".
    asset->Name = file->stem().string();
    asset->Bytes = bytes.Value();
    return asset;
}
