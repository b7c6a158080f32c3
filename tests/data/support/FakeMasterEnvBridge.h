#pragma once

#include <string>
#include <vector>

#include "data/service/MasterEnvBridge.h"

namespace DataTest {

// Remote configuration as the analytics and cloud services would answer it, with a log of the reports.
class FakeMasterEnvBridge : public IMasterEnvBridge {
public:
    std::string Cloud = "prd";
    std::string ProductAnalytics = "prd";
    std::vector<std::string> Reports;

    std::string GetCloudMasterEnv() override { return Cloud; }
    void ReportRawMasterEnv(const std::string& raw) override { Reports.push_back("raw:" + raw); }
    std::string GetProductAnalyticsMasterEnv(const std::string&) override { return ProductAnalytics; }
    void ReportABTestMasterEnv(const std::string& env) override { Reports.push_back("ab:" + env); }
    void ReportFirstAppVersion(const std::string& v) override { Reports.push_back("app:" + v); }
};

} // namespace DataTest
