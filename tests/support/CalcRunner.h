#pragma once
// A calculation on a project folder without a display: the store is opened as the window
// opens it, and a run loads the stock lengths, the shiyo and the member lists and calls the
// registered engines over its range, as the start button does. Test support only.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/calc/CalcMenu.h"

namespace tesk::test {

enum class CalcRunEnd { NoStockLengths, NoShiyo, Cancelled, WriteFailed, Finished };

class CalcRunner {
  public:
    // Opens the window's store in calculation mode on the folders.
    CalcRunner(std::filesystem::path workDir, std::filesystem::path progDir);

    // The outcome of opening (false: the shiyo was missing or refused).
    bool Opened() const { return opened_; }
    TCalcMenu& Menu() { return CalcMenu(); }

    // One run: the engines of the range in order until one cancels; a run that was not
    // cancelled stores the totals image and the settings and says that it finished.
    CalcRunEnd Run(int32_t range, int32_t type, int32_t floor);

    // The engine calls of the last run.
    std::vector<CalcStep> ran;

  private:
    CalcMenuLifetime window_{0};
    std::filesystem::path work_, prog_;
    bool opened_ = false;
};

}  // namespace tesk::test
