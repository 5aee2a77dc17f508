/*
 * Turns the text typed into the panel's fields into live changes of physics and balance settings.
 * Open empties the fields and shows what CurrentValue reads; Apply first collects the dirty fields
 * into a list, refusing at the first bad one, and passes the list to SetValue only once it is
 * complete. CurrentValue and SetValue branch over the same names, so a new value needs a branch in
 * both, and a row in Ranges if it is to be bounded. Start has to fill WallPM2D before a wall value
 * is applied.
 */
#include "stage/EditorPopupTool.h"

#include <charconv>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "ball/BallMover.h"
#include "ball/FlipperParent.h"
#include "ball/ForceBalanceData.h"
#include "ball/GhostFlipper.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "content/TimeScaleBalanceData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "play/PlayManager.h"

namespace Quorvel {

namespace {

constexpr const char* Category = "StageEditor";

// Limits of one named value. Both ends are allowed, so a BallMass of exactly 0.01 or 1000 passes.
// NeedsBall marks values stored on the ball object itself; BallHyperForce has it false because it
// is kept in ForceBalanceData and can change with no ball present.
struct Range {
    std::string_view Name;
    float Min;
    float Max;
    bool NeedsBall;
};

// What each value may be: outside these the physics or the run stops working (a mass of 0, a time scale of 0
// that freezes the catch zone, a speed beyond what a physics step can carry).
constexpr std::array<Range, 11> Ranges = {{{"BallMass", 0.01f, 1000.0f, true},
                                           {"BallFriction", 0.0f, 1.0f, true},
                                           {"BallBounciness", 0.0f, 2.0f, true},
                                           {"BallMaxSpeed", 1.0f, 100.0f, true},
                                           {"BallHyperForce", 1.0f, 1000.0f, false},
                                           {"FlipperForce", 1.0f, 100000.0f, false},
                                           {"FlipperAngle", 10.0f, 90.0f, false},
                                           {"WallFriction", 0.0f, 1.0f, false},
                                           {"WallBounciness", 0.0f, 2.0f, false},
                                           {"SlowFlipper", 0.01f, 1.0f, false},
                                           {"SlowHyper", 0.01f, 1.0f, false}}};

// Matches the exact name, case included. Null means the name has no row, and Apply then accepts
// the number without limits.
const Range* RangeOf(std::string_view name) {
    for (const Range& range : Ranges) {
        if (range.Name == name) return &range;
    }
    return nullptr;
}

// Shrinks the view without copying, so the result points into the caller's text and must not
// outlive it. Text made only of blanks comes back empty. The casts are needed because isspace is
// undefined for negative char values, which bytes of UTF-8 text can have.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// The whole text as a finite number; nothing for anything else ("abc", "1.5x", "nan", "inf").
std::optional<float> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and accepts no plus sign, so the text must be trimmed
    // first and "+5" is refused. It stops at the first character that does not fit: "1.5x" yields
    // 1.5 with the position left on the x, and the comparison with end then refuses it.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return static_cast<float>(value);
}

std::string Translate(const std::string& term) {
    return Engine::Localization::Current().Get(term);
}

// Fills numbered slots in a translated text: "{0}: {1}..{2}" with "Mass", "0.01" and "1000"
// becomes "Mass: 0.01..1000". A translation may reorder the slots or omit one, in which case that
// argument is dropped. Only the first occurrence of each slot is replaced.
std::string Format(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        const std::string slot = fmt::format("{{{}}}", i++);
        if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), arg);
    }
    return text;
}

void SetMaterial(Engine::Collider2D* collider, const Engine::PhysicsMaterial& material) {
    if (collider) collider->SetMaterial(material);
}

}  // namespace

void EditorPopupTool::Awake() {
    if (!EDITOR_MODE) {
        Owner().Destroy();
        return;
    }
    // An already assigned reference is kept; the running instance only fills an empty one.
    if (!playMgr) playMgr = Engine::Ref<PlayManager>(PlayManager::Instance());
}

