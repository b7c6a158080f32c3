#include <cstdio>

#include "engine/core/Runtime.h"

int main() {
    Engine::Runtime runtime;
    runtime.Tick(1.0f / 60.0f);
    std::puts("ballrope: the game boots in a later build");
    return 0;
}
