#pragma once
// The game's event hub: one holder of each kind, all owned by the GameState of
// the running Runtime, so handlers never outlive the Runtime that registered
// them and a new Runtime starts with no handlers. Raise and listen through
// Events(): Events().QV.OnHitCore.Invoke().

#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/NodeEvent.h"
#include "events/PopupEvent.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "events/ShopEvent.h"
#include "events/TimerEvent.h"
#include "events/UIEvent.h"
#include "events/ZoneEvent.h"

namespace Quorvel {

struct GameEvents {
    QVEvent QV;
    BallEvent Ball;
    NodeEvent Node;
    UIEvent UI;
    ScoreEvent Score;
    QuestEvent Quest;
    ShopEvent Shop;
    PopupEvent Popup;
    TimerEvent Timer;
    ZoneEvent Zone;
    AudioEvent Audio;
};

/// The events of the current Runtime's GameState; asserts when it has none.
GameEvents& Events();

}  // namespace Quorvel
