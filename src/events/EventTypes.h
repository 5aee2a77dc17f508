#pragma once
// Payload signatures of the game-wide events. Each signature has one alias so
// the holder classes read as a catalogue. Game classes carried by reference
// are forward-declared here; handlers include the real headers.

#include <memory>
#include <variant>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EAbility.h"
#include "types/EBallMode.h"
#include "types/EBallName.h"
#include "types/EChapter.h"
#include "types/EClip.h"
#include "types/EControlMode.h"
#include "types/ECutsceneUIState.h"
#include "types/EItem.h"
#include "types/ELayer.h"
#include "types/EPayment.h"
#include "types/EZoneState.h"
#include "types/StageForm.h"

namespace Quorvel::Engine {
struct Sprite;
}  // namespace Quorvel::Engine

namespace Quorvel {

class MainBall;
class CannonGimmick;
class AbilitySlotElement;
class ItemSlotElement;
class TabButton;

/// A picture passed to a popup; shared because the popup may keep showing it.
using SpriteHandle = std::shared_ptr<const Engine::Sprite>;

/// The value an ability adds to the run: a time span for TIMELIMIT, an int for
/// HYPERSHOT, a float for GOLDGAIN, WEAKPOINT and MOVESPEED.
using AbilityValue = std::variant<Engine::TimeSpan, int, float>;

using VoidEvent = Engine::Event<>;
using BoolEvent = Engine::Event<bool>;
using IntEvent = Engine::Event<int>;
using FloatEvent = Engine::Event<float>;
using Vec2Event = Engine::Event<Engine::Vec2>;
using Vec2FloatEvent = Engine::Event<Engine::Vec2, float>;
using TimeSpanEvent = Engine::Event<Engine::TimeSpan>;
using DateTimeEvent = Engine::Event<Engine::DateTime>;
using IntTimeSpanEvent = Engine::Event<int, Engine::TimeSpan>;

using ControlModeEvent = Engine::Event<EControlMode>;
using BallModeEvent = Engine::Event<EBallMode>;
using LayerEvent = Engine::Event<ELayer>;
using ChapterEvent = Engine::Event<EChapter>;
using BallNameEvent = Engine::Event<EBallName>;
using ItemEvent = Engine::Event<EItem>;
using ClipEvent = Engine::Event<EClip>;
using ZoneStateEvent = Engine::Event<EZoneState>;
using CutsceneUIStateEvent = Engine::Event<ECutsceneUIState>;
using AbilityValueEvent = Engine::Event<EAbility, AbilityValue>;
using StageFormEvent = Engine::Event<StageForm>;

/// Alive core count and the dead core's object.
using EnemyDeathEvent = Engine::Event<int, Engine::Ref<Engine::GameObject>>;
using MainBallEvent = Engine::Event<Engine::Ref<MainBall>>;
using CannonEvent = Engine::Event<Engine::Ref<CannonGimmick>>;
using TabButtonEvent = Engine::Event<Engine::Ref<TabButton>>;
using AbilitySlotEvent = Engine::Event<Engine::Ref<AbilitySlotElement>>;
using ItemSlotEvent = Engine::Event<Engine::Ref<ItemSlotElement>>;
/// Picture, currency and amount of a purchase or reward.
using CurrencyEvent = Engine::Event<SpriteHandle, EPayment, int>;

}  // namespace Quorvel
