/*
 * Keeps one process-wide content root, which starts as the content folder under
 * QUORVEL_SOURCE_DIR, and joins relative paths onto it.
 */
#include "framework/ContentDirectory.h"

namespace Quorvel {

namespace {
std::string& RootSlot() {
    static std::string root = std::string(QUORVEL_SOURCE_DIR) + "/content";
    return root;
}
}  // namespace

const std::string& ContentDirectory::Root() {
    return RootSlot();
}

void ContentDirectory::SetRoot(std::string root) {
    RootSlot() = std::move(root);
}

std::string ContentDirectory::PathOf(std::string_view relative) {
    std::string path = RootSlot();
    // Roots "a" and "a/" both give "a/b"; an empty root leaves the path relative.
    if (!path.empty() && path.back() != '/') path += '/';
    path += relative;
    return path;
}

}  // namespace Quorvel
