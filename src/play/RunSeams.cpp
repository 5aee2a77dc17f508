/*
 * Declares the run layer's seams in a game state and gives typed access to them. DeclareRunSeams
 * has to run on a state before the accessors are used with it.
 */
#include "play/RunSeams.h"

#include <memory>

#include "play/IPlayRun.h"
#include "play/IResultPopups.h"
#include "play/IRunItems.h"
#include "play/IRunLobby.h"
#include "play/IRunPopups.h"
#include "play/IRunPresentation.h"
#include "play/IStageLocation.h"
#include "play/IStageTester.h"
#include "state/GameState.h"

namespace Quorvel {

// Each seam starts with an instance of its own base type, whose ownership moves into the state.
// The string names the seam and repeats the type's name; a new seam needs a line here and an
// accessor below.
void DeclareRunSeams(GameState& state) {
    state.Seams.Declare("IRunPopups", std::make_unique<IRunPopups>());
    state.Seams.Declare("IResultPopups", std::make_unique<IResultPopups>());
    state.Seams.Declare("IRunLobby", std::make_unique<IRunLobby>());
    state.Seams.Declare("IRunItems", std::make_unique<IRunItems>());
    state.Seams.Declare("IStageTester", std::make_unique<IStageTester>());
    state.Seams.Declare("IRunPresentation", std::make_unique<IRunPresentation>());
    state.Seams.Declare("IPlayRun", std::make_unique<IPlayRun>());
    state.Seams.Declare("IStageLocation", std::make_unique<IStageLocation>());
}

// Like the accessors after it, this looks the seam up in the current state at every call, so
// callers get whatever is installed at that moment.
IRunPopups& RunPopups() {
    return GameState::Current().Seams.Get<IRunPopups>();
}
IResultPopups& ResultPopups() {
    return GameState::Current().Seams.Get<IResultPopups>();
}
IRunLobby& RunLobby() {
    return GameState::Current().Seams.Get<IRunLobby>();
}
IRunItems& RunItems() {
    return GameState::Current().Seams.Get<IRunItems>();
}
IStageTester& StageTester() {
    return GameState::Current().Seams.Get<IStageTester>();
}
IRunPresentation& RunPresentation() {
    return GameState::Current().Seams.Get<IRunPresentation>();
}
IPlayRun& PlayRun() {
    return GameState::Current().Seams.Get<IPlayRun>();
}
IStageLocation& StageLocation() {
    return GameState::Current().Seams.Get<IStageLocation>();
}

}  // namespace Quorvel
