/*
 * Builds the boot scene in code and registers it with the templates that it and later popups need.
 * Register hands Build to the scene manager under the Loading name; Build then creates the shared
 * UI, the manager objects and the progress screen, and last the debug tools. The progress screen
 * ends in one object that carries the view, the gauge and the view-model, joined by weak
 * references set here. From there LoadingSceneVM runs the boot, and it looks up the KelGameManager
 * created here.
 */
#include "game/boot/LoadingScene.h"

#include "app/popup/PopupFrame.h"
#include "app/screen/SafeAreaBounds.h"
#include "app/screen/WideScreenResize.h"
#include "app/settings/GlobalParameter.h"
#include "app/settings/GlobalSceneName.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/GlobalUIBuilder.h"
#include "app/vibration/KelVibrateManager.h"
#include "data/service/PlayerOptionService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/boot/KelGameManager.h"
#include "game/boot/KeptOutGameViews.h"
#include "game/boot/LoadingGaugeView.h"
#include "game/boot/LoadingSceneVM.h"
#include "game/boot/LoadingSceneView.h"
#include "game/debug_hook/DebugToolsHook.h"
#include "shop_services/consent/AttManager.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/shop_ui/ShopPopups.h"

namespace {

const Engine::Color Sky{0.55f, 0.78f, 0.93f, 1.0f};
const Engine::Color GaugeBack{0.16f, 0.22f, 0.33f, 1.0f};
const Engine::Color GaugeFill{1.0f, 0.78f, 0.25f, 1.0f};

// The SE and BGM sources are made as children of the audio object, so they share its lifetime, and
// are then handed to the manager by reference.
void BuildKeptManagers() {
    // LoadingSceneVM asks for this manager right after the splash and stops the boot with the
    // error panel when there is none, so it has to exist before that routine runs.
    Engine::GameObject::Create("KelGameManager")->AddComponent<KelGameManager>();

    auto* audioObject = Engine::GameObject::Create("KelAudioManager");
    auto* audio = audioObject->AddComponent<KelAudioManager>();
    auto* se =
        Engine::GameObject::Create("SE", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    auto* bgm =
        Engine::GameObject::Create("BGM", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio->seSource = Engine::RefOf(se);
    audio->bgmSource = Engine::RefOf(bgm);
    // A callback rather than a value: the player's option is read each time the manager asks, so a
    // change made in the settings needs no push to the manager. The vibration callback below works
    // the same way.
    audio->IsSoundOn = [] { return PlayerOptionService::I().Sound(); };

    auto* vibrate = Engine::GameObject::Create("KelVibrateManager")->AddComponent<KelVibrateManager>();
    vibrate->IsVibeOn = [] { return PlayerOptionService::I().Vibe(); };
}

// Makes a centred label. The one anchor serves as both the minimum and the maximum, so the label
// keeps its box size on any screen and the position is an offset from that point: {0, 180} with
// the default anchor is 180 units above the parent's middle.
Engine::Text* AddText(Engine::Transform* parent, const char* name, const std::string& text, float size,
                      const glm::vec2& box, const glm::vec2& position, const Engine::Color& color,
                      const glm::vec2& anchor = {0.5f, 0.5f}) {
    auto* label = Engine::UiFactory::CreateText(name, parent, text, size, box, color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    if (auto* rect = label->GetComponent<Engine::RectTransform>()) {
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(position);
    }
    return label;
}

// The screen is laid out on the reference screen (640 x 1136): wide screens match its height, tall ones
// its width, so the reference box always fits whole; the texts sit in the safe area, the versions at its
// bottom edge.
void BuildProgressScreen() {
    auto* canvas = Engine::UiFactory::CreateCanvas("LoadingCanvas", 0, GlobalParameter::ScreenSize);
    canvas->AddComponent<WideScreenResize>();
    // The size of zero is a placeholder, as StretchToParent then makes the image follow the
    // canvas. The background hangs on the canvas and not on the safe area, so the colour also
    // covers the strips outside the safe area.
    auto* background =
        Engine::UiFactory::CreateImage("Background", &canvas->GetTransform(), {0.0f, 0.0f}, Sky);
    background->GetComponent<Engine::RectTransform>()->StretchToParent();

    auto* safeArea = Engine::UiFactory::CreateRect("SafeArea", &canvas->GetTransform(), {0.0f, 0.0f});
    safeArea->StretchToParent();
    auto* bounds = safeArea->GetGameObject().AddComponent<SafeAreaBounds>();
    bounds->_top = bounds->_bottom = bounds->_left = bounds->_right = true;
    const auto& app = Engine::Runtime::Current().App();
    // Applied once by hand with the present screen size, after the four edges are switched on, so
    // the safe area is already set when the texts are placed under it.
    bounds->AdjustView(app.ScreenWidth, app.ScreenHeight);
    auto* root = &safeArea->GetGameObject().GetTransform();

    AddText(root, "Title", "Ball & Rope", 64.0f, {560.0f, 100.0f}, {0.0f, 180.0f}, Engine::Colors::White);
    auto* loadingText = AddText(root, "LoadingText", "Loading...", 32.0f, {360.0f, 50.0f}, {0.0f, -250.0f},
                                Engine::Colors::White);

    auto* gaugeBack =
        Engine::UiFactory::CreateImage("GaugeBack", root, {480.0f, 36.0f}, GaugeBack, {0.0f, -310.0f});
    // The fill is 8 units smaller than its back both ways (472 of 480, 28 of 36), which leaves a
    // rim of 4 units on each side when it is centred.
    auto* fill =
        Engine::UiFactory::CreateImage("Gauge", &gaugeBack->GetTransform(), {472.0f, 28.0f}, GaugeFill);
    // The filled type lets the bar grow by its fill amount while its rectangle keeps its size;
    // LoadingGaugeView gets this image below.
    fill->SetType(Engine::Image::ImageType::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);

    // Anchored to the bottom edge of the safe area, so the two labels stay 48 units above it on
    // tall screens. Measured around their centres they span -300 to -60 and 60 to 300, which keeps
    // them apart and inside the 640 width.
    const glm::vec2 bottom{0.5f, 0.0f};
    auto* appVer = AddText(root, "AppVersion", "", 22.0f, {240.0f, 40.0f}, {-180.0f, 48.0f},
                           Engine::Colors::White, bottom);
    auto* masterInfo = AddText(root, "MasterInfo", "", 22.0f, {240.0f, 40.0f}, {180.0f, 48.0f},
                               Engine::Colors::White, bottom);

    // The references must be set before LoadingSceneVM::Start runs: the view-model skips a missing
    // view or gauge without a word, and the screen would then show no version and no progress.
    auto* vmObject = Engine::GameObject::Create("LoadingSceneVM");
    auto* view = vmObject->AddComponent<ProjectName::Loading::LoadingSceneView>();
    view->_loadingText = Engine::RefOf(loadingText);
    view->_appVerText = Engine::RefOf(appVer);
    view->_masterInfo = Engine::RefOf(masterInfo);
    auto* gauge = vmObject->AddComponent<ProjectName::Loading::LoadingGaugeView>();
    gauge->_gauge = Engine::RefOf(fill);
    auto* vm = vmObject->AddComponent<ProjectName::Loading::LoadingSceneVM>();
    vm->_view = Engine::RefOf(view);
    vm->_gauge = Engine::RefOf(gauge);
}

} // namespace

// The shared UI comes first because the kept views are attached to the object it returns, which
// must not be null here.
void LoadingScene::Build(Engine::Scene& /*scene*/) {
    KeptOutGameViews::Attach(*GlobalUIBuilder::Build());
    BuildKeptManagers();
    BuildProgressScreen();
    DebugToolsHook::Build();
}

// Templates are registered along with the scene, ahead of its build, because code such as the
// consent popup in LoadingSceneVM later creates its objects from them by path.
void LoadingScene::Register(Engine::Runtime& runtime) {
    GlobalUIBuilder::RegisterTemplates(runtime);
    KeptOutGameViews::RegisterTemplates(runtime);
    GDPRConfigPopup::RegisterTemplates(runtime);
    // No scene holds the tracking manager: its first use makes it from this template, kept from then on.
    AttManager::RegisterTemplate(runtime);
    DebugToolsHook::Register(runtime);
    ShopTemplates::Register(runtime);
    runtime.Scenes().Register(GlobalSceneName::Loading, Build);
}
