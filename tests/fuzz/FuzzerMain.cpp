// A libFuzzer entry for one target, chosen at build time with QUORVEL_FUZZ_TARGET (its index in Targets).
#include "FuzzTargets.h"

#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Quorvel::Engine::Log::SetConsoleLevel(Quorvel::Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    Quorvel::Fuzz::Targets[QUORVEL_FUZZ_TARGET].Run(data, size);
    return 0;
}
