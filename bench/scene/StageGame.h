/*
 * Boots the game without a window on an edited copy of the master data and drives it frame by
 * frame. The constructor packs that copy into a local host folder, then starts a runtime whose
 * settings point there, so the game loads it through its usual download path. Booting and
 * reloading both end in Settle, which ticks until the stage has started and then draws some frames
 * more. Settings, singletons and services are shared by the whole process, so one game has to end
 * before the next is booted.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/mvvm/Singleton.h"
#include "app/scene/SceneRouter.h"
#include "app/settings/AppSettings.h"
#include "bench/LargestBoard.h"
#include "bench/save/BenchFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebSystem.h"
#include "game/RegisterGame.h"
#include "game/stage/InGameSceneVM.h"
#include "sdk/Services.h"
#include "tools/masterdata/MasterPacker.h"

// The real game booted headless on the sample master data, whose stage 1 is the largest board the layout
// allows, up to a started stage scene with its HUD at a phone's full size.
class StageGame {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
    static constexpr float Frame = 1.0f / 60.0f;

    // Only the path is copied, so the BenchFolder must outlive this object: its destructor deletes
    // the files the game runs on. Packing comes before Start because the first scene load needs
    // the packed files.
    explicit StageGame(const BenchFolder& folder) : _folder(folder.Path) {
        Engine::Log::SetEnabled(false);
        if (!PublishLargestBoard()) {
            std::fprintf(stderr, "packing the bench master data failed\n");
            std::exit(1);
        }
        Start();
    }
    ~StageGame() { Stop(); }
    StageGame(const StageGame&) = delete;
    StageGame& operator=(const StageGame&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::RenderSystem& Render() { return _runtime->GetSystem<Engine::RenderSystem>(); }

    // One frame of the game, drawn.
    void Tick() {
        // The frame is requested before the tick so that this same tick draws it.
        Render().RequestFrame();
        _runtime->Tick(Frame);
    }

    // Null while there is no stage, while it is being destroyed or before it has started, so
    // Settle can poll it across a scene change.
    ProjectName::InGame::InGameSceneVM* Stage() {
        auto* vm = _runtime->Scenes().FindFirstObjectOfType<ProjectName::InGame::InGameSceneVM>();
        return vm && !vm->IsDestroying() && vm->IsStarted() ? vm : nullptr;
    }

    // Loads the stage scene again (its context kept, as the retry does) and waits until it has started
    // and its curtain is open.
    void Reload() {
        SceneRouter::Reload();
        // One tick passes before Settle looks for a started stage, so that the stage being
        // replaced does not end the wait at once.
        _runtime->Tick(Frame);
        Settle(30);
    }

private:
    // Copies the master data, rewrites stage 1 in three tables and packs the result. Returns false
    // when the copy or the packing fails, on which the constructor ends the process.
    bool PublishLargestBoard() {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(KEL_SOURCE_DIR) / "masterdata";
        const fs::path src = _folder / "src";
        std::error_code ec;
        // The edits below are made on this copy, so the source tree stays as it is. With the error
        // code, a failed copy is reported through ec instead of an exception.
        fs::copy(source, src, fs::copy_options::recursive, ec);
        if (ec)
            return false;
        Edit(src / "game/stage_content.json", [](nlohmann::ordered_json& doc) {
            auto& rows = doc["stage_content"];
            nlohmann::ordered_json kept = nlohmann::ordered_json::array();
            int nextId = 1;
            for (auto& row : rows) {
                // Dropped rows count too, so a new id cannot repeat any id in the table: ids 3, 7
                // and 5 give 8. An empty table starts at 1.
                nextId = std::max(nextId, row["id"].get<int>() + 1);
                if (row["content_id"] != 1)
                    kept.push_back(row);
            }
            for (const auto& cells : LargestBoard::Cells()) {
                nlohmann::ordered_json row;
                row["id"] = nextId++;
                row["content_id"] = 1;
                // Cells count from 0 and columns from 1: cells[0] goes to col_1.
                for (size_t i = 0; i < cells.size(); ++i)
                    row["col_" + std::to_string(i + 1)] = cells[i];
                kept.push_back(row);
            }
            // rows refers into doc, so this assignment replaces the table that Edit writes back.
            rows = kept;
        });
        Edit(src / "game/stage_normal.json", [](nlohmann::ordered_json& doc) {
            for (auto& row : doc["stage_normal"])
                if (row["stage_id"] == 1) {
                    row["move_count"] = 40;
                    row["tutorial_id"] = 0;
                }
        });
        Edit(src / "game/stage_camera.json", [](nlohmann::ordered_json& doc) {
            for (auto& row : doc["stage_camera"])
                if (row["content_id"] == 1) {
                    row["position_z"] = 6.5;
                    row["zoom"] = 10.0;
                }
        });
        // The byte comes from the same build defaults that Start puts into the settings, so the
        // game decodes with the byte used for packing.
        MasterTool::MasterPacker packer(
            static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte));
        std::string error;
        return packer.Pack(src, _folder / "host", error);
    }

    // Reads a JSON file, lets change alter it in place and writes it back over the original.
    // Ordered JSON keeps the keys in their file order.
    template <typename F> static void Edit(const std::filesystem::path& file, F&& change) {
        nlohmann::ordered_json doc;
        {
            // The inner scope closes the file before it is opened again for writing, which
            // truncates it.
            std::ifstream in(file);
            doc = nlohmann::ordered_json::parse(in);
        }
        change(doc);
        std::ofstream(file) << doc.dump(1);
    }

    void Start() {
        // No sound device on a bench machine: OpenAL's null output.
        setenv("ALSOFT_DRIVERS", "null", 0);
        std::filesystem::create_directories(_folder / "data");
        _runtime = std::make_unique<Engine::Runtime>();
        auto& app = _runtime->App();
        app.PersistentDataPath = _folder / "data";
        app.AssetsPath = std::filesystem::path(KEL_SOURCE_DIR) / "assets";
        _runtime->GetResources().SetAssetsRoot(app.AssetsPath);
        auto values = AppSettings::BuildDefaults();
        values.MasterHostRoot = "file://" + (_folder / "host").string() + "/";
        // Set before the scene is loaded, so that the game looks for its master data in the packed
        // folder.
        AppSettings::I().Set(values);
        Render().AttachBackend(Engine::CreateHeadlessBackend({Width, Height, "bench", false}));
        _runtime->Scenes().LoadScene(RegisterGame(*_runtime));
        Settle(120);
    }

    // Frames until the stage has started, then `drawn` more, each drawn (curtain, banner, first effects).
    void Settle(int drawn) {
        // The limit is 60 seconds of real time, not a number of frames, because loading depends on
        // requests that finish in their own time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Stage()) {
            if (std::chrono::steady_clock::now() > end) {
                std::fprintf(stderr, "the stage scene did not start\n");
                std::exit(1);
            }
            _runtime->Tick(Frame);
            auto* web = _runtime->FindSystem<Engine::WebSystem>();
            // While requests are active, a short sleep gives them time instead of spinning through
            // empty frames.
            if (web && web->ActiveCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // At 1/60 s a frame, the 120 frames after booting are two seconds of game time and the 30
        // after a reload half a second.
        for (int i = 0; i < drawn; ++i)
            Tick();
    }

    // Clears the process-wide state along with the runtime, since another game may be booted later
    // in the same process. The singletons and the router are reset while the runtime still exists,
    // the services after it is gone.
    void Stop() {
        Shared::SingletonRegistry::ResetAll();
        SceneRouter::ResetForTests();
        _runtime.reset();
        Sdk::Services::Reset();
    }

    std::filesystem::path _folder;
    std::unique_ptr<Engine::Runtime> _runtime;
};
