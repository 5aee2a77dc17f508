/*
 * Runs a graph of messages, views and popups read from JSON. Loading replaces the graph as a
 * whole, while registered objects, their states and the named bindings live in separate maps and
 * outlast a reload. SendMessage looks a message up and starts hides, then shows, then calls
 * bindings. Show and Hide only set a phase; Advance moves the progress of each running transition,
 * writes alpha and position, and ends it. Bindings are foreign code that may call back into the
 * flow, so lists and states in use are copied or kept alive before one runs.
 */
#include "platform/ui/UIFlow.h"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/host/ContentPaths.h"
#include "platform/storage/BoundedJson.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

// Usual cycle: Hidden, Showing, Shown, Hiding, Hidden. Show may turn Hiding back into Showing and
// Hide may do the reverse, both keeping the current progress.
struct UIFlow::ViewState {
    enum class Phase { Hidden, Showing, Shown, Hiding };
    // Get() yields null once the object is destroyed; each user of the state checks this before
    // touching the object.
    Ref<GameObject> object;
    Phase phase = Phase::Hidden;
    float progress = 0.0f;  // 0 hidden .. 1 fully shown
    // Resting position, taken once in Register. Slides are offsets from it, so a sliding view
    // returns here whatever its position was in between.
    Vec2 basePosition{};
};

namespace {
using Json = nlohmann::json;

// Reads one JSON value with errors that name the source and the field's path.
class Reader {
public:
    // Keeps a view of the source name without copying it, so the caller's string must outlive the
    // reader.
    explicit Reader(std::string_view source) : source(source) {}
    // Set by the first failure and not reset: one bad field rejects the whole graph, though
    // reading goes on so that a single load reports further errors too.
    bool failed = false;

    void Fail(const std::string& path, std::string_view what) {
        Log::Error("UI", "{}: {} {}", source, path, what);
        failed = true;
    }
    // A missing key is an empty list and no error. A wrong item is reported with its index, such
    // as "messages.Open.show[1]", and skipped so the remaining items are still checked.
    std::vector<std::string> Strings(const Json& parent, const char* key, const std::string& path) {
        std::vector<std::string> out;
        auto it = parent.find(key);
        if (it == parent.end()) return out;
        if (!it->is_array()) {
            Fail(path + "." + key, "must be an array of names");
            return out;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& v = (*it)[i];
            if (!v.is_string()) {
                Fail(path + "." + key + "[" + std::to_string(i) + "]", "must be a string");
                continue;
            }
            out.push_back(v.get<std::string>());
        }
        return out;
    }
    // A missing key gives the fallback, which callers set to the rule's own default. Zero is
    // accepted and makes the transition instant.
    float Seconds(const Json& parent, const char* key, const std::string& path, float fallback) {
        auto it = parent.find(key);
        if (it == parent.end()) return fallback;
        // The type test must come first: get<double>() throws on a value that is not a number.
        if (!it->is_number() || it->get<double>() < 0.0) {
            Fail(path + "." + key, "must be a number of seconds, 0 or more");
            return fallback;
        }
        return it->get<float>();
    }

private:
    std::string_view source;
};
}  // namespace

// Requires a current Runtime with a UI system. Where there may be none, Send is the call that
// copes with it.
UIFlow& UIFlow::Current() {
    UISystem* ui = UISystem::Of(Runtime::Current());
    assert(ui && "UIFlow::Current: the current Runtime has no UISystem");
    return ui->Flow();
}

void UIFlow::Send(std::string_view message) {
    Runtime* rt = Runtime::CurrentOrNull();
    UISystem* ui = rt ? UISystem::Of(*rt) : nullptr;
    if (!ui) {
        Log::Error("UI", "UI flow: message \"{}\" sent while no UI system runs; ignored", message);
        return;
    }
    ui->Flow().SendMessage(message);
}

void UIFlow::Clear() {
    messages.clear();
    viewRules.clear();
    popupRules.clear();
}

// A file that cannot be read also empties the graph, so after any failed load no rules of the
// earlier one remain. The path doubles as the source name in error messages.
bool UIFlow::Load(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = BoundedFile::ReadText(path, BoundedFile::ContentBytes, &error);
    if (!text) {
        Log::Error("UI", "cannot read the UI flow file: {}", error);
        Clear();
        return false;
    }
    return LoadFromText(*text, path);
}

