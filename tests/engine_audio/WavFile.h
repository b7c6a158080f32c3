/*
 * Builds a WAV file in memory, header first and samples after, and writes it out in one go. The
 * samples are a sine at half amplitude, the same on every channel; zero frames give a header with
 * no sound data.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes small PCM or float WAV files for tests, so no sound binaries live in the repository.
struct WavFormat {
    int Channels = 1;
    int Rate = 44100;
    int Bits = 16;      // 8, 16 or 32
    bool Float = false; // with 32 bits
};

inline void WriteWav(const std::filesystem::path& file, const WavFormat& f, int frames) {
    std::filesystem::create_directories(file.parent_path());
    const int bytesPerSample = f.Bits / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * f.Channels * bytesPerSample);
    std::vector<char> out;
    // Appends the low n bytes of v, lowest first, as WAV needs: put(44100, 4) gives 44 AC 00 00 in
    // hex.
    auto put = [&out](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto tag = [&out](const char* s) { out.insert(out.end(), s, s + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(f.Float ? 3 : 1, 2);
    put(static_cast<std::uint32_t>(f.Channels), 2);
    put(static_cast<std::uint32_t>(f.Rate), 4);
    put(static_cast<std::uint32_t>(f.Rate * f.Channels * bytesPerSample), 4);
    put(static_cast<std::uint32_t>(f.Channels * bytesPerSample), 2);
    put(static_cast<std::uint32_t>(f.Bits), 2);
    tag("data");
    put(dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        const double s = 0.5 * std::sin(i * 0.05);
        for (int c = 0; c < f.Channels; ++c) {
            if (f.Float) {
                float v = static_cast<float>(s);
                std::uint32_t bits;
                std::memcpy(&bits, &v, 4);
                put(bits, 4);
            } else if (f.Bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so this sine stays within 64 to 191.
                put(static_cast<std::uint32_t>(128 + s * 127), 1);
            } else {
                // Going through a signed integer keeps the two's complement bits of negative
                // samples; converting a negative double straight to unsigned is undefined.
                put(static_cast<std::uint32_t>(static_cast<std::int32_t>(s * 32767)), f.Bits / 8);
            }
        }
    }
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}
