#pragma once
// The stage tester's switches as the run controller reads them ("TEST_STAGE",
// "TEST_NEVER_DIE", ...), its ability levels and its stage. The tester
// implements it; this base is a game without a tester: every switch off.

#include <string_view>

namespace Quorvel {

class IStageTester {
public:
    virtual ~IStageTester() = default;
    virtual bool Switch(std::string_view /*name*/) { return false; }
    /// True while the tester's test mode is on (needed for "TEST_STAGE").
    virtual bool IsTestMode() { return false; }
    /// The tester's level for an ability while "TEST_ABILITY" is on.
    virtual int AbilityLevel(int /*ability*/) { return 0; }
    /// Builds the tester's stage.
    virtual void BuildStage() {}
};

}  // namespace Quorvel
