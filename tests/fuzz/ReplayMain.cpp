// The fuzz targets without libFuzzer: every file of the given corpus folders
// is run, then mutations of them (bit flips, cut ends, repeated or inserted
// brackets, spliced pieces) for --iterations rounds from --seed. An input
// that kills the process is written to crash-<target>-<n> first, for the
// target's regression folder.
//
//   fuzz_replay [--iterations N] [--seed S] TARGET CORPUS_DIR...

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Marks that the sanitizer interface is available, so that main can register KeepCrashingInput.
#define QUORVEL_HAS_DEATH_CALLBACK 1
#endif
#endif

#include "FuzzTargets.h"

namespace {

// The input being run and its name. They are globals because the death callback takes no
// arguments; runOne fills both before it calls the target.
std::string current;
std::string currentName;

// Called by the sanitizer runtime while the process is going down. It reports on stdout because
// main has sent stderr to /dev/null by then.
void KeepCrashingInput() {
    const std::string file = "crash-" + currentName;
    std::ofstream(file, std::ios::binary) << current;
    std::fprintf(stdout, "the input that failed is kept as %s\n", file.c_str());
}

// Applies one to eight random edits to a copy of a random corpus entry. The corpus must not be
// empty, since its size is a divisor. All choices come from the one generator, so in the same
// build the same seed and corpus order give the same inputs.
std::string Mutate(const std::vector<std::string>& corpus, std::mt19937_64& random) {
    std::string s = corpus[random() % corpus.size()];
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
        // May equal the size, so that an insert can append. Edits that need an existing byte wrap
        // it again: at 4 in a 4-byte string becomes index 0.
        const std::size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 7) {
            case 0:
                if (!s.empty()) s[at % s.size()] ^= static_cast<char>(1u << (random() % 8));
                break;
            case 1:
                s.resize(at);
                break;
            case 2:
                // One to 200 copies of a single JSON punctuation character; a run of opening
                // brackets gives deep nesting.
                s.insert(at, std::string(1 + random() % 200, "[{\"]}:,"[random() % 7]));
                break;
            case 3: {
                const std::string& other = corpus[random() % corpus.size()];
                // The start stays below the other entry's size, which substr requires, and an
                // empty entry is skipped because it would be a zero divisor.
                if (!other.empty()) s.insert(at, other.substr(random() % other.size(), 1 + random() % 64));
                break;
            }
            case 4:
                if (!s.empty()) s.insert(at, s.substr(at % s.size(), 1 + random() % 32));
                break;
            case 5: {
                // Values at the edge of what parsers and number types take: integer limits, a huge
                // double, negative zero, a lone surrogate and a date at the end of year 9999.
                static const char* const words[] = {
                    "-2147483648", "2147483647",          "1e308", "-0", "null", "99", "\"9999-12-31T23:59:59+00:00\"",
                    "\"\\ud800\"", "18446744073709551615"};
                s.insert(at, words[random() % std::size(words)]);
                break;
            }
            default:
                if (!s.empty()) s.erase(at % s.size(), 1 + random() % 16);
                break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = 0;
    unsigned long long seed = 1;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option needs a following word as its value; one that stands last is taken as a plain
        // argument instead.
        if (args[i] == "--iterations" && i + 1 < args.size()) {
            iterations = std::stol(args[++i]);
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            seed = std::stoull(args[++i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.empty()) {
        std::cerr << "usage: fuzz_replay [--iterations N] [--seed S] TARGET CORPUS_DIR...\n";
        return 2;
    }
    const Quorvel::Fuzz::Target* target = nullptr;
    for (const auto& t : Quorvel::Fuzz::Targets) {
        if (t.Name == rest[0]) target = &t;
    }
    if (!target) {
        std::cerr << "fuzz_replay: no target named " << rest[0] << "\n";
        return 2;
    }
    std::vector<std::string> corpus;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty range and adds
        // nothing to the corpus.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(rest[i], ec)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Ensures at least one input, which Mutate relies on.
    if (corpus.empty()) corpus.emplace_back("{}");
#ifdef QUORVEL_HAS_DEATH_CALLBACK
    __sanitizer_set_death_callback(&KeepCrashingInput);
#endif
    // The readers log every refusal; the run's own summary is all that is printed.
    std::fflush(stderr);
    // Done after the usage and target messages above, which still need stderr.
    if (!std::freopen("/dev/null", "w", stderr)) return 2;

    long runs = 0;
    auto runOne = [&](const std::string& input) {
        // The copy is made before the run so that the callback finds the very bytes the target
        // reads. The number counts all runs from 0, corpus files first.
        current = input;
        currentName = std::string(target->Name) + "-" + std::to_string(runs);
        target->Run(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
        ++runs;
    };
    for (const std::string& input : corpus) runOne(input);
    std::mt19937_64 random(seed);
    // Mutations always start from the loaded corpus; their results are not added to it.
    for (long i = 0; i < iterations; ++i) runOne(Mutate(corpus, random));
    std::cout << "fuzz " << target->Name << ": " << runs << " executions (" << corpus.size()
              << " corpus files), 0 crashes\n";
    return 0;
}
