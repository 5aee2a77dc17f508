#pragma once
// Where the authored content (fonts, JSON data) lives. In order:
//   1. the directory set with SetContentDirectory (the --content option);
//   2. the QUORVEL_CONTENT_DIR environment variable;
//   3. a "content" directory beside the executable or up to four levels above it
//      (an installed tree, or the build directory inside the source tree);
//   4. the source tree's content/ directory (builds run from anywhere);
//   5. "content" relative to the working directory.

#include <filesystem>
#include <string_view>

namespace Quorvel::Engine {

/// Overrides the search; an empty path restores it.
void SetContentDirectory(const std::filesystem::path& directory);
/// The content root chosen by the rules above (resolved once, then cached until the next Set).
std::filesystem::path ContentDirectory();
/// `relative` under the content root ("fonts/DejaVuSans.ttf").
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace Quorvel::Engine
