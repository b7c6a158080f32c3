/*
 * Holds string constants only, with no logic: one key and the values it can be compared with.
 * Being inline statics, they exist once in the program however many sources include the header.
 */
#pragma once

#include <string>

// Names of the master-data environments and the remote-configuration key that picks one.
struct GlobalMasterEnv {
    // The key to look up, not an environment itself.
    static inline const std::string Key = "masterEnv";
    // The values are short lower-case codes, unlike the member names; comparing std::string is
    // case-sensitive, so "Dev" would not match.
    static inline const std::string Dev = "dev";
    static inline const std::string Stg = "stg";
    static inline const std::string Prd = "prd";
    // A/B-test variants.
    static inline const std::string TestA = "testA";
    // From here to TestZ the value is the member name with a small first letter: TestB holds
    // "testB". Keep that pattern when changing an entry, as the text is what gets compared.
    static inline const std::string TestB = "testB";
    static inline const std::string TestC = "testC";
    static inline const std::string TestD = "testD";
    static inline const std::string TestE = "testE";
    static inline const std::string TestF = "testF";
    static inline const std::string TestG = "testG";
    static inline const std::string TestH = "testH";
    static inline const std::string TestI = "testI";
    static inline const std::string TestJ = "testJ";
    static inline const std::string TestK = "testK";
    static inline const std::string TestL = "testL";
    static inline const std::string TestM = "testM";
    static inline const std::string TestN = "testN";
    static inline const std::string TestO = "testO";
    static inline const std::string TestP = "testP";
    static inline const std::string TestQ = "testQ";
    static inline const std::string TestR = "testR";
    static inline const std::string TestS = "testS";
    static inline const std::string TestT = "testT";
    static inline const std::string TestU = "testU";
    static inline const std::string TestV = "testV";
    static inline const std::string TestW = "testW";
    static inline const std::string TestX = "testX";
    static inline const std::string TestY = "testY";
    static inline const std::string TestZ = "testZ";
    // The control group of an A/B test.
    static inline const std::string Ctrl = "Ctrl";
};
