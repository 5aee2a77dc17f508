#pragma once
// The boot check of the game's wiring. Subsystems reach the ones assembled
// after them through hooks (static std::function fields of the *Hooks structs
// and a few managers) and the UI flow graph reaches managers through named
// bindings; a hook nobody assigns silently falls back to its default and a
// binding nobody registers is only logged when it is called, so a game can
// pass its tests and still miss half its rules. The boot audit names every
// hook, binding, view and popup with nothing behind it, and the game refuses
// to start while any is missing.
//
// AuditedHooks is the one list of hooks; a hook added to a struct is added
// here too (when hooks become interfaces, their installation is checked here).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {
class UIFlow;
}

namespace Quorvel::App {

struct AuditedHook {
    /// "Struct::Field", as written in the code.
    std::string_view Name;
    /// True once something has assigned the hook.
    bool (*IsInstalled)();
};

/// Every hook the game's rules call.
std::span<const AuditedHook> AuditedHooks();

/// What is missing now, one line each: "hook PlayFlowHooks::ShowPopup",
/// "binding LobbyManager.Run", "view Lobby", "popup Tuto1Popup". Empty when the game is wired.
std::vector<std::string> FindMissingWiring(const Engine::UIFlow& flow);

/// Logs every missing piece by name; true when nothing is missing.
bool AuditWiring(const Engine::UIFlow& flow);

}  // namespace Quorvel::App
