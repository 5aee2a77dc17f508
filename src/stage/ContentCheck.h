#pragma once
// Validation of the chapter, stage-layout and balance content: every file is
// read with full checking and every cross-file rule is applied. Each problem
// is written to `err` as one line "file: field: message"; on success one
// summary line goes to `out`.

#include <filesystem>
#include <ostream>

namespace Quorvel {

/// 0 when the content under `contentDir` is sound, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace Quorvel
