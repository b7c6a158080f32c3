/*
 * Reads and writes the developer switches, caching nothing here but the list of environment names.
 * The flags pass through GetFlag and SetFlag as ints in the preferences. The master environment is
 * text in the same store, checked against the fixed names both when written and when read. The
 * manual clock goes to the save file instead. Failed writes are logged, and the environment setter
 * also reports them to its caller.
 */
#include "debug/switch/DebugService.h"

#include <algorithm>

#include "app/log/KelDebug.h"
#include "app/resource/SaveStoreUtility.h"
#include "app/settings/GlobalMasterEnv.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

namespace {

// A key that was never stored falls back to 0, so a switch is off until it has been set.
bool GetFlag(const char* key) {
    return Engine::Preferences::OpenDefault().GetInt(key, 0) == 1;
}

void SetFlag(const char* key, bool value) {
    auto prefs = Engine::Preferences::OpenDefault();
    auto status = prefs.SetInt(key, value ? 1 : 0);
    if (!status.Ok())
        KelDebug::LogError("DebugService: could not store " + std::string(key) + ": " + status.Error());
}

} // namespace

bool DebugService::IsCompleteFirstBoot() {
    // The value runs opposite to the key's name: a stored 1 under "IsFirstBoot" means the first
    // boot is already done.
    return GetFlag(IsFirstBootKey);
}
void DebugService::IsCompleteFirstBoot(bool value) {
    SetFlag(IsFirstBootKey, value);
}
bool DebugService::IsDebugRemoveAdMode() {
    return GetFlag(IsDebugRemoveAdModeKey);
}
void DebugService::IsDebugRemoveAdMode(bool value) {
    SetFlag(IsDebugRemoveAdModeKey, value);
}
bool DebugService::IsForceUpdateMaster() {
    return GetFlag(IsForceUpdateMasterKey);
}
void DebugService::IsForceUpdateMaster(bool value) {
    SetFlag(IsForceUpdateMasterKey, value);
}
bool DebugService::IsMasterEveryTimeUpdate() {
    return GetFlag(IsMasterEveryTimeUpdateKey);
}
void DebugService::IsMasterEveryTimeUpdate(bool value) {
    SetFlag(IsMasterEveryTimeUpdateKey, value);
}

const std::vector<std::string>& DebugService::MasterEnvNames() {
    // Built once on first use and then shared, so the returned reference stays valid for callers
    // that loop over it.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list{GlobalMasterEnv::Dev};
        for (char c = 'A'; c <= 'Z'; ++c)
            list.push_back(std::string("test") + c);
        list.push_back(GlobalMasterEnv::Stg);
        list.push_back(GlobalMasterEnv::Prd);
        return list;
    }();
    return names;
}

bool DebugService::IsMasterEnvName(std::string_view env) {
    const auto& names = MasterEnvNames();
    return std::find(names.begin(), names.end(), env) != names.end();
}

std::string DebugService::MasterEnv() {
    // A missing key yields Dev, which is in the list, so a fresh install passes the check without
    // logging an error.
    auto stored = Engine::Preferences::OpenDefault().GetString(MasterEnvKey, GlobalMasterEnv::Dev);
    if (IsMasterEnvName(stored))
        return stored;
    KelDebug::LogError(
        "DebugService: ignoring a stored master environment that is not one of the fixed names");
    return GlobalMasterEnv::Dev;
}

bool DebugService::MasterEnv(const std::string& env) {
    if (!IsMasterEnvName(env)) {
        KelDebug::LogError("DebugService: refused a master environment that is not one of the fixed names");
        return false;
    }
    auto prefs = Engine::Preferences::OpenDefault();
    // True is returned only after the write succeeded, so a caller can quit the app on it.
    auto status = prefs.SetString(MasterEnvKey, env);
    if (!status.Ok()) {
        KelDebug::LogError("DebugService: could not store MasterEnv: " + status.Error());
        return false;
    }
    return true;
}

void DebugService::Init() {
    if (!IsCompleteFirstBoot())
        IsCompleteFirstBoot(true);
}

bool DebugService::IsManualDateTime() {
    return SaveStoreUtility::Get(IsManualDateTimeKey, false);
}

void DebugService::SetManualDateTime(bool isManual, std::int64_t manualDiffTime) {
    auto file = Engine::SaveFile::OpenDefault();
    // Both values are set before the single Save, so the switch and its offset are written
    // together.
    file.SetBool(IsManualDateTimeKey, isManual);
    file.SetLong(ManualDiffTimeKey, manualDiffTime);
    auto status = file.Save();
    if (!status.Ok())
        KelDebug::LogError("DebugService: could not store the manual clock: " + status.Error());
}

std::int64_t DebugService::GetManualDiffTime() {
    auto file = Engine::SaveFile::OpenDefault();
    auto value = file.TryGetLong(ManualDiffTimeKey);
    return value.Ok() ? value.Value() : 0;
}
