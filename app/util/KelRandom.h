#pragma once

#include <cstdint>
#include <random>

// The app's integer random source (one generator for the process; tests seed it).
struct KelRandom {
    static std::mt19937& Engine();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(std::uint32_t seed);
};
