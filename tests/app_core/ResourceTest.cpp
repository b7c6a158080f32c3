/*
 * Checks that KelResource finds assets by path and by requested type, and answers with nothing
 * when either does not fit. The fixture points the runtime's asset root at a temporary folder
 * holding one image and one JSON text, and registers one prefab template in code, so each kind of
 * resource exists exactly once.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "app/resource/KelAndroidPath.h"
#include "app/resource/KelResource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/Harness.h"

namespace {

// Holds only the path that was found, so a lookup can be tested without decoding an image.
struct FakeSprite {
    std::filesystem::path File;
};

} // namespace

// The anonymous namespace is closed around this because a specialization must belong to the
// primary template's namespace. It also has to come before the first LoadSprite<FakeSprite> call.
template <> struct ResourceLoader<FakeSprite> {
    static std::shared_ptr<FakeSprite> Load(std::string_view path) {
        auto file = KelResource::FindAssetFile(path, {".png"});
        return file ? std::make_shared<FakeSprite>(FakeSprite{*file}) : nullptr;
    }
};

namespace {

class ResourceTest : public ::testing::Test {
protected:
    TestSupport::Harness _harness;
    std::filesystem::path _assets = TestSupport::MakeTempDir("kel-assets");
    void SetUp() override {
        // Has to come before the loads, since paths are resolved against this root.
        _harness.Runtime().GetResources().SetAssetsRoot(_assets);
        std::filesystem::create_directories(_assets / "Sprites/Skin");
        std::ofstream(_assets / "Sprites/Skin/red.png") << "png";
        std::filesystem::create_directories(_assets / "Json/MasterData");
        std::ofstream(_assets / "Json/MasterData/word.json") << "{\"a\":1}";
        _harness.Runtime().GetResources().RegisterTemplate("Prefabs/Popup/ShopPopup",
                                                           [](Engine::GameObject&) {});
    }
    void TearDown() override { std::filesystem::remove_all(_assets); }
};

TEST_F(ResourceTest, LoadsByTypeAndPath) {
    auto popup = KelResource::LoadTemplate("Prefabs/Popup/ShopPopup");
    ASSERT_TRUE(popup.has_value());
    auto* made = popup->Instantiate();
    ASSERT_NE(made, nullptr);
    // The instance is named after the last part of the template's path.
    EXPECT_EQ(made->Name(), "ShopPopup");
    EXPECT_FALSE(KelResource::LoadTemplate("Sprites/Skin/red").has_value()); // a sprite is no template
    // The path exists, but only as a template, so asking for a sprite there gives null.
    EXPECT_EQ(KelResource::LoadSprite<FakeSprite>("Prefabs/Popup/ShopPopup"), nullptr);
    ASSERT_NE(KelResource::LoadSprite<FakeSprite>("Sprites/Skin/red"), nullptr);
    auto text = KelResource::LoadTextAsset("Json/MasterData/word");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "{\"a\":1}");
    EXPECT_EQ(KelResource::LoadTextAsset("Sprites/Skin/red"), nullptr);
}

TEST_F(ResourceTest, UnsafeOrMissingPathsGiveNone) {
    // The backslash path would reach the existing red.png if separators were converted, so it
    // shows that they are not. "Sprites/none" is well formed and fails only because no such file
    // exists.
    for (const char* path :
         {"../etc/passwd", "/etc/passwd", "Sprites\\Skin\\red", "", "Sprites//red", "Sprites/none"}) {
        EXPECT_EQ(KelResource::LoadSprite<FakeSprite>(path), nullptr) << path;
        EXPECT_EQ(KelResource::LoadTextAsset(path), nullptr) << path;
        EXPECT_FALSE(KelResource::LoadTemplate(path).has_value()) << path;
    }
    EXPECT_FALSE(KelAndroidPath::GetInternalFilePath().empty());
}

} // namespace