void EditorPopupTool::Start() {
    if (Engine::Button* b = EditButton.Get()) b->OnClick.AddListener(this, &EditorPopupTool::Open);
    if (Engine::Button* b = CancelButton.Get()) b->OnClick.AddListener(this, &EditorPopupTool::Cancel);
    // The lambda drops the bool that Apply returns; Open and Cancel return nothing and are bound
    // directly.
    if (Engine::Button* b = ConfirmButton.Get()) b->OnClick.AddListener(this, [this] { Apply(); });
    if (Engine::GameObject* window = Window.Get()) window->SetActive(false);
    // SetValue later writes the whole WallPM2D to the walls, so it has to start from a real wall's
    // material. Otherwise changing only the friction would also overwrite the bounciness with a
    // default. The first wall stands for all of them.
    if (Engine::Collider2D* wall = WallColliders.empty() ? nullptr : WallColliders.front().Get())
        WallPM2D = wall->Material();
}

// The bundle name is part of the translation key: "BallMass" looks up "EDITOR_TUNE_BallMass".
// Renaming a bundle means renaming its key too.
std::string EditorPopupTool::LabelOf(std::string_view name) {
    return Translate(fmt::format("EDITOR_TUNE_{}", name));
}

EditBundle* EditorPopupTool::Find(std::string_view name) {
    for (EditBundle& bundle : Bundles) {
        if (bundle.name == name) return &bundle;
    }
    return nullptr;
}

// Apply skips a bundle without this mark, even if its field holds text. An unknown name is
// ignored.
void EditorPopupTool::SetDirty(std::string_view bundle) {
    if (EditBundle* b = Find(bundle)) b->IsDirty = true;
}

// Asks for the live ball again as long as the kept reference is empty, so a ball that appears
// after the panel opened is still found. Returns null when there is none.
MainBall* EditorPopupTool::FindBall() {
    if (!MainBall_) MainBall_ = Engine::Ref<MainBall>(MainBall::Live());
    return MainBall_.Get();
}

void EditorPopupTool::SetStatus(const std::string& text, bool error) {
    if (Engine::Text* status = Status.Get()) {
        status->SetText(text);
        status->Tint = error ? Engine::Color(1.0f, 0.42f, 0.35f, 1.0f) : Engine::Color(0.5f, 1.0f, 0.45f, 1.0f);
    }
}

void EditorPopupTool::Open() {
    if (Engine::GameObject* window = Window.Get()) window->SetActive(true);
    Clear();
    // Has to come before ShowCurrentValues, which may write the missing-ball message into the same
    // line.
    SetStatus("", false);
    ShowCurrentValues();
}

// Discards only what was typed; values applied earlier stay in force.
void EditorPopupTool::Cancel() {
    Clear();
    if (Engine::GameObject* window = Window.Get()) window->SetActive(false);
}

void EditorPopupTool::Clear() {
    for (EditBundle& bundle : Bundles) {
        if (Engine::InputField* field = bundle.Overwrite.Get()) field->SetValue("");
        // Reset after the field is emptied, so a mark set in response to that change does not
        // survive.
        bundle.IsDirty = false;
    }
}

std::optional<float> EditorPopupTool::CurrentValue(std::string_view name) {
    MainBall* ball = FindBall();
    const Engine::Body2D* body = ball ? ball->Owner().GetComponent<Engine::Body2D>() : nullptr;
    // One collider speaks for the whole ball here, while SetValue writes to each collider it finds
    // on it.
    const Engine::Collider2D* ballCollider =
        ball ? ball->Owner().GetComponentInChildren<Engine::Collider2D>(true) : nullptr;
    const BallMover* mover = ball ? ball->Mover.Get() : nullptr;
    if (name == "BallMass") return body ? std::optional<float>(body->Mass()) : std::nullopt;
    if (name == "BallFriction")
        return ballCollider ? std::optional<float>(ballCollider->Material().Friction) : std::nullopt;
    if (name == "BallBounciness")
        return ballCollider ? std::optional<float>(ballCollider->Material().Bounciness) : std::nullopt;
    if (name == "BallMaxSpeed") return mover ? std::optional<float>(mover->MaxVelocity) : std::nullopt;
    if (name == "BallHyperForce") return ForceBalanceData::Current().HyperVelocity;
    if (name == "FlipperForce") return ForceBalanceData::Current().FlipperMotorSpeed;
    if (name == "FlipperAngle") {
        // Reading the left side is enough because SetValue gives both flippers the same angle. A
        // limit of Min = -50 is shown as 50.
        const FlipperParent* left = Flippers[0].Get();
        const Engine::HingeJoint2D* joint = left ? left->Owner().GetComponent<Engine::HingeJoint2D>() : nullptr;
        // The left flipper turns up anticlockwise: its upper angle is the far end of its limits.
        return joint ? std::optional<float>(-joint->Limits().Min) : std::nullopt;
    }
    if (name == "WallFriction") return WallPM2D.Friction;
    if (name == "WallBounciness") return WallPM2D.Bounciness;
    if (name == "SlowFlipper") return Library::TimeScale().InCatch;
    if (name == "SlowHyper") return Library::TimeScale().OnHyper;
    return std::nullopt;
}

