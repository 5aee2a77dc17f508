#pragma once
// The run controller's stage tester is the test manager: its switches while its
// test mode allows them, its ability levels, and the stage it builds.

#include "play/IStageTester.h"

namespace Quorvel {

class TestManagerStageTester final : public IStageTester {
public:
    bool Switch(std::string_view name) override;
    bool IsTestMode() override;
    int AbilityLevel(int ability) override;
    void BuildStage() override;
};

}  // namespace Quorvel
