#pragma once
// Shows and hides popups by name. Every popup object is registered here (and
// with the UI flow) when the screens are built. CurrentPopup and
// CurrentUIPopup describe the popup shown last, not a stack: showing another
// replaces them, and HidePopup acts only on the last one.
//
// The manager's component also answers the back key outside a run (on its
// release, as the run controller does): it closes the current popup when that
// one allows it, otherwise leaves the upgrade and shop views for the lobby,
// and on the lobby opens the quit popup.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "ui/PopupParent.h"

namespace Quorvel {

struct PopupManagerState;

class PopupManager : public Engine::Component, public Engine::SingleInstance<PopupManager> {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static PopupManagerState& State();

    /// Registers `popup` under `name` with this manager and the current UI flow; it starts hidden.
    static void Register(const std::string& name, Engine::GameObject& popup);
    static bool IsRegistered(std::string_view name, const Engine::GameObject& popup);
    /// The registered popup object, or null.
    static Engine::GameObject* Find(std::string_view name);

    /// Shows the popup registered under `name`; an unknown name does nothing (logged).
    static void ShowPopup(std::string_view name);
    /// Hides the current popup when it is the one named; otherwise nothing.
    static void HidePopup(std::string_view name);
    /// Called by a popup as it starts showing, however it was opened.
    static void SetCurrent(PopupParent& popup);

    static constexpr std::string_view QuitPopupName = "QuitPopup";
    /// The view on which the back key opens the quit popup.
    static constexpr std::string_view HomeViewName = "Lobby";
    /// While this view is shown the run controller answers the back key.
    static constexpr std::string_view PlayViewName = "Play";
    /// Views the back key leaves for the lobby, with the message their back buttons send.
    static constexpr std::string_view MenuViewNames[] = {"Hyper", "Shop"};
    static constexpr std::string_view BackToLobbyMessage = "BACK_TO_LOBBY";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// What the back key does now (Update calls it when the key is pressed).
    void OnBackKey();

private:
};

}  // namespace Quorvel
