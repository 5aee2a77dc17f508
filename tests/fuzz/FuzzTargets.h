#pragma once
// The readers that take input from outside the program, each as one entry
// that must survive any bytes: no crash, no abort, no hang, no sanitizer
// report. Built as libFuzzer targets (FuzzerMain.cpp) with clang, and as one
// program that replays a corpus and mutates it (ReplayMain.cpp) everywhere.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quorvel::Fuzz {

/// The save file layer: container, cipher and every record of the game.
void SaveReader(const std::uint8_t* data, std::size_t size);
/// settings.json as the settings store loads it.
void SettingsReader(const std::uint8_t* data, std::size_t size);
/// A stage layout as the game and the content check read it.
void ContentReader(const std::uint8_t* data, std::size_t size);
/// A world-time service answer.
void TimeAnswer(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view Name;
    void (*Run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target Targets[] = {
    {"save", &SaveReader}, {"settings", &SettingsReader}, {"content", &ContentReader}, {"time", &TimeAnswer}};

}  // namespace Quorvel::Fuzz