bool UIFlow::LoadContent() {
    return Load(ContentPath("ui/flow.json").string());
}

// Clears the old graph first, reads into local maps and moves them into the members only if no
// field failed. A false result therefore means an empty graph, not a half-filled one.
bool UIFlow::LoadFromText(std::string_view text, std::string_view source) {
    Clear();
    std::string error;
    std::optional<Json> parsed = BoundedJson::Parse<Json>(text, &error);
    if (!parsed) {
        Log::Error("UI", "{}: not valid JSON ({})", source, error);
        return false;
    }
    const Json doc = std::move(*parsed);
    Reader r(source);
    if (!doc.is_object()) {
        r.Fail("(top level)", "must be an object with \"messages\", \"views\" and \"popups\"");
        return false;
    }
    // An unknown section only warns and does not make the load fail.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "messages" && it.key() != "views" && it.key() != "popups") {
            Log::Warning("UI", "{}: unknown top-level field \"{}\" ignored", source, it.key());
        }
    }
    decltype(messages) newMessages;
    if (auto it = doc.find("messages"); it != doc.end()) {
        if (!it->is_object()) {
            r.Fail("messages", "must be an object of message names");
        } else {
            for (auto m = it->begin(); m != it->end(); ++m) {
                const std::string path = "messages." + m.key();
                if (!m->is_object()) {
                    r.Fail(path, "must be an object with \"show\", \"hide\" and \"call\" lists");
                    continue;
                }
                newMessages[m.key()] = {r.Strings(*m, "show", path), r.Strings(*m, "hide", path),
                                        r.Strings(*m, "call", path)};
            }
        }
    }
    // Views and popups share one rule format, so one reader serves both sections. A missing
    // section leaves its map empty.
    auto readRules = [&](const char* section, decltype(viewRules)& out) {
        auto it = doc.find(section);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            r.Fail(section, "must be an object of names");
            return;
        }
        for (auto v = it->begin(); v != it->end(); ++v) {
            const std::string path = std::string(section) + "." + v.key();
            if (!v->is_object()) {
                r.Fail(path, "must be an object");
                continue;
            }
            // Starts from the defaults in ViewRule; fields absent from the JSON keep them.
            ViewRule rule;
            rule.onShow = r.Strings(*v, "onShow", path);
            rule.onShowFinished = r.Strings(*v, "onShowFinished", path);
            rule.showSeconds = r.Seconds(*v, "showSeconds", path, rule.showSeconds);
            rule.hideSeconds = r.Seconds(*v, "hideSeconds", path, rule.hideSeconds);
            if (auto t = v->find("transition"); t != v->end()) {
                const std::string name = t->is_string() ? t->get<std::string>() : "";
                if (name == "fade") {
                    rule.transition = Transition::Fade;
                } else if (name == "slide") {
                    rule.transition = Transition::Slide;
                } else if (name == "none") {
                    rule.transition = Transition::None;
                } else {
                    r.Fail(path + ".transition", "must be \"fade\", \"slide\" or \"none\"");
                }
            }
            // Read for every transition, but the offset only takes effect when the transition is a
            // slide.
            if (auto s = v->find("slideFrom"); s != v->end()) {
                if (s->is_array() && s->size() == 2 && (*s)[0].is_number() && (*s)[1].is_number()) {
                    rule.slideX = (*s)[0].get<float>();
                    rule.slideY = (*s)[1].get<float>();
                } else {
                    r.Fail(path + ".slideFrom", "must be [x, y] in canvas units");
                }
            }
            out[v.key()] = std::move(rule);
        }
    };
    decltype(viewRules) newViews, newPopups;
    readRules("views", newViews);
    readRules("popups", newPopups);
    if (r.failed) return false;
    // Runs after both sections are read, since a message may name entries of either. An unlisted
    // name only warns: it may still be registered, and RuleFor then gives it the default rule.
    for (const auto& [name, rule] : newMessages) {
        for (const auto* list : {&rule.show, &rule.hide}) {
            for (const std::string& view : *list) {
                if (!newViews.count(view) && !newPopups.count(view)) {
                    Log::Warning("UI", "{}: messages.{} names \"{}\", which is neither under \"views\" nor \"popups\"",
                                 source, name, view);
                }
            }
        }
    }
    messages = std::move(newMessages);
    viewRules = std::move(newViews);
    popupRules = std::move(newPopups);
    return true;
}

