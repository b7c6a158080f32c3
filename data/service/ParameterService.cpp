/*
 * Looks tuning numbers up by a linear scan of the parameter table and converts them to int or
 * bool, with 0 standing for a missing key.
 */
#include "data/service/ParameterService.h"

#include <cmath>

#include "data/model/DBModel.h"

float ParameterService::GetParam(std::string_view key) const {
    for (const auto& row : Shared::Database::DBModel::I().Game.Parameter.Values())
        if (row->Keyword == key)
            return row->Number;
    return 0.0f;
}

int ParameterService::GetInt(std::string_view key) const {
    float v = std::trunc(GetParam(key));
    // Converting an out-of-range float to int is undefined, so 3000000000 gives 0; the negated
    // test catches NaN too.
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return 0;
    return static_cast<int>(v);
}

bool ParameterService::GetBool(std::string_view key) const {
    return GetParam(key) != 0.0f;
}
