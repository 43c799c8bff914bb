#pragma once
// The integrated print's sums: the run headers and the total tables of the listed projects,
// checked to have been calculated alike and added into tables of the run's own.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/calc/CalcRecords.h"
#include "core/calc/TotalTables.h"
#include "core/reports/AllPrintList.h"

namespace tesk {

// The parts of the tables the integrated pages cover.
inline constexpr int kAllPrintKinds = 5;     // concrete and formwork kinds 0..4
inline constexpr int kAllPrintBarRows = 20;  // spec rows 1..20

inline constexpr const char* kAllPrintNothingText = "物件が選択されていません。\r";
inline constexpr const char* kAllPrintRecomputeText =
    "のデータはもう一度計算をかけなおしてください。\r\n印刷を中止します。";
inline constexpr const char* kAllPrintNotNumberText = "の数値が正しくありません。\r\n印刷を中止します。\r\n";
inline constexpr const char* kAllPrintSameSettingText =
    "が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。";
inline constexpr const char* kAllPrintOutsideText =
    "次の物件には、統合印刷に含まれない種類の数量があります。\r（コンクリート・型枠の6種類目以降、鉄筋の21行"
    "目以降）\r\r";
inline constexpr const char* kAllPrintOutsideQuestion = "\r\rこのまま印刷しますか。";

struct AllPrintSums {
    std::array<BukkenMainRecord, kAllPrintSlots + 1> AllPrintHeaders{};  // [slot]
    std::array<std::string, 3> AllPrintAreas;  // building, total floor and construction area
    int FirstSlot = 0;                         // the slot whose header names the kinds
    std::unique_ptr<TotalTables> Totals = std::make_unique<TotalTables>();

    const BukkenMainRecord& First() const { return AllPrintHeaders[static_cast<std::size_t>(FirstSlot)]; }
    bool AllPrintKgMode() const { return First().KgFlag.Sjis() == "1"; }
};

// Reads and sums the filled slots in row order. nullopt, after its message, when nothing is
// listed, a project lacks or has short or damaged result files, the projects were calculated
// differently, or the user declines to print values the pages do not cover.
std::optional<AllPrintSums> SumAllPrintProjects(const AllPrintList& list);

}  // namespace tesk
