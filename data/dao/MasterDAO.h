#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "data/dao/BaseDAO.h"
#include "data/dao/BaseDTO.h"
#include "data/dao/MasterTableReader.h"

namespace Shared::Database {

// Table class base of the master tables: filled from a downloaded master file or from the database, and
// stored by dropping the table and writing it again from the cache.
template <typename T> class MasterDAO : public BaseDAO<T, IMasterTable> {
public:
    // Reads this table from the "gameMaster" object. The cache changes only when the whole table read.
    bool CacheFromJson(const nlohmann::json& gameMaster, std::string& error) override {
        this->ResetColumns();
        std::vector<typename BaseDAO<T, IMasterTable>::Row> rows;
        auto result = MasterTableReader::Read(
            gameMaster, this->TableName(), this->_nameList, this->_attrList, this->_defaultList,
            [&](const DataRow& r) {
                auto row = this->Row2DTO(r);
                if (!row)
                    return false;
                rows.push_back(std::make_shared<T>(std::move(*row)));
                return true;
            },
            error);
        if (result == MasterTableReader::Result::Error)
            return false;
        if (result == MasterTableReader::Result::Rows)
            this->_cache = std::move(rows);
        return true;
    }

    // Drops the table, then creates it from the current description and writes the whole cache.
    int SaveAll() override {
        auto& db = SQLiteHelper::I();
        return db.RunInTransaction([&] {
            db.DropTable(this->TableName()); // false for a table not stored yet
            return BaseDAO<T, IMasterTable>::SaveAll() == SQLiteHelper::Define::Ok;
        });
    }

    std::function<void()> MakeRestorePoint() override {
        return [this, saved = this->_cache]() mutable { this->_cache = std::move(saved); };
    }
    size_t RowCount() const override { return this->_cache.size(); }
};

} // namespace Shared::Database
