#pragma once
// The box-opening presentation: for each item won, a chest drops, shakes
// while a white flash builds, then bursts to reveal the item over the grade's
// effect; a tap during the drop or shake skips to the reveal, and a tap after
// the reveal moves on to the next item. One chest runs at a time.
//
// The authored parts are optional references: a missing one is skipped, so the
// sequence (and IsPlaying) runs the same headless.

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "types/ECameraSnapshot.h"
#include "types/EChest.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"

namespace Quorvel::Engine {
class Text;
class SpriteRenderer;
class Image;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct ItemBoxResultControllerState;

class ItemBoxResultController : public Engine::Component {
public:
    struct GradeEffect {
        EItemGrade Grade = EItemGrade::Normal;
        std::string ParticleTemplate;
    };
    struct ChestLook {
        EChest Chest = EChest::AD;
        Engine::Color ChestColor = Engine::Color::White();
    };

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static ItemBoxResultControllerState& State();

    Engine::Ref<Engine::GameObject> ButtonUIView;
    Engine::Ref<Engine::GameObject> BackMatte;
    Engine::Ref<Engine::GameObject> BoxDropper;
    Engine::Ref<Engine::GameObject> ResultPage;
    /// The box picture; it takes the chest's colour.
    Engine::Ref<Engine::Image> DropBox;
    /// A white copy of the box faded in during the shake.
    Engine::Ref<Engine::Image> BoxWhite;
    /// The won item's icon on the result page.
    Engine::Ref<Engine::Image> ResultItemIcon;
    /// Full-screen white layer.
    Engine::Ref<Engine::Image> WhiteMatte;
    Engine::Ref<Engine::GameObject> EnergyParticle;
    Engine::Ref<Engine::GameObject> Center;
    Engine::Ref<Engine::GameObject> RestBox;
    Engine::Ref<Engine::Text> RestCounter;
    Engine::Ref<Engine::Text> ItemNameTMP;
    Engine::AnimationCurve DropCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve ShakeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vec3 TopBoxLocalPosition{0.0f, 12.0f, 0.0f};
    Engine::Vec3 BottomBoxLocalPosition{0.0f, 3.5f, 0.0f};
    /// Local units per box unit: the drop and shake are worked out in box units (the box rests at 3.5).
    float UnitSize = 1.0f;
    std::vector<GradeEffect> BackPortalParticles;
    std::vector<ChestLook> BoxSprites;

    /// Plays the presentation for these items, in order.
    void Setup(EChest chest, EItem item);
    void Setup(EChest chest, std::vector<EItem> items);
    /// The confirm button: skip the drop or shake, or go on after a reveal.
    void OnClickButton() { clickFlag = true; }
    void Repair() { clickFlag = false; }

    /// Items still waiting behind the one shown.
    int RemainingCount() const { return static_cast<int>(queue.size()); }
    /// The item on the result page, valid after its reveal.
    EItem RevealedItem() const { return revealed; }
    bool IsRevealed() const { return isRevealed; }
    /// The rest counter's text ("+9"), empty when no rest box is shown.
    const std::string& RestText() const { return restText; }

    void OnDisable() override;

private:
    Engine::Routine Sequence();
    void Reveal();
    void Finish();
    void SetWhite(float alpha);

    std::deque<EItem> queue;
    Engine::Color boxColor = Engine::Color::White();
    bool clickFlag = false;
    bool isRevealed = false;
    EItem revealed{};
    std::string restText;
    Engine::Ref<Engine::GameObject> backPortal;
    ECameraSnapshot ReturnSnapshot = ECameraSnapshot::Nothing;
    Engine::RoutineHandle running;
};

}  // namespace Quorvel
