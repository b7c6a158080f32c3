/*
 * Builds each sound effect from a short list of notes and saves it as a WAV file. RunSounds checks
 * its arguments, makes the folder, then passes each table entry through Render, which mixes the
 * notes into samples, and WriteWav, which adds the header. The first file that fails ends the run,
 * and files written before it stay.
 */
#include "tools/sounds/SoundTool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// One tone: frequency glide from f0 to f1 over `seconds`, with a quick attack and an exponential decay.
struct Note {
    // Frequencies are in hertz; Start is in seconds from the beginning of the effect, so notes may
    // overlap.
    double F0, F1, Seconds, Start;
};

// `length` fixes the sample count (0.6 s gives 13230), and any part of a note beyond it is cut
// off.
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double length) {
    std::vector<double> mix(static_cast<size_t>(length * Rate), 0.0);
    for (const auto& n : notes) {
        double phase = 0.0;
        const auto first = static_cast<size_t>(n.Start * Rate);
        const auto count = static_cast<size_t>(n.Seconds * Rate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double f = n.F0 + (n.F1 - n.F0) * (t / n.Seconds);
            // Phase is summed step by step because the frequency changes during a glide; this
            // keeps the wave continuous.
            phase += 2.0 * Pi * f / Rate;
            // The 4 ms rise from zero avoids a click at the start; the decay falls to exp(-4),
            // about 0.018, by the note's end.
            const double envelope = std::min(1.0, t / 0.004) * std::exp(-4.0 * t / n.Seconds);
            mix[first + i] += 0.4 * envelope * std::sin(phase);
        }
    }
    std::vector<std::int16_t> out(mix.size());
    // Notes peak at 0.4 each, so two overlapping ones reach at most 0.8; three could pass 1.0, and
    // the clamp keeps them within 16 bits.
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0, 1.0) * 32000.0);
    return out;
}

// Copies the bytes as they lie in memory, which matches WAV's little-endian fields on a
// little-endian machine.
void Put32(std::ofstream& f, std::uint32_t v) {
    f.write(reinterpret_cast<const char*>(&v), 4);
}
void Put16(std::ofstream& f, std::uint16_t v) {
    f.write(reinterpret_cast<const char*>(&v), 2);
}

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    std::ofstream f(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    Put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1); // PCM
    Put16(f, 1); // mono
    Put32(f, Rate);
    Put32(f, Rate * 2);
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return static_cast<bool>(f);
}

struct Effect {
    const char* Name;
    std::vector<Note> Notes;
    double Length;
};

// Takes the stream because help goes to normal output and mistakes to the error output; the help
// path ignores the 2 and returns 0.
int Usage(std::ostream& out) {
    out << "usage: sounds <assets folder>\n"
           "  writes the game's sound effects as WAV files into <assets folder>/SE\n";
    return 2;
}

} // namespace

int RunSounds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(out);
        return 0;
    }
    // Anything else that looks like an option is a mistake, not a folder to fill.
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return Usage(err);
    const std::filesystem::path se = std::filesystem::path(args[0]) / "SE";
    std::error_code ec;
    std::filesystem::create_directories(se, ec);
    if (ec) {
        err << "sounds: cannot make " << se.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const std::vector<Effect> effects = {
        {"se_btn_click", {{1400, 900, 0.05, 0}}, 0.06},
        {"common_button", {{900, 1200, 0.07, 0}}, 0.08},
        {"ingame_clear", {{523, 523, 0.15, 0}, {659, 659, 0.15, 0.12}, {784, 784, 0.3, 0.24}}, 0.6},
        {"hybrid_ingame_fail", {{440, 330, 0.25, 0}, {330, 220, 0.35, 0.2}}, 0.6},
        {"hybrid_ingame_next_stage", {{660, 990, 0.2, 0}}, 0.22},
        {"hybrid_ingame_go_home", {{990, 660, 0.2, 0}}, 0.22},
        {"coin_get", {{1320, 1320, 0.08, 0}, {1760, 1760, 0.15, 0.06}}, 0.22},
        {"coin_inhole", {{1760, 2200, 0.1, 0}}, 0.12},
        {"item_get", {{700, 1400, 0.18, 0}}, 0.2},
        {"item_inhole", {{1400, 1800, 0.1, 0}}, 0.12},
    };
    for (const auto& e : effects) {
        if (!WriteWav(se / (std::string(e.Name) + ".wav"), Render(e.Notes, e.Length))) {
            err << "sounds: could not write " << (se / (std::string(e.Name) + ".wav")).string() << "\n";
            return 1;
        }
    }
    return 0;
}
