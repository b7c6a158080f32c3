/*
 * Sets up a temporary working folder and starts the game in it against a loopback host. The
 * constructor copies the master data and assets and packs the data into the folder the host
 * serves; Boot then launches a fresh runtime and runs frames until the start finishes or an error
 * panel shows. The data folder is kept between launches, so a second Boot finds what the first one
 * saved. An edit of the sources reaches the host only once Publish has packed them again.
 */
#include "tests/game_boot/BootFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/mvvm/Singleton.h"
#include "app/scene/SceneRouter.h"
#include "app/settings/AppSettings.h"
#include "app/settings/GlobalSceneName.h"
#include "app/ui/ErrorPanel.h"
#include "app/ui/GlobalUI.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/web/WebSystem.h"
#include "game/RegisterGame.h"
#include "game/boot/LoadingSceneVM.h"
#include "sdk/Services.h"
#include "tools/masterdata/MasterPacker.h"

namespace fs = std::filesystem;

namespace BootTest {

BootFixture::BootFixture()
    : _work(TestSupport::MakeTempDir("kel-boot")), _dataDir(_work / "data"), _assetsDir(_work / "assets") {
    fs::create_directories(_dataDir);
    fs::copy(TestSupport::SourceDir() / "masterdata", _work / "src", fs::copy_options::recursive);
    fs::copy(TestSupport::SourceDir() / "assets", _assetsDir, fs::copy_options::recursive);
    Publish();
    _host = std::make_unique<TestSupport::LoopbackHost>(_work / "host");
}

BootFixture::~BootFixture() {
    // The game goes first, while its host and files still exist. The removal below takes an error
    // code so that a failure can't throw out of the destructor.
    Shutdown();
    _host->Stop();
    std::error_code ec;
    fs::remove_all(_work, ec);
}

// Clears the state that would outlive a runtime, with the singletons reset before the harness is
// destroyed. It also works with no harness, as on the first Launch, and leaves the files alone.
void BootFixture::Shutdown() {
    Shared::SingletonRegistry::ResetAll();
    SceneRouter::ResetForTests();
    _harness.reset();
    Sdk::Services::Reset();
    Engine::Log::Reset(); // logger on, and no sink left pointing into a finished test
}

void BootFixture::Launch(const std::function<void()>& prepare) {
    Shutdown();
    _harness = std::make_unique<TestSupport::Harness>();
    auto& app = _harness->Runtime().App();
    app.PersistentDataPath = _dataDir;
    app.AssetsPath = _assetsDir;
    app.Version = AppVersion;
    _harness->Runtime().GetResources().SetAssetsRoot(_assetsDir);
    auto values = AppSettings::BuildDefaults();
    values.MasterHostRoot = _host->BaseUrl();
    AppSettings::I().Set(values);
    // Runs after paths and settings are in place but before the game is registered, so a test can
    // replace settings, capture the log or open the database ahead of the start.
    if (prepare)
        prepare();
    const std::string first = RegisterGame(_harness->Runtime());
    ASSERT_EQ(first, GlobalSceneName::Loading);
    _harness->Scenes().LoadScene(first);
    _harness->RunFrames(1);
}

bool BootFixture::RunUntil(const std::function<bool()>& pred, double seconds) {
    return _harness->RunUntilWithWeb(pred, seconds);
}

void BootFixture::Boot(const std::function<void()>& prepare) {
    Launch(prepare);
    // An error panel also ends the wait, so a stopped boot returns early without failing here;
    // tests check BootFinished themselves.
    ASSERT_TRUE(RunUntil([&] { return BootFinished() || ShownErrorPanel(); }))
        << "the boot neither ended nor stopped";
    // The scene change the boot asked for happens at the end of its frame.
    _harness->RunFrames(2);
}

ProjectName::Loading::LoadingSceneVM* BootFixture::VM() {
    return _harness->Scenes().FindFirstObjectOfType<ProjectName::Loading::LoadingSceneVM>();
}

bool BootFixture::BootFinished() {
    // A boot that routed on into a registered scene has left with its view-model; only the boot routes.
    auto* vm = VM();
    // While the view-model exists its own flag decides, even if another scene is already active.
    if (vm)
        return vm->IsBootFinished();
    // The boot scene has gone: it routed on to a real scene.
    auto* active = _harness->Scenes().GetActiveScene();
    return active && active->Name() != GlobalSceneName::Loading;
}

Shared::UI::ErrorPanel* BootFixture::ShownErrorPanel() {
    auto* ui = GlobalUI::I();
    auto* panel = ui ? ui->ErrorPanel() : nullptr;
    // A panel that exists but is hidden, itself or through a parent, counts as none.
    return panel && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

std::string BootFixture::PanelTitle() {
    auto* panel = ShownErrorPanel();
    return panel && panel->_title.Get() ? panel->_title.Get()->GetText() : "";
}

std::string BootFixture::PanelText() {
    auto* panel = ShownErrorPanel();
    return panel && panel->_desc.Get() ? panel->_desc.Get()->GetText() : "";
}

// The ordered JSON type keeps the keys in their file order. The reader is closed before the same
// path is opened for writing, which empties it.
void BootFixture::EditSource(const std::string& file,
                             const std::function<void(nlohmann::ordered_json&)>& change) {
    auto path = _work / "src" / file;
    nlohmann::ordered_json doc;
    {
        std::ifstream in(path);
        doc = nlohmann::ordered_json::parse(in);
    }
    change(doc);
    std::ofstream(path) << doc.dump(2);
}

void BootFixture::Publish() {
    MasterTool::MasterPacker packer(
        static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte));
    std::string error;
    ASSERT_TRUE(packer.Pack(_work / "src", _work / "host", error)) << error;
}

void BootFixture::ReleaseNextGameMaster() {
    // Raised before the edit, so repeated calls publish rising versions.
    ++_released;
    EditSource("version/prd.json", [&](nlohmann::ordered_json& d) {
        d["released_master"][0]["android_master_version"] = _released;
    });
    Publish();
}

} // namespace BootTest
