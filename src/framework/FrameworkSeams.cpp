/*
 * Gives a GameState a fallback object for each framework seam and looks the seams up by type in
 * the current state. DeclareFrameworkSeams has to run on a state before the accessors are used
 * with it.
 */
#include "framework/FrameworkSeams.h"

#include <memory>

#include "state/GameState.h"

namespace Quorvel {

void DeclareFrameworkSeams(GameState& state) {
    state.Seams.Declare("ITrustedClockGate", std::make_unique<ITrustedClockGate>());
    state.Seams.Declare("IChapterRecords", std::make_unique<IChapterRecords>());
    state.Seams.Declare("ITutorialRecords", std::make_unique<ITutorialRecords>());
}

ITrustedClockGate& TrustedClockGate() {
    return GameState::Current().Seams.Get<ITrustedClockGate>();
}
IChapterRecords& ChapterRecords() {
    return GameState::Current().Seams.Get<IChapterRecords>();
}
ITutorialRecords& TutorialRecords() {
    return GameState::Current().Seams.Get<ITutorialRecords>();
}

}  // namespace Quorvel
