#pragma once

#include <string>

// What the master load needs of the two remote configurations and the analytics reports. The app root
// installs the analytics and cloud services' side (PlayerService::SetMasterEnvBridge); without one, the
// environment is "prd" and nothing is reported.
class IMasterEnvBridge {
public:
    virtual ~IMasterEnvBridge() = default;
    // The cloud remote-configuration value of "masterEnv" ("prd" when nothing was fetched).
    virtual std::string GetCloudMasterEnv() = 0;
    // The raw cloud value: product-analytics custom dimension 1 and the cloud user property "target_master".
    virtual void ReportRawMasterEnv(const std::string& raw) = 0;
    // The product-analytics remote-configuration value of "masterEnv", or fallback while it is not ready.
    virtual std::string GetProductAnalyticsMasterEnv(const std::string& fallback) = 0;
    // Custom dimension 2 (the analytics side appends "Ctrl" for the control group).
    virtual void ReportABTestMasterEnv(const std::string& env) = 0;
    // The cloud user property "app_version".
    virtual void ReportFirstAppVersion(const std::string& version) = 0;
};
