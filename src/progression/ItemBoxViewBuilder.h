#pragma once
// The box-opening presentation's screen: a canvas over every view (under the
// popups) holding the always-active ItemBoxResultController, its dark matte,
// the falling and shaking chest, the white flash, the result page (the item's
// icon and name in its grade's colour, the chests still to open) and the
// full-screen confirm control ("ConfirmButton") that skips or moves on. The
// shop, the quests and the rank pass open their chests through it.

#include "platform/core/Scene.h"

namespace Quorvel {

class ItemBoxResultController;

ItemBoxResultController& BuildItemBoxView(Engine::Scene& scene);

}  // namespace Quorvel
