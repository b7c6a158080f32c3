/*
 * Checks that tweens bring colours, fills, alphas and material colours to their end values in the
 * given time, and that a tween stops when the component it writes to is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class UiTweens : public ::testing::Test {
protected:
    // Time advances 0.1 s a frame, which explains the tolerances below: one frame more or less
    // shifts a one-second fade by 0.1.
    TestSupport::Harness H{0.1f};
    Image* Icon = nullptr;
    void SetUp() override {
        auto* canvas = UiFactory::CreateCanvas("Canvas");
        Icon = UiFactory::CreateImage("Icon", &canvas->GetTransform(), {50, 50}, Colors::White);
    }
};

TEST_F(UiTweens, FadesFillsAndColoursReachTheirEndsOverTheirDuration) {
    Tweens::Fade(*Icon, 0.0f, 1.0f).SetEase(Ease::Linear);
    Icon->SetType(Image::ImageType::Filled);
    Tweens::FillAmount(*Icon, 0.2f, 1.0f).SetEase(Ease::Linear);
    auto* group = Icon->GetGameObject().AddComponent<CanvasGroup>();
    Tweens::Fade(*group, 0.5f, 0.5f).SetEase(Ease::Linear);
    auto material = std::make_shared<Material>("Ball", "_DiffuseColor", Colors::White);
    Tweens::MaterialColor(material, "_DiffuseColor", Colors::Black, 1.0f).SetEase(Ease::Linear);
    // Halfway through the one-second tweens the fill is 1 - 0.8 x 0.5 = 0.6, while the group's
    // half-second fade is already at its end and is checked tightly.
    H.RunSeconds(0.5);
    EXPECT_NEAR(Icon->GetColor().a, 0.5f, 0.11f);
    EXPECT_NEAR(Icon->FillAmount(), 0.6f, 0.09f);
    EXPECT_NEAR(group->Alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetColor("_DiffuseColor").r, 0.5f, 0.11f);
    H.RunSeconds(0.7);
    EXPECT_NEAR(Icon->GetColor().a, 0.0f, 1e-4f);
    EXPECT_EQ(Icon->GetColor().r, 1.0f) << "a fade leaves the colour";
    EXPECT_NEAR(Icon->FillAmount(), 0.2f, 1e-4f);
    EXPECT_NEAR(material->GetColor("_DiffuseColor").g, 0.0f, 1e-4f);
    // The alpha is 0 after the fade, so ending equal to red means this tween drives alpha as well
    // as the colour.
    Tweens::ColorTo(*Icon, Colors::Red, 0.2f);
    H.RunSeconds(0.3);
    EXPECT_EQ(Icon->GetColor(), Colors::Red);
}

TEST_F(UiTweens, ATweenDiesWithTheComponentItDrives) {
    auto tween = Tweens::Fade(*Icon, 0.0f, 1.0f);
    H.RunFrames(2);
    GameObject::Destroy(&Icon->GetGameObject());
    // Five frames make 0.5 s of a one-second tween, so it can't be inactive from having finished.
    H.RunFrames(3); // would write to the freed image if it lived on
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
