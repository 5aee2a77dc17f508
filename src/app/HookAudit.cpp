/*
 * Compares what the game names with what is actually registered. FindMissingWiring gathers the
 * gaps as text, and AuditWiring logs them and turns an empty list into permission to start.
 */
#include "app/HookAudit.h"

#include "platform/core/Log.h"
#include "platform/ui/UIFlow.h"
#include "state/GameState.h"

namespace Quorvel::App {

std::vector<std::string> FindMissingWiring(const Engine::UIFlow& flow) {
    std::vector<std::string> missing;
    // Without a current game state the seams are skipped, so an empty result then speaks for the
    // flow alone.
    if (const GameState* state = GameState::CurrentOrNull()) {
        for (const std::string& name : state->Seams.Missing()) missing.push_back("seam " + name);
    }
    // The flow lists names its graph refers to; a name counts as missing when nothing has been
    // registered under it. Views and popups follow the same pattern.
    for (const std::string& name : flow.NamedBindings()) {
        if (!flow.HasBinding(name)) missing.push_back("binding " + name);
    }
    for (const std::string& name : flow.NamedViews()) {
        if (!flow.HasView(name)) missing.push_back("view " + name);
    }
    for (const std::string& name : flow.NamedPopups()) {
        if (!flow.HasPopup(name)) missing.push_back("popup " + name);
    }
    return missing;
}

bool AuditWiring(const Engine::UIFlow& flow) {
    const std::vector<std::string> missing = FindMissingWiring(flow);
    for (const std::string& line : missing) {
        Engine::Log::Error("Boot", "not wired: {} (nothing installs it, so the game would run without it)", line);
    }
    if (!missing.empty())
        Engine::Log::Error("Boot", "{} piece(s) of the game are not wired; the game does not start", missing.size());
    return missing.empty();
}

}  // namespace Quorvel::App
