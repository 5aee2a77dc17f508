/*
 * Puts one default object per interface into the given game state's seams. Each accessor looks its
 * seam up in the current GameState on every call, so callers must have that state declared first.
 */
#include "data/PlayDataSeams.h"

#include <memory>

#include "state/GameState.h"

namespace Quorvel {

void DeclarePlayDataSeams(GameState& state) {
    state.Seams.Declare("IRankTable", std::make_unique<IRankTable>());
    state.Seams.Declare("IRankNotice", std::make_unique<IRankNotice>());
    state.Seams.Declare("IUpgradeSlots", std::make_unique<IUpgradeSlots>());
}

IRankTable& RankTable() {
    return GameState::Current().Seams.Get<IRankTable>();
}
IRankNotice& RankNotice() {
    return GameState::Current().Seams.Get<IRankNotice>();
}
IUpgradeSlots& UpgradeSlots() {
    return GameState::Current().Seams.Get<IUpgradeSlots>();
}

}  // namespace Quorvel
