#pragma once
// Validation of the chapter, stage-layout and balance content: every file is
// read with full checking and every cross-file rule is applied. Each problem
// is written to `err` as one line "file: field: message"; on success `out`
// gets the bodies each layout places, heaviest first, then one summary line
// ("content ok: ...") last.

#include <filesystem>
#include <ostream>

namespace Quorvel {

/// 0 when the content under `contentDir` is sound, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace Quorvel
