#pragma once

#include <string_view>

#include "app/mvvm/Singleton.h"

// Only named here: GetEnum's callers parse their own enum, so its EnumNames and EnumExt are in their view.
template <typename E> class EnumExt;

// Tuning numbers by key from the master table "parameter": the first row with the keyword, 0 when none.
class ParameterService : public Shared::Singleton<ParameterService> {
public:
    float GetParam(std::string_view key) const;
    // Truncated toward zero.
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    // The member whose value is GetInt, or the enum's zero value when no member has it.
    template <typename T> T GetEnum(std::string_view key) const {
        auto value = static_cast<T>(GetInt(key));
        return EnumExt<T>::Name(value).empty() ? T{} : value;
    }

private:
    friend class Shared::Singleton<ParameterService>;
    ParameterService() = default;
};
