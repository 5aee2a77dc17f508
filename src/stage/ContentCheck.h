#pragma once
// Validation of the chapter, stage-layout and balance content: every file is
// read with full checking and every cross-file rule is applied. Each problem
// is written to `err` as one line "file: field: message"; on success `out`
// gets the bodies each layout places, heaviest first, then one summary line
// ("content ok: ...") last.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "content/ContentErrors.h"

namespace Quorvel {

/// What one layout places that has a collider of its own.
struct LayoutBodies {
    std::string Name;
    std::size_t Gimmicks = 0, Cells = 0, Parts = 0;
    std::size_t Total() const { return Gimmicks + Cells + Parts; }
};

struct ContentCheckReport {
    ContentErrors Errors{false};
    /// Every layout's bodies, heaviest first (ties by name).
    std::vector<LayoutBodies> Bodies;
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
