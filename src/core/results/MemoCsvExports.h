#pragma once
// The CSV buttons of the memo window's result print panel: the checks of a finished
// calculation, the shared state the writers read, the writer of each button and its message.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/calc/CalcMenu.h"
#include "core/results/Level1Csv.h"

namespace tesk {

inline constexpr const char* kCsvNoConditionMessage = "計算がまだ済んでいません。印刷を中止します。";
inline constexpr const char* kCsvNoCondition2Message = "計算がまだ済んでいません。作業を中断します。";
inline constexpr const char* kGBSeparateFile = "IsGBSeperate.tes";

enum class MemoCsv {
    Level4ByPart,
    Level1,
    Level2,
    Level3Part,
    Level3Floor,
    Level4ByFloor,
    Slit,
    Honsu,
    SpecialSpec
};

// The panel as the button reads it.
struct MemoCsvRequest {
    MemoCsv Kind = MemoCsv::Level1;
    bool All = true;            // rgAll: every part and floor
    int32_t Section = 0;        // cbSectionMemo: 0 every part, else the member type
    int32_t FromFloorItem = 0;  // cbCalcFlMemo1 and 2, the top floor first
    int32_t ToFloorItem = 0;
    bool TonDisplay = false;  // cbTonDisplay
    Level1Items Items{};      // CheckListBox2
};

// Runs the button: the message telling what was written, or nullopt after the program's
// message when there is no calculation yet or a file cannot be read or written.
std::optional<std::string> RunMemoCsv(const MemoCsvRequest& r, TCalcMenu& m,
                                      const std::filesystem::path& workDir);

}  // namespace tesk
