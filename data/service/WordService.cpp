/*
 * Scans the cached word rows in order on each call, comparing keywords exactly.
 */
#include "data/service/WordService.h"

#include "data/model/DBModel.h"

std::string WordService::GetWord(std::string_view key) const {
    for (const auto& row : Shared::Database::DBModel::I().Game.Word.Values())
        if (row->Keyword == key)
            return row->Text;
    return {};
}
