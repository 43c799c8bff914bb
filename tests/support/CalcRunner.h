#pragma once
// A calculation on a project folder without a display: the store is opened as the window
// opens it, and a run goes through the run driver with the controls the window shows at opening,
// with the range chosen. Test support only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/calc/CalcDriver.h"

namespace tesk::test {

class CalcRunner {
  public:
    // Opens the window's store in calculation mode on the folders.
    CalcRunner(std::filesystem::path workDir, std::filesystem::path progDir);

    // The outcome of opening (false: the shiyo was missing or refused).
    bool Opened() const { return opened_; }
    TCalcMenu& Menu() { return CalcMenu(); }

    // The controls at opening, with the range, member type and floor chosen.
    CalcWindowControls Controls(int32_t range, int32_t type, int32_t floor);
    // One run with those controls, or with the controls given.
    CalcRunOutcome Run(int32_t range, int32_t type, int32_t floor);
    CalcRunOutcome Run(CalcWindowControls& controls);

    // The name collation of the runs; none when empty.
    std::function<void()> collate;
    // The progress entries (floor, member type) of the last run.
    std::vector<CalcStep> progress;

  private:
    CalcMenuLifetime window_{0};
    std::filesystem::path work_, prog_;
    bool opened_ = false;
};

}  // namespace tesk::test
