#pragma once

#include <string>

namespace Shared::API {

// Addresses of the master-data host. The root is a setting (AppSettings::MasterHostRoot); the rest is fixed.
struct URL {
    static std::string CLOUD_FRONT_URL();
    static constexpr const char* PROJECT_NAME = "trevan/";
    static std::string CLOUD_FRONT_ROOT() { return CLOUD_FRONT_URL() + PROJECT_NAME; }
    static constexpr const char* OS = "and";
    // {0} environment, {1} file name ("version", or "game" for the test environments).
    static std::string VERSION_MASTER_URL() {
        return CLOUD_FRONT_ROOT() + "master/{0}/{1}.json.encrypted.zip";
    }
    // {0} environment, {1} released app version, {2} "game".
    static std::string GAME_MASTER_URL() {
        return CLOUD_FRONT_ROOT() + "master/{0}/{1}_" + OS + "_{2}.json.encrypted.zip";
    }
    static std::string AB_TEST_URL() { return CLOUD_FRONT_ROOT() + "master/{0}/{1}.json.encrypted.zip"; }

    // Replaces "{0}", "{1}", "{2}" by the arguments in turn.
    static std::string Format(std::string pattern, const std::string& a0, const std::string& a1,
                              const std::string& a2 = {});
};

} // namespace Shared::API
