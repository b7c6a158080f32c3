#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "data/api/MasterDocument.h"
#include "data/dao/BaseDAO.h"
#include "data/dao/BaseDTO.h"
#include "data/dao/MasterTableReader.h"

namespace Shared::Database {

// Table class base of the master tables: filled from a downloaded master file or from the database, and
// stored by dropping the table and writing it again from the cache.
template <typename T> class MasterDAO : public BaseDAO<T, IMasterTable> {
public:
    // Reads this table from a master file's document; the cache changes only when the whole table read.
    // Each row is filled field by field from the file's values through the registered columns (not through
    // Row2DTO, which reads database rows).
    bool CacheFromDocument(const API::MasterDocument& gameMaster, std::string& error) override {
        using Conversion = MasterTableReader::Conversion;
        this->ResetColumns();
        std::vector<MasterTableReader::ColumnType> types;
        types.reserve(this->_attrList.size());
        for (const auto& attr : this->_attrList)
            types.push_back(MasterTableReader::TypeOf(attr));
        std::vector<typename BaseDAO<T, IMasterTable>::Row> rows;
        auto result = MasterTableReader::Read(
            gameMaster, this->TableName(), this->_nameList, this->_defaultList,
            [&](std::span<const MasterTableReader::Value> values) {
                auto row = std::make_shared<T>();
                Conversion worst = Conversion::Ok;
                for (size_t c = 0; c < values.size() && worst != Conversion::WrongType; ++c) {
                    Conversion r = std::visit(
                        [&](auto member) {
                            return MasterTableReader::ReadCell(values[c], types[c], (*row).*member);
                        },
                        this->_fields[c]);
                    worst = std::max(worst, r);
                }
                if (worst == Conversion::Ok)
                    rows.push_back(std::move(row));
                return worst;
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