// Returns a reference, either to the shared defaults or into the graph's map. The latter dies when
// the graph is cleared or reloaded, so copy what is needed before running a binding.
const UIFlow::ViewRule& UIFlow::RuleFor(std::string_view name, bool popup) const {
    static const ViewRule defaults;
    const auto& rules = popup ? popupRules : viewRules;
    auto it = rules.find(name);
    return it == rules.end() ? defaults : it->second;
}

// Registering a name again replaces its state, and the new object starts hidden. A CanvasGroup is
// added when the object has none, because ApplyVisuals fades through it.
void UIFlow::Register(std::string name, GameObject& object, bool popup) {
    auto state = std::make_shared<ViewState>();
    state->object = Ref<GameObject>(object);
    if (RectTransform* rt = object.GetComponent<RectTransform>()) state->basePosition = rt->AnchoredPosition;
    if (!object.GetComponent<CanvasGroup>()) object.AddComponent<CanvasGroup>();
    object.SetActive(false);
    (popup ? popups : views)[std::move(name)] = std::move(state);
}

void UIFlow::RegisterView(std::string name, GameObject& view) {
    Register(std::move(name), view, false);
}
void UIFlow::RegisterPopup(std::string name, GameObject& popup) {
    Register(std::move(name), popup, true);
}

namespace {
// Alpha follows progress linearly, while the slide offset is eased. With a slide of (0, -200),
// progress 0 puts the object 200 units below base, 0.5 puts it 100 below, and 1 exactly at base.
// Without a slide the position is left alone.
void ApplyVisuals(GameObject& go, float progress, const Vec2& base, float slideX, float slideY, bool slide) {
    if (CanvasGroup* g = go.GetComponent<CanvasGroup>()) g->Alpha = progress;
    if (slide) {
        if (RectTransform* rt = go.GetComponent<RectTransform>()) {
            const float k = 1.0f - Mathf::SmoothStep(0.0f, 1.0f, progress);
            rt->AnchoredPosition = base + Vec2{slideX, slideY} * k;
        }
    }
}
}  // namespace

// An unregistered name is logged and the rest still run. The list must not belong to the live
// graph, because a binding may reload it during the loop; callers pass copies.
void UIFlow::CallBindings(const std::vector<std::string>& names, std::string_view owner, std::string_view hook) {
    for (const std::string& name : names) {
        auto it = bindings.find(name);
        if (it == bindings.end()) {
            Log::Error("UI", "UI flow: {} of \"{}\" names binding \"{}\", which nobody registered", hook, owner, name);
            continue;
        }
        // Calls a copy, since Bind or Unbind from inside the callback would otherwise destroy the
        // function being executed.
        std::function<void()> fn = it->second;  // the binding may be replaced while it runs
        fn();
    }
}

void UIFlow::Show(const std::string& name, ViewState& state, bool popup) {
    GameObject* go = state.object.Get();
    if (!go) {
        Log::Error("UI", "UI flow: the object of \"{}\" has been destroyed", name);
        return;
    }
    // A repeated show is ignored, so onShow does not run again and a popup keeps its place among
    // its siblings.
    if (state.phase == ViewState::Phase::Shown || state.phase == ViewState::Phase::Showing) return;
    const ViewRule& rule = RuleFor(name, popup);
    // A view caught while hiding keeps its progress and turns back from there: at 0.6 with
    // showSeconds 0.25 it needs 0.4 x 0.25 = 0.1 s more.
    if (state.phase == ViewState::Phase::Hidden) state.progress = 0.0f;
    state.phase = ViewState::Phase::Showing;
    // An instant show looks complete at once, but the phase stays Showing until the next Advance,
    // which sets Shown and calls onShowFinished.
    if (rule.transition == Transition::None || rule.showSeconds <= 0.0f) state.progress = 1.0f;
    go->SetActive(true);
    if (popup) go->GetTransform().SetAsLastSibling();
    ApplyVisuals(*go, state.progress, state.basePosition, rule.slideX, rule.slideY,
                 rule.transition == Transition::Slide);
    const std::vector<std::string> onShow = rule.onShow;  // bindings may reload the graph
    CallBindings(onShow, name, "onShow");
}

