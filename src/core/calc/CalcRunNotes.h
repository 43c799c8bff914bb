#pragma once
// The messages a calculation run shows at most once, however often their cause comes back
// during the run; the run driver forgets them when a run starts.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/CalcSettings.h"

namespace tesk {

class CalcRunNotes {
  public:
    // Shows `text` as an error the first time `key` comes in the run; false when it came before.
    bool ShowOnce(std::string_view key, std::string_view text);
    // Whether `key` came in the run already.
    bool Holds(std::string_view key) const;
    void Clear() { keys_.clear(); }

  private:
    std::vector<std::string> keys_;
};

// What the run names under its end message; the engines add to it through their work store.
class RunEndNames {
  public:
    // Adds `line` under `heading`, once however often it comes.
    void NameAtEnd(std::string_view heading, std::string_view line);
    // Each heading once, its lines below it in the order met; empty when nothing was named.
    std::string EndText() const;
    void Clear() { named_.clear(); }

  private:
    std::vector<std::pair<std::string, std::string>> named_;  // heading, line
};

// What the run's end message names: texts an engine composed that do not evaluate (counted as
// 0), and members whose concrete or formwork comes out below zero.
inline constexpr const char* kUnevaluatedTextsHeading = "数値にならない式があり、0として計算しました：";
inline constexpr const char* kNegativeMembersHeading =
    "コンクリート・型枠がマイナス値の部材があります。入力を確認してください：";

inline constexpr const char* kWeldSlotsFullMessage = "圧接の種類が多すぎるため、次の圧接は集計されません：";

// The weld slot 1..57 of a bar row's label (GasStringSlot). When every slot is taken the run
// names the label once and the result is 0: the caller adds those welds nowhere.
int32_t WeldSlotOrReport(CalcGasStrings& slots, CalcRunNotes& notes, std::string_view label);

}  // namespace tesk
