#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

// How an asset type loads from a resource path; an asset type specialises it where it is defined:
//   template <> struct ResourceLoader<Sprite> { static std::shared_ptr<Sprite> Load(std::string_view path);
//   };
template <typename T> struct ResourceLoader;

// A registered object template, ready to instantiate.
class TemplateAsset {
public:
    explicit TemplateAsset(std::string path) : _path(std::move(path)) {}
    const std::string& Path() const { return _path; }
    // A new copy under parent (null when the template has gone).
    Engine::GameObject* Instantiate(Engine::Transform* parent = nullptr) const;

private:
    std::string _path;
};

// A text or binary file from the assets folder.
struct TextAsset {
    std::string Name;
    std::string Bytes;
    const std::string& Text() const { return Bytes; }
};

// Typed loads by resource path (relative, without extension). An unsafe path, a missing asset or one of
// another type gives none; nothing throws.
class KelResource {
public:
    template <typename T> static std::shared_ptr<T> Load(std::string_view path) {
        if (!IsLoadablePath(path))
            return nullptr;
        return ResourceLoader<T>::Load(path);
    }
    static std::optional<TemplateAsset> LoadTemplate(std::string_view path);
    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);
    // Sprites, fonts and clips are typed by their own folders' classes, named at the call.
    template <typename Sprite> static std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
        return Load<Sprite>(path);
    }
    template <typename Font> static std::shared_ptr<Font> LoadFont(std::string_view path) {
        return Load<Font>(path);
    }
    template <typename Clip> static std::shared_ptr<Clip> LoadAudioClip(std::string_view path) {
        return Load<Clip>(path);
    }

    // The file of an asset path with the first of `extensions` (each with its dot) that exists inside the
    // assets folder; nullopt when the path is unsafe or none exists. For ResourceLoader specialisations.
    static std::optional<std::filesystem::path>
    FindAssetFile(std::string_view path, std::initializer_list<std::string_view> extensions);
    static bool IsLoadablePath(std::string_view path);
};