// Only marks the phase; the object stays active until Advance brings progress to 0, even for an
// instant transition. Does nothing if the object is destroyed or already hidden or hiding.
void UIFlow::Hide(ViewState& state, bool) {
    GameObject* go = state.object.Get();
    if (!go || state.phase == ViewState::Phase::Hidden || state.phase == ViewState::Phase::Hiding) return;
    state.phase = ViewState::Phase::Hiding;
}

void UIFlow::ShowView(std::string_view name) {
    auto it = views.find(name);
    if (it == views.end()) {
        Log::Error("UI", "UI flow: no view registered as \"{}\"", name);
        return;
    }
    // Shares ownership during the call: an onShow binding may register this name again, which
    // drops the map's pointer while Show still uses the state.
    const std::shared_ptr<ViewState> state = it->second;
    Show(it->first, *state, false);
}

void UIFlow::HideView(std::string_view name) {
    auto it = views.find(name);
    if (it == views.end()) {
        Log::Error("UI", "UI flow: no view registered as \"{}\"", name);
        return;
    }
    // No shared copy is needed here, because Hide runs no bindings.
    Hide(*it->second, false);
}

void UIFlow::SendMessage(std::string_view message) {
    // Recorded before the lookup, so unknown messages appear in the history too.
    history.emplace_back(message);
    auto it = messages.find(message);
    if (it == messages.end()) {
        Log::Error("UI", "UI flow: unknown message \"{}\"", message);
        return;
    }
    const MessageRule rule = it->second;  // a binding may reload the graph while we walk it
    // A name in a message is a view, or else a popup.
    for (const std::string& name : rule.hide) {
        if (views.count(name) || !popups.count(name)) {
            HideView(name);
        } else {
            HidePopup(name);
        }
    }
    for (const std::string& name : rule.show) {
        // What is registered decides here, not the graph's sections. A view wins over a popup of
        // the same name, and a name registered as neither goes to ShowView, which logs the error.
        if (views.count(name) || !popups.count(name)) {
            ShowView(name);
        } else {
            ShowPopup(name);
        }
    }
    // Runs once the transitions have been started, without waiting for them to finish.
    CallBindings(rule.call, message, "call");
}

void UIFlow::ShowPopup(std::string_view name) {
    auto it = popups.find(name);
    if (it == popups.end()) {
        Log::Error("UI", "UI flow: unknown popup \"{}\"", name);
        return;
    }
    const std::shared_ptr<ViewState> state = it->second;
    Show(it->first, *state, true);
}

void UIFlow::HidePopup(std::string_view name) {
    auto it = popups.find(name);
    if (it == popups.end()) {
        Log::Error("UI", "UI flow: unknown popup \"{}\"", name);
        return;
    }
    Hide(*it->second, true);
}

