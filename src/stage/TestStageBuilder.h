#pragma once
// Builds the stage tester's chosen layout in place of the run's stage. The
// run's stage progression is first placed on that layout, so its time limit
// (its chapter's base time plus its own addition), boss flag, stage number and
// chapter look are the layout's own, and the clear credits the right stage.

namespace Quorvel {

/// Builds TestManager's test layout; logs an error and builds nothing when no layout is chosen.
void BuildTestStage();

}  // namespace Quorvel
