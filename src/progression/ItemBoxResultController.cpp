/*
 * Turns a list of won items into a timed show run by one coroutine. Setup fills a queue, picks the
 * chest colour and switches the camera; Sequence then takes items off the queue one by one, with
 * Reveal filling the result page and Finish putting the screen and camera back. Taps reach the
 * coroutine through clickFlag, which it polls once a frame and clears after use, so one tap
 * advances one stage. Scene parts are looked up through their references and skipped when absent,
 * while the timing and the queue carry on without them.
 */
#include "progression/ItemBoxResultController.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "balance/DataLibrary.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/Accessibility.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemBoxResultControllerState.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSkinLibrary.h"
#include "state/GameState.h"
#include "types/EClip.h"

namespace Quorvel {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (Engine::GameObject* g = o.Get()) g->SetActive(on);
}
void PlayParticles(const Engine::Ref<Engine::GameObject>& o, bool play) {
    Engine::GameObject* g = o.Get();
    if (!g) return;
    if (auto* fx = g->GetComponent<Engine::ParticleEffect>()) {
        if (play) {
            fx->Play(true);
        } else {
            fx->Stop(true);
        }
    }
}
// An absent library or an item without a row counts as Normal, so a reveal always has a grade for
// its effect and name colour.
EItemGrade GradeOf(EItem item) {
    const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
    return data ? data->Grade : EItemGrade::Normal;
}
}  // namespace

void ItemBoxResultController::Setup(EChest chest, EItem item) {
    Setup(chest, std::vector<EItem>{item});
}

void ItemBoxResultController::Setup(EChest chest, std::vector<EItem> items) {
    // Nothing has been touched yet, so an empty list leaves the camera and any running show as
    // they were.
    if (items.empty()) return;
    const auto look =
        std::find_if(BoxSprites.begin(), BoxSprites.end(), [chest](const ChestLook& l) { return l.Chest == chest; });
    // An empty table falls back to white without an error; the message is for a filled table that
    // lacks this chest.
    if (look == BoxSprites.end() && !BoxSprites.empty()) {
        Engine::Log::Error("Chest", "chest {} has no picture in the box-opening presentation; it is shown white",
                           EnumName(chest));
    }
    boxColor = look == BoxSprites.end() ? Engine::Color::White() : look->ChestColor;
    // Has to be read before the switch to Gacha below, or Finish would return the camera to the
    // presentation's own snapshot.
    ReturnSnapshot = Cam::State().CurrentSnapshot;
    for (EItem item : items) queue.push_back(item);
    Cam::SetSnapshot(ECameraSnapshot::Gacha);
    // One coroutine serves the whole queue. A call made during a show just appends its items, and
    // the running loop reaches them because it tests the queue again after each reveal.
    if (!running.IsRunning()) running = StartRoutine(Sequence());
}

void ItemBoxResultController::SetWhite(float alpha) {
    // Reduced motion: the screen never flashes white.
    if (Engine::Image* white = WhiteMatte.Get()) white->Tint.a = Accessibility::ReducedMotion() ? 0.0f : alpha;
}

Engine::Routine ItemBoxResultController::Sequence() {
    State().IsPlaying = true;
    Show(ButtonUIView, true);
    Show(BackMatte, true);
    if (Engine::Image* white = WhiteMatte.Get()) white->Owner().SetActive(false);
    PlayParticles(EnergyParticle, false);

    // One pass per item: a drop of up to 1 s, a shake of up to 2 s, the reveal, a 0.6 s fade, then
    // a wait for a tap.
    while (!queue.empty()) {
        // Drop.
        isRevealed = false;
        if (Engine::Image* box = DropBox.Get()) box->Tint = boxColor;
        if (Engine::Image* white = BoxWhite.Get()) white->Tint.a = 0.0f;
        if (Engine::Text* name = ItemNameTMP.Get()) name->Owner().SetActive(false);
        Show(ResultPage, false);
        Show(BoxDropper, true);
        Events().Audio.PlayIndi.Invoke(EClip::Event_OpenRandomBox);
        Engine::Transform* boxTransform = DropBox.Get() ? &DropBox->GetTransform() : nullptr;
        // The clamp keeps the last, overshooting frame on the curve's end. At k = 0.5 the default
        // positions give 12 + (3.5 - 12) * 0.5 = 7.75 box units, which is 775 local units when
        // UnitSize is 100.
        for (float t = 0.0f; t < 1.0f && !clickFlag;) {
            t += Engine::Time::DeltaTime();
            const float k = DropCurve.Evaluate(std::min(t, 1.0f));
            if (boxTransform)
                boxTransform->SetLocalPosition(
                    (TopBoxLocalPosition + (BottomBoxLocalPosition - TopBoxLocalPosition) * k) * UnitSize);
            co_await Engine::Wait::NextFrame();
        }
        // Shake while the flash builds.
        if (!clickFlag) {
            // SetWhite changes alpha alone, so the layer must be active for the flash to be seen.
            if (Engine::Image* white = WhiteMatte.Get()) white->Owner().SetActive(true);
            PlayParticles(EnergyParticle, true);
            for (float t = 0.0f; t < 2.0f && !clickFlag;) {
                t += Engine::Time::DeltaTime();
                const float f = std::min(t / 2.0f, 1.0f);
                if (boxTransform) {
                    // The tilt grows twice over, through the amplitude and through the curve. With
                    // the default linear curve, f = 0.5 gives 12.5 * 0.5 = 6.25 degrees and f = 1
                    // gives 20.
                    boxTransform->SetLocalEulerAngles({0.0f, 0.0f, (5.0f + 15.0f * f) * ShakeCurve.Evaluate(f)});
                    // The jitter around the resting height of 3.5 widens with time: at f = 1,
                    // reach is 4 and the box strays up to 0.6 box units on either axis.
                    const float reach = 4.0f * f;
                    boxTransform->SetLocalPosition(
                        Engine::Vec3{reach * Engine::Random::StaticRange(-0.15f, 0.15f),
                                     3.5f + reach * Engine::Random::StaticRange(-0.15f, 0.15f), 0.0f} *
                        UnitSize);
                }
                if (Engine::Image* white = BoxWhite.Get()) white->Tint.a = f;
                // The fifth power holds the screen flash back until the end: halfway through, the
                // box is at 0.5 white but the screen at about 0.03.
                SetWhite(std::pow(f, 5.0f));
                co_await Engine::Wait::NextFrame();
            }
        }
        if (clickFlag) Events().Audio.PlayIndi.Invoke(EClip::Event_SkipRandomBox);
        // Cleared before the reveal so that the tap that skipped the animation does not also
        // dismiss the result.
        clickFlag = false;
        // The same box is used for the next item, so its last tilt is removed here.
        if (boxTransform) boxTransform->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        Reveal();
        // Fade the flash out.
        for (float t = 0.0f; t < 0.6f;) {
            t += Engine::Time::DeltaTime();
            const float f = 1.0f - std::min(t / 0.6f, 1.0f);
            // Cubed, so the white clears fast and then trails off: after 0.3 s, f is 0.5 and the
            // alpha 0.125.
            SetWhite(f * f * f);
            co_await Engine::Wait::NextFrame();
        }
        if (Engine::Image* white = WhiteMatte.Get()) white->Owner().SetActive(false);
        // A tap during the fade counts.
        co_await Engine::Wait::Until([this] { return clickFlag; });
        // Used up here, or the next item's drop would be skipped by the same tap.
        clickFlag = false;
        if (Engine::GameObject* portal = backPortal.Get()) portal->Destroy();
        backPortal.Reset();
    }
    Finish();
}

