#pragma once
// Validation of the chapter, stage-layout and balance content: every file is
// read with full checking and every cross-file rule is applied. Each problem
// is written to `err` as one line "file: field: message"; on success one
// summary line goes to `out`.

#include <cstddef>
#include <filesystem>
#include <ostream>

#include "content/ContentErrors.h"

namespace Quorvel {

struct ContentCheckReport {
    ContentErrors Errors{false};
    std::size_t Chapters = 0;
    std::size_t Blocks = 0;
    std::size_t Layouts = 0;
    std::size_t Enemies = 0;
    std::size_t Gimmicks = 0;
};

/// Every problem of the content under `contentDir` (nothing is logged), and what it holds.
ContentCheckReport CheckContent(const std::filesystem::path& contentDir);

/// 0 when the content under `contentDir` is sound, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace Quorvel
