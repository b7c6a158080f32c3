#pragma once

#include <ostream>
#include <string>
#include <vector>

// Synthesises the game's sound effects (our own tones) as 16-bit mono WAV files under <assets>/SE. `args` are
// the arguments after the program's name; returns the exit code (0 done or help shown, 1 failed, 2 usage).
int RunSounds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
