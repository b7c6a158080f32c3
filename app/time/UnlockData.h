/*
 * Separates reading a row's gate from storing it, so KelUnlockUtil can test whatever implements
 * the interface.
 */
#pragma once

#include <string>

// The term and minimum versions that gate a master row.
class IUnlockData {
public:
    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~IUnlockData() = default;
    virtual const std::string& StartDate() const = 0;
    virtual const std::string& EndDate() const = 0;
    virtual const std::string& VersionIOS() const = 0;
    virtual const std::string& VersionAndroid() const = 0;
};

// Holds its own copies of the four texts, so it does not depend on the caller's buffers.
class UnlockData : public IUnlockData {
public:
    UnlockData(std::string startDate, std::string endDate, std::string versionIOS, std::string versionAndroid)
        : _startDate(std::move(startDate)), _endDate(std::move(endDate)), _versionIOS(std::move(versionIOS)),
          _versionAndroid(std::move(versionAndroid)) {}

    // The getters return references into this object, which must outlive their use.
    const std::string& StartDate() const override { return _startDate; }
    const std::string& EndDate() const override { return _endDate; }
    const std::string& VersionIOS() const override { return _versionIOS; }
    const std::string& VersionAndroid() const override { return _versionAndroid; }

private:
    std::string _startDate;
    std::string _endDate;
    std::string _versionIOS;
    std::string _versionAndroid;
};
