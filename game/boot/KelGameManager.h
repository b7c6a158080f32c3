#pragma once

#include <functional>

#include "app/mvvm/SingletonComponent.h"
#include "engine/async/Routine.h"

// The app root of the boot scene, kept for the whole run: the process set-up, the master-data stage with
// the out-game services' start, and the notifications and saves around pause and resume.
class KelGameManager : public Shared::KelSingletonComponent<KelGameManager> {
public:
    // Told once per run when progress could not be saved.
    static constexpr const char* SaveFailureTitle = "Notice";
    static constexpr const char* SaveFailureText =
        "Progress could not be saved. Please free some space on your device.";

    // False until Init has finished; stays false when the database could not be opened.
    bool IsInitialized = false;

    // Culture, engine logging off, frame rate, tween defaults, database and player tables, player services.
    Engine::Routine Init();
    // The two remote-configuration waits, the master load (onLoadVersion once the version master is in;
    // onFail on a failure, after which it never ends), then CacheData. Either action may be empty.
    Engine::Routine LoadMasterDataAsync(std::function<void()> onLoadVersion, std::function<void()> onFail);
    // Starts the out-game services in their fixed order.
    void CacheData();

protected:
    void OnApplicationPause(bool paused) override;
};
