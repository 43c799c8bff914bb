#pragma once
// Every test starts from the start values of the project-wide state (and of the calculation
// values that outlive its window) and leaves it as it found it, so that no test depends on what another one
// ran before it.

#include <gtest/gtest.h>

#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"

namespace tesk::test {

class ProjectStateGuard : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

  private:
    BuildingState building_;
    InputDefaultsState defaults_;
    ProjectState project_;
    SettingsState settings_;
    CalcUnitState calc_;
};

// Puts the guard around every test of the program; the test mains call it before running.
void GuardProjectState();

}  // namespace tesk::test