std::vector<std::string> UIFlow::NamedBindings() const {
    // The set both sorts the names and drops repeats, as several rules may call one binding.
    std::set<std::string> names;
    for (const auto& [message, rule] : messages) names.insert(rule.call.begin(), rule.call.end());
    for (const auto* rules : {&viewRules, &popupRules}) {
        for (const auto& [view, rule] : *rules) {
            names.insert(rule.onShow.begin(), rule.onShow.end());
            names.insert(rule.onShowFinished.begin(), rule.onShowFinished.end());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> UIFlow::NamedViews() const {
    std::set<std::string> names;
    for (const auto& [view, rule] : viewRules) names.insert(view);
    for (const auto& [message, rule] : messages) {
        for (const auto* list : {&rule.show, &rule.hide}) {
            for (const std::string& name : *list) {
                // Decided by the graph's popup section, so a name found only in messages counts as
                // a view even if its object is registered as a popup.
                if (!popupRules.count(name)) names.insert(name);
            }
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> UIFlow::NamedPopups() const {
    std::vector<std::string> names;
    for (const auto& [popup, rule] : popupRules) names.push_back(popup);
    return names;
}

// True from the start of the show, and false as soon as hiding begins, although the object is
// still visible then. Unknown names and destroyed objects give false.
bool UIFlow::IsPopupShown(std::string_view name) const {
    auto it = popups.find(name);
    return it != popups.end() && it->second->object &&
           (it->second->phase == ViewState::Phase::Showing || it->second->phase == ViewState::Phase::Shown);
}

bool UIFlow::IsViewShown(std::string_view name) const {
    auto it = views.find(name);
    return it != views.end() && it->second->object &&
           (it->second->phase == ViewState::Phase::Showing || it->second->phase == ViewState::Phase::Shown);
}

// Views are searched first; if a view has the name, a popup of the same name is not looked at.
bool UIFlow::IsTransitioning(std::string_view name) const {
    for (const auto* map : {&views, &popups}) {
        if (auto it = map->find(name); it != map->end()) {
            const auto phase = it->second->phase;
            return phase == ViewState::Phase::Showing || phase == ViewState::Phase::Hiding;
        }
    }
    return false;
}

bool UIFlow::AnyTransitioning() const {
    for (const auto* map : {&views, &popups}) {
        for (const auto& [name, state] : *map) {
            if (state->phase == ViewState::Phase::Showing || state->phase == ViewState::Phase::Hiding) return true;
        }
    }
    return false;
}

// With dt 0.1 and showSeconds 0.25, progress grows by 0.4 per call: 0.4, 0.8, then 1.2 cut to 1,
// and the view is Shown.
void UIFlow::Advance(float dt) {
    struct Finished {
        std::string name;
        std::vector<std::string> bindings;
    };
    // Finished shows are collected as copies and their bindings run after the loops, because a
    // binding may register views or reload the graph and so upset the maps and rules being walked.
    std::vector<Finished> finished;
    for (bool popup : {false, true}) {
        for (auto& [name, state] : popup ? popups : views) {
            GameObject* go = state->object.Get();
            if (!go) {
                // Ends the transition of a destroyed object; otherwise AnyTransitioning would stay
                // true.
                state->phase = ViewState::Phase::Hidden;
                continue;
            }
            const ViewRule& rule = RuleFor(name, popup);
            const bool instant = rule.transition == Transition::None;
            if (state->phase == ViewState::Phase::Showing) {
                // The test for zero seconds also keeps the division from running with a zero
                // divisor.
                state->progress = instant || rule.showSeconds <= 0.0f ? 1.0f : state->progress + dt / rule.showSeconds;
                if (state->progress >= 1.0f) {
                    state->progress = 1.0f;
                    state->phase = ViewState::Phase::Shown;
                    finished.push_back({name, rule.onShowFinished});
                }
            } else if (state->phase == ViewState::Phase::Hiding) {
                state->progress = instant || rule.hideSeconds <= 0.0f ? 0.0f : state->progress - dt / rule.hideSeconds;
                if (state->progress <= 0.0f) {
                    state->progress = 0.0f;
                    state->phase = ViewState::Phase::Hidden;
                }
            } else {
                // Hidden and Shown views are left untouched, so other code may move or fade them
                // between transitions.
                continue;
            }
            ApplyVisuals(*go, state->progress, state->basePosition, rule.slideX, rule.slideY,
                         rule.transition == Transition::Slide);
            // Comes after ApplyVisuals, so the object is switched off with alpha 0. Hiding has no
            // finishing hook.
            if (state->phase == ViewState::Phase::Hidden) go->SetActive(false);
        }
    }
    for (const Finished& f : finished) CallBindings(f.bindings, f.name, "onShowFinished");
}

void UIFlow::Bind(std::string name, std::function<void()> callback) {
    bindings[std::move(name)] = std::move(callback);
}

void UIFlow::Unbind(std::string_view name) {
    // An unknown name is ignored. A callback may unbind itself while running, as CallBindings
    // executes a copy.
    if (auto it = bindings.find(name); it != bindings.end()) bindings.erase(it);
}

}  // namespace Quorvel::Engine
