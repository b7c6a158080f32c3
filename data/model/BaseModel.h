#pragma once

namespace Shared::Database {

// Base of the three table groups.
class BaseModel {
public:
    virtual ~BaseModel() = default;
    // Both do nothing here; true when every table succeeded.
    virtual bool Init() { return true; }
    virtual bool CacheFromDB() { return true; }
};

} // namespace Shared::Database
