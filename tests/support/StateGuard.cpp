#include "support/StateGuard.h"

#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"

namespace tesk::test {

void ProjectStateGuard::OnTestStart(const ::testing::TestInfo&) {
    building_ = Building();
    defaults_ = Defaults();
    project_ = AppState();
    settings_ = Settings();
    calc_ = CalcVars();
    Building().Reset();
    Defaults().Reset();
    AppState().Reset();
    Settings().Reset();
    CalcVars().Reset();
}

void ProjectStateGuard::OnTestEnd(const ::testing::TestInfo&) {
    Building() = building_;
    Defaults() = defaults_;
    AppState() = project_;
    Settings() = settings_;
    CalcVars() = calc_;
}

void GuardProjectState() { ::testing::UnitTest::GetInstance()->listeners().Append(new ProjectStateGuard); }

}  // namespace tesk::test