void EditorPopupTool::ShowCurrentValues() {
    bool ballMissing = false;
    for (EditBundle& bundle : Bundles) {
        const std::optional<float> value = CurrentValue(bundle.name);
        const Range* range = RangeOf(bundle.name);
        // Other values can be absent too, such as the angle when the left flipper has no hinge
        // joint; those show "-" without raising the missing-ball error.
        if (!value && range && range->NeedsBall) ballMissing = true;
        if (Engine::Text* current = bundle.Current.Get())
            current->SetText(LabelOf(bundle.name) + (value ? fmt::format("{}", *value) : std::string("-")));
    }
    if (ballMissing) {
        Engine::Log::Error(Category, "{}", NoBallMessage);
        SetStatus(Translate("EDITOR_TUNE_NO_BALL"), true);
    }
}

bool EditorPopupTool::Apply() {
    std::vector<std::pair<std::string, float>> values;
    for (EditBundle& bundle : Bundles) {
        const Engine::InputField* field = bundle.Overwrite.Get();
        const std::string_view text = field ? Trim(field->Value()) : std::string_view();
        // Blank text means "no change", not zero, so a field typed in and then emptied leaves its
        // value alone.
        if (!bundle.IsDirty || text.empty()) continue;
        const Range* range = RangeOf(bundle.name);
        const std::optional<float> value = ParseNumber(text);
        if (!value) {
            Engine::Log::Warning(Category, "tuning: {} \"{}\" is not a number; nothing is changed", bundle.name, text);
            SetStatus(Format(Translate("EDITOR_TUNE_NOT_A_NUMBER"), {LabelOf(bundle.name), std::string(text)}), true);
            return false;
        }
        if (range && (*value < range->Min || *value > range->Max)) {
            Engine::Log::Warning(Category, "tuning: {} {} is outside {}..{}; nothing is changed", bundle.name, *value,
                                 range->Min, range->Max);
            SetStatus(Format(Translate("EDITOR_TUNE_OUT_OF_RANGE"),
                             {LabelOf(bundle.name), fmt::format("{}", range->Min), fmt::format("{}", range->Max)}),
                      true);
            return false;
        }
        // Tested before anything is applied, because SetValue returns silently for a ball value
        // without a ball and the other values would then go through alone.
        if (range && range->NeedsBall && !FindBall()) {
            Engine::Log::Error(Category, "{}", NoBallMessage);
            SetStatus(Translate("EDITOR_TUNE_NO_BALL"), true);
            return false;
        }
        values.emplace_back(bundle.name, *value);
    }
    // Reached only after every dirty field has passed, so a refusal above never leaves some values
    // changed and others not.
    for (const auto& [name, value] : values) SetValue(name, value);
    Clear();
    ShowCurrentValues();
    // Written after ShowCurrentValues, so this is the text that remains in Status. It is empty
    // when no field held a change.
    SetStatus(values.empty() ? std::string() : Translate("EDITOR_TUNE_APPLIED"), false);
    return true;
}

