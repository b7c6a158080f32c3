// sounds <assets folder>: writes the game's sound effects as WAV files under <assets folder>/SE.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sounds/SoundTool.h"

int main(int argc, char** argv) {
    return RunSounds(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
