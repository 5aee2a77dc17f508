#pragma once
// Runs the quorvel executable (QUORVEL_EXECUTABLE) with arguments and gives
// its exit status and everything it wrote (standard output and error).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace Quorvel::Testing {

struct CommandRun {
    int Status = -1;
    std::string Output;
};

inline CommandRun RunQuorvel(const std::string& arguments) {
    CommandRun run;
    const std::string command = std::string(QUORVEL_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.Output += buffer.data();
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace Quorvel::Testing
