/*
 * Reports a command as unavailable on standard error and returns exit code 1.
 */
#include <iostream>

#include "app/Commands.h"

namespace Quorvel::App {

int NotYetAvailable(const std::string& command) {
    std::cerr << command << ": not yet available\n";
    return 1;
}

}  // namespace Quorvel::App
