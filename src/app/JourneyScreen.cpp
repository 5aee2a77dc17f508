/*
 * Reads the live UI as a list of labelled controls and looks things up in it by label, for steps
 * that tap and for steps that only look. Gather walks the UI system's tap targets, collects each
 * one's texts and works out why it could not be tapped; Controls, VisibleControls, FindControl and
 * Shows build on it. FindControl wants exactly one control, while Shows is content with the first
 * visible match and also accepts drawn elements that take no taps. Nothing is kept between calls
 * except the runtime and its UI system, so each answer holds for the moment of the call, and
 * without a UI system the lists come back empty.
 */
#include "app/JourneyScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::App {

namespace {

// Messages list at most this many labels, so a crowded screen does not bury the reason.
constexpr std::size_t MaxListed = 40;
// A view fading in counts as visible from half its opacity on: readable, and no longer a flicker.
constexpr float VisibleAlpha = 0.5f;

// True when a live, enabled component on the object itself handles a press, a release or a click.
// A handler of other pointer events alone, such as drags, does not count, so the texts under it
// still belong to the control around it.
bool TakesTaps(const Engine::GameObject& go) {
    constexpr std::uint32_t taps = Engine::PointerDownEvent | Engine::PointerUpEvent | Engine::PointerClickEvent;
    for (const auto& c : go.Components()) {
        if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Engine::PointerHandler*>(c.get()); h && (h->HandledPointerEvents() & taps))
            return true;
    }
    return false;
}

// Goes depth first, parent before children, and adds each non-empty normalized text to `out`. An
// inactive node ends its whole branch.
void CollectTexts(const Engine::GameObject& node, const Engine::GameObject& control, std::vector<std::string>& out) {
    if (!node.ActiveInHierarchy()) return;
    // The control itself takes taps, so it is exempt from this test; without the exemption a
    // control would collect no text at all. Any other tap-taking node ends the branch: a row with
    // a "Buy" button inside it does not read "Buy", the button does.
    if (&node != &control && TakesTaps(node)) return;
    if (const auto* text = node.GetComponent<Engine::Text>(); text && text->Enabled()) {
        std::string value = JourneyScreen::Normalize(text->Value);
        if (!value.empty()) out.push_back(std::move(value));
    }
    for (const Engine::Transform* child : node.GetTransform().Children()) CollectTexts(child->Owner(), control, out);
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : std::string(separator)) + t;
    return out;
}

// All of a control's texts as one label: as a player reads them ("1 Chapter") or as a list shows them
// ("1 / Chapter").
bool ReadsWhole(const ScreenControl& c, std::string_view label) {
    // A single text is left out because the callers compare it on its own already.
    return c.Texts.size() > 1 && (Joined(c.Texts, " ") == label || Joined(c.Texts, " / ") == label);
}

// Most texts are plain and are compared as they are; the others as a player reads them.
bool TextReads(std::string_view raw, std::string_view label) {
    // Shows tests every drawn text, so the tag stripping and copying in Normalize are saved for
    // texts it could change: those with a "<", a line break, a tab, a double blank or a blank at
    // either end.
    const bool plain = raw.find_first_of("<\n\t\r") == std::string_view::npos &&
                       raw.find("  ") == std::string_view::npos &&
                       (raw.empty() || (raw.front() != ' ' && raw.back() != ' '));
    return plain ? raw == label : JourneyScreen::Normalize(raw) == label;
}

// The right and bottom edges are exclusive: on a screen 720 wide, x = 719.5 is on it and x = 720
// is off.
bool OnScreen(Engine::Vec2 p, const Engine::Runtime& rt) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(rt.ScreenWidth()) &&
           p.y < static_cast<float>(rt.ScreenHeight());
}

}  // namespace

std::string ScreenControl::Label() const {
    return Joined(Texts, " / ");
}

std::string ScreenControl::Short() const {
    return Texts.empty() ? Name : fmt::format("\"{}\"", Label());
}

// The rectangle is rounded to whole pixels for reading only; `Rect` keeps the exact values.
std::string ScreenControl::Describe() const {
    return fmt::format("{}{} {} rect {},{} {}x{}", Texts.empty() ? "" : fmt::format("\"{}\" ", Label()), Name,
                       Enabled ? "enabled" : "disabled", std::lround(Rect.x), std::lround(Rect.y),
                       std::lround(Rect.width), std::lround(Rect.height));
}

JourneyScreen::JourneyScreen(Engine::Runtime& runtime) : runtime(runtime), ui(Engine::UISystem::Of(runtime)) {}

