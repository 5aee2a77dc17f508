#pragma once
// The UI flow graph: string messages switch views, as authored in
// content/ui/flow.json. Each message names the views to show and to hide,
// and may name bindings to "call" once the views are switched (work that
// belongs to the message, not to every show of a view); showing a view
// calls its "onShow" bindings, and when its show transition has finished,
// its "onShowFinished" bindings. Bindings are named callbacks
// that managers register ("LobbyManager.Run"). Popups are shown and hidden
// by name. The flow decides navigation only; game rules stay in managers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

class GameObject;
class Runtime;

class UIFlow {
public:
    /// The flow of the current Runtime's UI system.
    static UIFlow& Current();
    /// Shorthand for Current().SendMessage(message); logged and ignored when no UI system runs.
    static void Send(std::string_view message);

    /// Loads the graph; errors name the file and field and leave the graph empty.
    bool Load(const std::string& path);
    bool LoadFromText(std::string_view jsonText, std::string_view sourceName);
    /// Loads "ui/flow.json" of the content root.
    bool LoadContent();

    /// Unknown messages log an error and change nothing.
    void SendMessage(std::string_view message);

    /// Empties the graph (views, popups and bindings stay registered).
    void Clear();

    /// Registers the object that plays view `name`; it starts hidden.
    void RegisterView(std::string name, GameObject& view);
    /// Registers a popup object; it starts hidden.
    void RegisterPopup(std::string name, GameObject& popup);
    void ShowPopup(std::string_view name);
    void HidePopup(std::string_view name);
    bool IsPopupShown(std::string_view name) const;
    bool IsViewShown(std::string_view name) const;
    /// True while a view or popup is fading in or out.
    bool IsTransitioning(std::string_view name) const;
    /// True while any view or popup is fading in or out.
    bool AnyTransitioning() const;
    /// Shows or hides a view directly, as a message naming it would.
    void ShowView(std::string_view name);
    void HideView(std::string_view name);

    /// Replaces any binding of the same name.
    void Bind(std::string name, std::function<void()> callback);
    void Unbind(std::string_view name);

    // What the graph names, for a boot check that every name has something behind it.
    /// Every binding the graph calls: messages' "call" and views' and popups' "onShow" and
    /// "onShowFinished", sorted, each once.
    std::vector<std::string> NamedBindings() const;
    /// Every view the graph names ("views" and the names in messages that are no popup), sorted.
    std::vector<std::string> NamedViews() const;
    /// Every popup the graph names ("popups"), sorted.
    std::vector<std::string> NamedPopups() const;
    bool HasBinding(std::string_view name) const { return bindings.count(name) > 0; }
    bool HasView(std::string_view name) const { return views.count(name) > 0; }
    bool HasPopup(std::string_view name) const { return popups.count(name) > 0; }

    /// Messages received, oldest first (for tests and the log).
    const std::vector<std::string>& History() const { return history; }

private:
    friend class UISystem;
    // The UI system fills in view/popup state and drives transitions.
    struct ViewState;
    struct MessageRule {
        std::vector<std::string> show;
        std::vector<std::string> hide;
        std::vector<std::string> call;
    };
    enum class Transition { Fade, Slide, None };
    struct ViewRule {
        std::vector<std::string> onShow;
        std::vector<std::string> onShowFinished;
        float showSeconds = 0.25f;
        float hideSeconds = 0.2f;
        Transition transition = Transition::Fade;
        float slideX = 0.0f;  // canvas units the view starts away from its place (slide)
        float slideY = -200.0f;
    };
    const ViewRule& RuleFor(std::string_view name, bool popup) const;
    void Show(const std::string& name, ViewState& state, bool popup);
    void Hide(ViewState& state, bool popup);
    void CallBindings(const std::vector<std::string>& names, std::string_view owner, std::string_view hook);
    /// Moves transitions on by `unscaledDelta` seconds; the UI system calls it every frame.
    void Advance(float unscaledDelta);
    void Register(std::string name, GameObject& object, bool popup);

    std::map<std::string, MessageRule, std::less<>> messages;
    std::map<std::string, ViewRule, std::less<>> viewRules;
    std::map<std::string, ViewRule, std::less<>> popupRules;
    std::map<std::string, std::function<void()>, std::less<>> bindings;
    std::vector<std::string> history;
    std::map<std::string, std::shared_ptr<ViewState>, std::less<>> views;
    std::map<std::string, std::shared_ptr<ViewState>, std::less<>> popups;
};

}  // namespace Quorvel::Engine