void ItemBoxResultController::Reveal() {
    if (Engine::Image* white = BoxWhite.Get()) white->Tint.a = 0.0f;
    // A tap during the drop skips the shake that normally turns this layer on, so it is turned on
    // again here.
    if (Engine::Image* white = WhiteMatte.Get()) white->Owner().SetActive(true);
    SetWhite(1.0f);
    PlayParticles(EnergyParticle, false);
    revealed = queue.front();
    // Popped before the counter is written, so the queue size is what remains behind this item.
    queue.pop_front();
    isRevealed = true;
    const EItemGrade grade = GradeOf(revealed);
    const auto effect = std::find_if(BackPortalParticles.begin(), BackPortalParticles.end(),
                                     [grade](const GradeEffect& e) { return e.Grade == grade; });
    // A grade without an entry gets no effect; backPortal then stays empty and the later clean-up
    // has nothing to destroy.
    if (effect != BackPortalParticles.end() && Center.Get()) {
        backPortal = Engine::Ref<Engine::GameObject>(
            Engine::InstantiateLocal(effect->ParticleTemplate, &Center->GetTransform()));
    }
    Show(BoxDropper, false);
    Show(ResultPage, true);
    if (Engine::Image* icon = ResultItemIcon.Get()) {
        const ItemSkinData* skin = Library::Has<ItemSkinLibrary>() ? Library::ItemSkin().Get(revealed) : nullptr;
        // Without skin data or a sprite name the icon keeps the picture it already had.
        if (skin && !skin->ItemSprite.empty()) icon->Sprite = IconPainter::Sprite(skin->ItemSprite);
    }
    if (Engine::Text* name = ItemNameTMP.Get()) {
        name->Owner().SetActive(true);
        name->SetText(ProgressionContent::Translate("ITEM_" + std::string(EnumName(revealed)) + "_NAME"));
        if (Library::Has<ItemGradeSkinLibrary>()) {
            if (const ItemGradeSkinData* skin = Library::ItemGradeSkin().Get(grade)) name->Tint = skin->ProperColor;
        }
    }
    if (queue.empty()) {
        restText.clear();
        Show(RestBox, false);
    } else {
        // With ten items queued, the first reveal shows "+9" and the ninth "+1"; the tenth takes
        // the branch above and hides the box.
        restText = fmt::format("+{}", queue.size());
        Show(RestBox, true);
        if (Engine::Text* rest = RestCounter.Get()) rest->SetText(restText);
    }
}

// Runs once the queue is empty. The dropper and the white layer need no hiding here, since Reveal
// and the end of the fade have already done it.
void ItemBoxResultController::Finish() {
    Show(ResultPage, false);
    Show(ButtonUIView, false);
    Show(BackMatte, false);
    Cam::SetSnapshot(ReturnSnapshot);
    State().IsPlaying = false;
}

// After a finished show IsPlaying is already false and this does nothing. Otherwise the waiting
// items are dropped so that they cannot turn up in a later show, and the effect and any pending
// tap go with them.
void ItemBoxResultController::OnDisable() {
    // Hidden mid-sequence: the items were already added, so only the show ends.
    if (!State().IsPlaying) return;
    queue.clear();
    if (Engine::GameObject* portal = backPortal.Get()) portal->Destroy();
    backPortal.Reset();
    clickFlag = false;
    State().IsPlaying = false;
}

ItemBoxResultControllerState& ItemBoxResultController::State() {
    return CurrentPart<ItemBoxResultControllerState>();
}

}  // namespace Quorvel