void EditorPopupTool::SetValue(std::string_view name, float value) {
    MainBall* ball = FindBall();
    if (name == "BallMass" || name == "BallFriction" || name == "BallBounciness" || name == "BallMaxSpeed") {
        if (!ball) return;
        if (name == "BallMass") {
            if (auto* body = ball->Owner().GetComponent<Engine::Body2D>()) body->SetMass(value);
        } else if (name == "BallMaxSpeed") {
            if (BallMover* mover = ball->Mover.Get()) mover->SetMaxVelocity(value);
        } else {
            (name == "BallFriction" ? BallPM2D.Friction : BallPM2D.Bounciness) = value;
            // Changes one property on a copy of each collider's own material, so colliders that
            // differ in the other property keep that difference.
            for (Engine::Collider2D* collider : ball->Owner().GetComponentsInChildren<Engine::Collider2D>(true)) {
                Engine::PhysicsMaterial material = collider->Material();
                (name == "BallFriction" ? material.Friction : material.Bounciness) = value;
                collider->SetMaterial(material);
            }
        }
        return;
    }
    if (name == "BallHyperForce" || name == "FlipperForce") {
        // Works on a full copy so that the other balance fields keep their values. Applying both
        // forces in one go relies on Current() returning what the previous Set stored.
        auto force = std::make_shared<ForceBalanceData>(ForceBalanceData::Current());
        (name == "BallHyperForce" ? force->HyperVelocity : force->FlipperMotorSpeed) = value;
        Library::Set<ForceBalanceData>(force);
        if (name == "FlipperForce") {
            for (const auto& flipper : Flippers) {
                // Called after Set, so that a flipper which takes its force from the current
                // balance data gets the new one.
                if (FlipperParent* f = flipper.Get()) f->UpdateFlipForce();
            }
        }
        return;
    }
    if (name == "FlipperAngle") {
        // Side 0 is the left flipper and side 1 the right, whose angles mirror the left as 360
        // minus the value. For 50 the left joint gets Min = -50 and the right Max = 50.
        for (std::size_t side = 0; side < 2; ++side) {
            FlipperParent* flipper = Flippers[side].Get();
            if (!flipper) continue;
            const bool right = side == 1;
            if (auto* joint = flipper->Owner().GetComponent<Engine::HingeJoint2D>()) {
                Engine::JointAngleLimits2D limits = joint->Limits();
                (right ? limits.Max : limits.Min) = right ? value : -value;
                joint->SetLimits(limits);
            }
            // "Fully up" follows the stop, or a flipper set lower would never count as up and never fall back.
            const Engine::Vec2 over{value - 10.0f, value + 16.0f};
            // For 50 the left range is 40 to 66 and the right one 294 to 320; the two ends swap so
            // that the smaller stays first. The lowest allowed angle, 10, puts the left range's
            // start at exactly 0.
            flipper->OverFlipDegree = right ? Engine::Vec2{360.0f - over.y, 360.0f - over.x} : over;
            if (GhostFlipper* ghost = GhostFlippers[side].Get()) {
                // The same mirroring for the ghost: 50 gives a left maxZ of 50 with range 42 to
                // 110, and a right maxZ of 310 with range 250 to 318.
                ghost->maxZ = right ? 360.0f - value : value;
                ghost->rangeToMax =
                    right ? Engine::Vec2{300.0f - value, 368.0f - value} : Engine::Vec2{value - 8.0f, value + 60.0f};
            }
        }
        return;
    }
    if (name == "WallFriction" || name == "WallBounciness") {
        (name == "WallFriction" ? WallPM2D.Friction : WallPM2D.Bounciness) = value;
        // Gives each wall the same complete material, so differences between walls end with the
        // first wall value applied.
        for (const auto& wall : WallColliders) SetMaterial(wall.Get(), WallPM2D);
        return;
    }
    if (name == "SlowFlipper" || name == "SlowHyper") {
        auto scales = std::make_shared<TimeScaleBalanceData>(Library::TimeScale());
        (name == "SlowFlipper" ? scales->InCatch : scales->OnHyper) = value;
        Library::Set<TimeScaleBalanceData>(scales);
    }
}

}  // namespace Quorvel