// Tags go first, so blanks on both sides of a tag also merge into one. " Game \n Over " becomes
// "Game Over": the leading blank is dropped while `out` is empty, the three blanks in the middle
// add one space, and the last one is popped at the end.
std::string JourneyScreen::Normalize(std::string_view text) {
    const std::string plain = Engine::RichText::StripTags(text);
    std::string out;
    for (char ch : plain) {
        const bool blank = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r';
        if (!blank) {
            out += ch;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    // Runs were already reduced to one space, so one pop is enough.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<ScreenControl> JourneyScreen::Controls() const {
    return Gather({});
}

// `keep` is called before Layer, Hidden and Visible are filled in, so a filter may rely only on
// the target, name, rectangle, texts and Enabled. The result follows the order of the UI system's
// tap targets.
std::vector<ScreenControl> JourneyScreen::Gather(const std::function<bool(const ScreenControl&)>& keep) const {
    std::vector<ScreenControl> out;
    if (!ui) return out;
    const std::vector<Engine::Canvas*> canvases = ui->SortedCanvases();
    for (Engine::Component* target : ui->TapTargets()) {
        Engine::GameObject& go = target->Owner();
        const auto* rect = go.GetComponent<Engine::RectTransform>();
        const auto screenRect = rect ? Engine::UISystem::ScreenRectOf(*rect) : std::nullopt;
        // A target without a screen rectangle is left out altogether, not listed as hidden, since
        // it has no centre to test.
        if (!screenRect) continue;
        ScreenControl control;
        control.Target = Engine::Ref<Engine::Component>(target);
        control.Name = go.Name();
        control.Rect = *screenRect;
        CollectTexts(go, go, control.Texts);
        // Only a Button can be disabled here; any other tap target keeps Enabled at its default,
        // true.
        if (const auto* button = dynamic_cast<const Engine::Button*>(target))
            control.Enabled = button->IsInteractable();
        // Visibility costs a raycast through every canvas: only for the controls asked about.
        if (keep && !keep(control)) continue;
        // The layer is the canvas's index in the sorted list. A canvas that is not found there
        // gets the list's size, one above the highest index.
        const auto layer = std::find(canvases.begin(), canvases.end(), Engine::UISystem::DrawingCanvas(go));
        control.Layer = static_cast<int>(layer - canvases.begin());
        const Engine::Vec2 centre = control.Centre();
        // The first test that fails gives the reason shown in messages. The raycast comes last, so
        // it is skipped for controls that are off the screen or too faint.
        if (!OnScreen(centre, runtime)) {
            control.Hidden = "its centre is off the screen";
        } else if (Engine::CanvasGroup::AlphaOf(go) < VisibleAlpha) {
            // Opacity is tested on its own because the target comparison below only asks which
            // control a tap reaches, not how clearly it shows.
            control.Hidden = "it is less than half opaque, fading";
        } else if (Engine::Component* at = ui->TapTargetAt(centre); at != target) {
            control.Hidden = at ? fmt::format("a tap at its centre goes to {}", at->Owner().Name())
                                : std::string("a tap at its centre reaches nothing");
        }
        control.Visible = control.Hidden.empty();
        out.push_back(std::move(control));
    }
    return out;
}

std::vector<ScreenControl> JourneyScreen::VisibleControls() const {
    std::vector<ScreenControl> all = Controls();
    std::erase_if(all, [](const ScreenControl& c) { return !c.Visible; });
    return all;
}

// `error` is written only when nothing is returned; on success it keeps what it held. The label is
// compared exactly, case included, with normalized texts and with the raw object name.
std::optional<ScreenControl> JourneyScreen::FindControl(std::string_view label, std::string& error) const {
    auto readsLabel = [&](const ScreenControl& c) {
        return std::find(c.Texts.begin(), c.Texts.end(), label) != c.Texts.end() || ReadsWhole(c, label);
    };
    // The vectors below point into this list, so it must stay alive and unchanged until the
    // function returns.
    const std::vector<ScreenControl> controls =
        Gather([&](const ScreenControl& c) { return c.Name == label || readsLabel(c); });
    std::vector<const ScreenControl*> byText, byName, hidden, disabled;
    for (const ScreenControl& c : controls) {
        const bool text = readsLabel(c);
        if (!text && c.Name != label) continue;
        if (!c.Visible) {
            hidden.push_back(&c);
        } else if (!c.Enabled) {
            disabled.push_back(&c);
        } else {
            (text ? byText : byName).push_back(&c);
        }
    }
    // One usable control that reads the label is enough to set aside all that are merely named so,
    // even those on a higher layer.
    std::vector<const ScreenControl*>& best = byText.empty() ? byName : byText;
    if (!best.empty()) {
        // Only the highest layer among the matches counts. With matches on layers 2 and 5 the one
        // on 5 is returned; with two on layer 5 the label is ambiguous and both are described in
        // the error.
        const int top =
            (*std::max_element(best.begin(), best.end(), [](auto* a, auto* b) { return a->Layer < b->Layer; }))->Layer;
        std::erase_if(best, [top](const ScreenControl* c) { return c->Layer != top; });
        if (best.size() == 1) return *best.front();
        std::string names;
        for (const ScreenControl* c : best) names += (names.empty() ? "" : "; ") + c->Describe();
        error = fmt::format("\"{}\" fits {} visible controls: {}", label, best.size(), names);
        return std::nullopt;
    }
    // Disabled comes before hidden, because a control in `disabled` is visible and so explains the
    // failure better than a hidden namesake.
    if (!disabled.empty()) {
        error = fmt::format("\"{}\" shows but is disabled: {}", label, disabled.front()->Describe());
    } else if (!hidden.empty()) {
        error = fmt::format("\"{}\" is not visible ({}): {}; visible: {}", label, hidden.front()->Hidden,
                            hidden.front()->Describe(), SeenLabels());
    } else {
        error = fmt::format("no visible control reads or is named \"{}\"; visible: {}", label, SeenLabels());
    }
    return std::nullopt;
}

// Looser than FindControl: a disabled control counts, and so do several matches.
bool JourneyScreen::Shows(std::string_view label) const {
    if (!ui) return false;
    for (Engine::RectTransform* rect : ui->DrawnElements()) {
        const Engine::GameObject& go = rect->Owner();
        bool named = go.Name() == label;
        if (!named) {
            const auto* text = go.GetComponent<Engine::Text>();
            named = text && text->Enabled() && TextReads(text->Value, label);
        }
        if (!named) continue;
        const auto screenRect = Engine::UISystem::ScreenRectOf(*rect);
        // An element counts only if its centre is on the screen and shows there at half opacity or
        // more, so a match that fails lets the search go on to the next one.
        if (screenRect && OnScreen(screenRect->Center(), runtime) &&
            ui->IsShownAt(go, screenRect->Center(), VisibleAlpha))
            return true;
    }
    // A control whose texts together read the label ("1 Chapter" over two texts).
    if (label.find(' ') == std::string_view::npos) return false;
    // Both ways of joining texts put a space between them, which is why a label without one has
    // already been answered. The filter keeps the raycasts to controls whose joined texts match.
    for (const ScreenControl& c : Gather([&](const ScreenControl& c) { return ReadsWhole(c, label); })) {
        if (c.Visible) return true;
    }
    return false;
}

// A control's own text can appear in both lists. Repeated texts are listed once, repeated controls
// each time.
std::string JourneyScreen::SeenLabels() const {
    std::vector<std::string> controls, texts;
    for (const ScreenControl& c : VisibleControls()) controls.push_back(c.Short());
    if (ui) {
        for (Engine::RectTransform* rect : ui->DrawnElements()) {
            const auto* text = rect->Owner().GetComponent<Engine::Text>();
            if (!text || !text->Enabled()) continue;
            std::string value = Normalize(text->Value);
            const auto screenRect = Engine::UISystem::ScreenRectOf(*rect);
            if (value.empty() || !screenRect || !OnScreen(screenRect->Center(), runtime) ||
                !ui->IsShownAt(rect->Owner(), screenRect->Center(), VisibleAlpha))
                continue;
            value = fmt::format("\"{}\"", value);
            if (std::find(texts.begin(), texts.end(), value) == texts.end()) texts.push_back(std::move(value));
        }
    }
    // Cuts at MaxListed: 43 items give the first 40 and then "and 3 more".
    auto list = [](const std::vector<std::string>& items) {
        std::string out;
        for (std::size_t i = 0; i < items.size() && i < MaxListed; ++i) out += (i ? ", " : "") + items[i];
        if (items.size() > MaxListed) out += fmt::format(" and {} more", items.size() - MaxListed);
        return out.empty() ? std::string("none") : out;
    };
    return fmt::format("controls {}; texts {}", list(controls), list(texts));
}

}  // namespace Quorvel::App
