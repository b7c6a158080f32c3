/*
 * Draws integers from one process-wide generator, seeded from std::random_device on first use.
 */
#include "app/util/KelRandom.h"

std::mt19937& KelRandom::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

int KelRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes its upper bound, hence the -1.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Engine());
}

void KelRandom::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}
