#pragma once

#include <string>
#include <utility>

// One play-counter update: the key, whether the play succeeded, whether it continues a run, and the amount.
struct MissionKeyData {
    MissionKeyData(std::string key, bool isSuccess, bool isContinue, int value)
        : Key(std::move(key)), IsSuccess(isSuccess), IsContinue(isContinue), Value(value) {}

    std::string Key;
    bool IsSuccess = false;
    bool IsContinue = false;
    int Value = 0;
};
