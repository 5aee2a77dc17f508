#pragma once
// Where the authored content lives. Defaults to the source tree's content/
// folder; the executable may point it elsewhere (an installed copy).

#include <string>
#include <string_view>

namespace Quorvel {

class ContentDirectory {
public:
    ContentDirectory() = delete;

    static const std::string& Root();
    static void SetRoot(std::string root);
    /// Root joined with a relative path such as "library/templates.json".
    static std::string PathOf(std::string_view relative);
};

}  // namespace Quorvel
