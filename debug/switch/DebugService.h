#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Developer switches kept on the device across runs: the flags and the master environment in the
// key-value preferences, the manual clock in the tagged save file. Only the debug menu writes them; the
// game clock and the master load do not read them.
class DebugService {
public:
    static constexpr const char* IsFirstBootKey = "IsFirstBoot";
    static constexpr const char* IsDebugRemoveAdModeKey = "IsDebugRemoveAdMode";
    static constexpr const char* IsForceUpdateMasterKey = "IsForceUpdateMaster";
    static constexpr const char* MasterEnvKey = "MasterEnv";
    static constexpr const char* IsMasterEveryTimeUpdateKey = "IsMasterEveryTimeUpdate";
    static constexpr const char* IsManualDateTimeKey = "isManualDateTime";
    static constexpr const char* ManualDiffTimeKey = "manualDiffTime";

    // Flags read the stored int and answer true only for 1; setters store 1 or 0.
    static bool IsCompleteFirstBoot();
    static void IsCompleteFirstBoot(bool value);
    static bool IsDebugRemoveAdMode();
    static void IsDebugRemoveAdMode(bool value);
    static bool IsForceUpdateMaster();
    static void IsForceUpdateMaster(bool value);
    static bool IsMasterEveryTimeUpdate();
    static void IsMasterEveryTimeUpdate(bool value);

    // The stored environment when it is one of the fixed names, else "dev": a hand-edited or damaged
    // preferences file never hands the master load a name it has no host for.
    static std::string MasterEnv();
    // Stores a fixed environment name; any other text is refused (false) and nothing changes.
    static bool MasterEnv(const std::string& env);
    // "dev", "testA" .. "testZ", "stg", "prd": the names the master page offers, in its order.
    static const std::vector<std::string>& MasterEnvNames();
    static bool IsMasterEnvName(std::string_view env);

    // Marks the first boot as done when it is not yet.
    static void Init();

    // The stored manual-clock switch; a missing key is stored as false.
    static bool IsManualDateTime();
    // Stores the switch and the offset in seconds together.
    static void SetManualDateTime(bool isManual, std::int64_t manualDiffTime);
    // The stored offset, 0 when there is none.
    static std::int64_t GetManualDiffTime();
};
