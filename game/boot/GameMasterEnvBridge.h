#pragma once

#include "data/service/MasterEnvBridge.h"

// The master load's view of the two remote configurations, answered by the analytics and cloud services.
class GameMasterEnvBridge : public IMasterEnvBridge {
public:
    std::string GetCloudMasterEnv() override;
    void ReportRawMasterEnv(const std::string& raw) override;
    std::string GetProductAnalyticsMasterEnv(const std::string& fallback) override;
    void ReportABTestMasterEnv(const std::string& env) override;
    void ReportFirstAppVersion(const std::string& version) override;
};
