#include "content/ContentDirectory.h"

#include "platform/host/ContentPaths.h"

namespace Quorvel {

// The engine decides where content lives (--content, QUORVEL_CONTENT_DIR, next
// to the executable, the source tree); this class only gives game code string paths.
const std::string& ContentDirectory::Root() {
    static thread_local std::string root;
    root = Engine::ContentDirectory().string();
    return root;
}

void ContentDirectory::SetRoot(std::string root) {
    Engine::SetContentDirectory(root);
}

std::string ContentDirectory::PathOf(std::string_view relative) {
    return Engine::ContentPath(relative).string();
}

}  // namespace Quorvel
