/*
 * Animates the result board: the rolling scores, the pointer that slides along the chapter bar,
 * and the final totals. SetupBoard stores the table and registers the digits, so it must run
 * before Roll and Skip, which read both. RunPointer starts Slide, which starts a Flip for each
 * badge it passes and AppearStage at the end, while SpinArrow turns until stopped. The routine
 * handles are collected in one list, so that End can stop them together.
 */
#include "play/ResultViewer.h"

#include <algorithm>

#include "data/Accessibility.h"
#include "framework/TextFormats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/ResultScoreViewer.h"

namespace Quorvel {

namespace {
// A badge starts flipping once the pointer has passed its place on the bar.
constexpr float BadgeSpacing = 0.14f;
// With both values, a badge of Index 2 starts once the eased position exceeds 0.14 x 2 + 0.02 =
// 0.30.
constexpr float BadgeLead = 0.02f;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetYaw(Engine::Transform& transform, float degrees) {
    // Only the yaw is replaced; the object's tilt about the other two axes is kept.
    Engine::Vec3 euler = transform.LocalEulerAngles();
    euler.y = degrees;
    transform.SetLocalEulerAngles(euler);
}
}  // namespace

void ResultViewer::SetupBoard(const std::map<std::string, int>& table) {
    // Entries left by an interrupted roll would keep the list from emptying, and the end of the
    // new roll would not be raised.
    ResultScoreViewer::ForgetAll();
    SetActive(FullBtn, false);
    SetActive(ButtonArea, false);
    if (Engine::Text* total = TotalScore.Get()) total->SetText("");
    if (ScoreViewer* gold = GoldScoreView.Get()) gold->Clear();
    if (ScoreViewer* gem = GemScoreView.Get()) gem->Clear();
    SetActive(GoldIcon, false);
    SetActive(GemIcon, false);
    SetActive(SkipHint, true);
    for (ScoreBoard& board : Scores) {
        if (Engine::Text* label = board.Label.Get()) {
            // A label with a LocalizedText gets the key as its term; any other label shows the key
            // itself.
            if (auto* localized = label->Owner().GetComponent<Engine::LocalizedText>())
                localized->SetTerm(board.Key);
            else
                label->SetText(board.Key);
        }
        if (ResultScoreViewer* digit = board.Digit.Get()) {
            digit->Clear();
            // The digits are registered here, before the first one rolls. If each registered on
            // its own start, an early finisher could empty the list and end the roll too soon.
            digit->Register();
        }
    }
    dicScore = table;
}

void ResultViewer::Roll() {
    // Copy first: a board that ends at once may raise the end of the roll, whose handlers may change the board.
    std::vector<std::pair<ResultScoreViewer*, std::pair<int, bool>>> toRoll;
    for (const ScoreBoard& board : Scores) {
        ResultScoreViewer* digit = board.Digit.Get();
        if (!digit || !digit->Owner().ActiveInHierarchy()) continue;
        const auto found = dicScore.find(board.name);
        // A board without an entry still rolls, to 0, instead of being left out.
        const int value = found != dicScore.end() ? found->second : 0;
        const bool force = board.name.find("BONUS") != std::string::npos;
        toRoll.push_back({digit, {value, force}});
    }
    for (auto& [digit, args] : toRoll) digit->Roll(args.first, args.second);
}

void ResultViewer::Skip() {
    std::vector<std::pair<ResultScoreViewer*, int>> toEnd;
    for (const ScoreBoard& board : Scores) {
        ResultScoreViewer* digit = board.Digit.Get();
        // Digits that have already ended are left alone. The rest are collected before any is
        // ended, for the same reason as in Roll.
        if (!digit || !digit->IsRegistered()) continue;
        const auto found = dicScore.find(board.name);
        toEnd.push_back({digit, found != dicScore.end() ? found->second : 0});
    }
    for (auto& [digit, value] : toEnd) digit->Fast(value);
}

void ResultViewer::RunPointer(const std::string& stageText, bool boss, const std::vector<EChapter>& chapters) {
    // Stops the routines of an earlier run, which would otherwise move the same pointer and
    // badges.
    End();
    if (Engine::Text* stage = Stage.Get()) stage->SetText(stageText);
    // The boss label keeps its translated term; a normal stage hides it.
    if (Engine::Text* bossText = Boss.Get()) bossText->Owner().SetActive(boss);
    // Both texts start transparent; AppearStage fades them in after the slide.
    SetAlpha(Stage, 0.0f);
    SetAlpha(Boss, 0.0f);
    for (std::size_t k = 0; k < Chapters.size(); ++k) {
        ChapterBadge& badge = Chapters[k];
        Engine::RectTransform* rect = badge.Rect_.Get();
        if (!rect) continue;
        // Badges and chapters are paired by position: with chapters 2 and 3, the first two badges
        // show 2 and 3 and the rest are hidden.
        if (k < chapters.size()) {
            badge.IsTarget = true;
            badge.Spinned = false;
            rect->Owner().SetActive(true);
            // At 90 degrees the badge is seen edge-on and so stays invisible until Flip turns it
            // to 0.
            SetYaw(rect->GetTransform(), 90.0f);
            const int number = static_cast<int>(chapters[k]);
            if (Engine::Text* icon = badge.Icon.Get()) {
                icon->SetText(std::to_string(number));
                // A chapter number beyond the colour list keeps the tint the icon already has.
                if (static_cast<std::size_t>(number) < ChapterColors.size()) icon->Tint = ChapterColors[number];
            }
        } else {
            badge.IsTarget = false;
            rect->Owner().SetActive(false);
        }
    }
    pointerT = 0.0f;
    // On an inactive object the board is prepared, but no animation starts.
    if (!Owner().ActiveInHierarchy()) return;
    animations.push_back(StartRoutine(Slide(chapters)));
    animations.push_back(StartRoutine(SpinArrow()));
}

// The list is taken by value because the routine outlives the call; a reference would point at the
// caller's destroyed vector.
Engine::Routine ResultViewer::Slide(std::vector<EChapter> chapters) {
    const float startX = StartPoint ? StartPoint->AnchoredPosition.x : 0.0f;
    const float endX = EndPoint ? EndPoint->AnchoredPosition.x : 0.0f;
    float t = 0.0f;
    while (true) {
        const float eased = PointerCurve.Evaluate(t);
        // Unclamped, so a curve that goes above 1 can carry the pointer past the end point and
        // back.
        const float x = Engine::Mathf::LerpUnclamped(startX, endX, eased);
        if (Engine::RectTransform* pointer = Pointer.Get()) pointer->AnchoredPosition.x = x;
        if (Engine::RectTransform* arrow = Arrow.Get()) arrow->AnchoredPosition.x = x;
        for (std::size_t k = 0; k < Chapters.size() && k < chapters.size(); ++k) {
            ChapterBadge& badge = Chapters[k];
            // The badge's place comes from its Index, not from its position in the list. Spinned
            // keeps each badge to one flip, even if the curve moves backwards.
            if (badge.IsTarget && !badge.Spinned && badge.Index * BadgeSpacing < eased - BadgeLead) {
                badge.Spinned = true;
                animations.push_back(StartRoutine(Flip(k)));
            }
        }
        pointerT = t;
        if (t >= 1.0f) break;
        co_await Engine::Wait::NextFrame();
        // Clamping to 1 gives the end point a frame of its own before the loop breaks. With a
        // duration of 2 seconds, a frame of 0.5 seconds adds 0.25; the lower bound prevents a
        // division by zero.
        t = std::min(1.0f, t + Engine::Time::DeltaTime() / std::max(SlideDuration, 0.0001f));
    }
    animations.push_back(StartRoutine(AppearStage()));
}

Engine::Routine ResultViewer::Flip(std::size_t badgeIndex) {
    for (float t = 0.0f;; t += Engine::Time::DeltaTime() / std::max(FlipDuration, 0.0001f)) {
        // The end test comes after the pose is set, so the last step is applied at exactly 1 even
        // when a long frame overshoots.
        const float f = std::min(t, 1.0f);
        if (Engine::RectTransform* rect = Chapters[badgeIndex].Rect_.Get())
            SetYaw(rect->GetTransform(), Engine::Mathf::LerpUnclamped(90.0f, 0.0f, FlipCurve.Evaluate(f)));
        if (f >= 1.0f) break;
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Routine ResultViewer::AppearStage() {
    // Same loop shape as Flip: the texts reach full alpha before the routine ends.
    for (float t = 0.0f;; t += Engine::Time::DeltaTime() / std::max(StageAppearDuration, 0.0001f)) {
        const float f = std::min(t, 1.0f);
        SetAlpha(Stage, f);
        SetAlpha(Boss, f);
        if (f >= 1.0f) break;
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Routine ResultViewer::SpinArrow() {
    float angle = 90.0f;
    // Has no end of its own; it runs until End stops it.
    while (true) {
        if (Engine::RectTransform* arrow = Arrow.Get())
            arrow->GetTransform().SetLocalEulerAngles({0.0f, angle, 180.0f});
        co_await Engine::Wait::NextFrame();
        // The remainder keeps the angle small however long the screen stays open: 350 plus 20
        // becomes 10.
        angle = std::fmod(angle + ArrowSpinSpeed * Engine::Time::DeltaTime(), 360.0f);
    }
}

Engine::Routine ResultViewer::FadeFlash() {
    Engine::Image* flash = Flash.Get();
    // Reduced motion: the results come in without the full-screen flash.
    if (!flash || Accessibility::ReducedMotion()) co_return;
    flash->Owner().SetActive(true);
    // The tint is remembered because the fade overwrites its alpha; it is put back at the end for
    // the next flash.
    const Engine::Color base = flash->Tint;
    constexpr float Duration = 0.45f;
    // Unscaled time lets the flash fade even while game time is stopped. Halfway, at 0.225
    // seconds, the alpha is 0.425.
    for (float t = 0.0f; t < Duration; t += Engine::Time::UnscaledDeltaTime()) {
        if (Engine::Image* f = Flash.Get()) f->Tint = base.WithAlpha(0.85f * (1.0f - t / Duration));
        co_await Engine::Wait::NextFrame();
    }
    if (Engine::Image* f = Flash.Get()) {
        f->Tint = base;
        f->Owner().SetActive(false);
    }
}

void ResultViewer::ShowLast(int totalScore, int goldEarnings, int gemEarnings, bool offerAd) {
    if (Owner().ActiveInHierarchy()) animations.push_back(StartRoutine(FadeFlash()));
    if (Engine::Text* total = TotalScore.Get()) total->SetText(TextFormats::ToGroupedNumber(totalScore));
    SetActive(GoldIcon, true);
    SetActive(GemIcon, true);
    SetActive(SkipHint, false);
    if (ScoreViewer* gold = GoldScoreView.Get()) gold->Fast(goldEarnings);
    if (ScoreViewer* gem = GemScoreView.Get()) gem->Fast(gemEarnings);
    if (offerAd) {
        // An earlier result may have left the button disabled and half transparent, so it is
        // enabled again before its area appears.
        SetAdButtonInteractable(true);
        SetActive(ButtonArea, true);
    } else {
        // SetupBoard hid both button groups, and exactly one of them is shown here.
        SetActive(FullBtn, true);
    }
}

void ResultViewer::DisableAdButton() {
    SetAdButtonInteractable(false);
}

void ResultViewer::SetAdButtonInteractable(bool interactable) {
    Engine::Button* button = WatchAdButton.Get();
    if (!button) return;
    button->Interactable = interactable;
    Engine::GameObject& owner = button->Owner();
    Engine::CanvasGroup* group = owner.GetComponent<Engine::CanvasGroup>();
    // The group is added on first use and found again on later calls. It dims the button together
    // with its children.
    if (!group) group = &owner.AddComponent<Engine::CanvasGroup>();
    group->Alpha = interactable ? 1.0f : 0.5f;
}

void ResultViewer::End() {
    // Finished routines stay in the list too, so their handles are also passed to StopRoutine
    // here.
    for (Engine::RoutineHandle& handle : animations) StopRoutine(handle);
    animations.clear();
}

void ResultViewer::SetAlpha(const Engine::Ref<Engine::Text>& text, float alpha) {
    if (Engine::Text* t = text.Get()) t->Tint = t->Tint.WithAlpha(alpha);
}

}  // namespace Quorvel
