#pragma once
// The integrated print's sums: the run headers and the total tables of the listed projects,
// checked to have been calculated alike and added into tables of the run's own.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/TotalTables.h"
#include "core/reports/AllPrintList.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

// The parts of the tables the integrated pages cover.
inline constexpr int kAllPrintKinds = 5;     // concrete and formwork kinds 0..4
inline constexpr int kAllPrintBarRows = 20;  // spec rows 1..20

inline constexpr const char* kAllPrintNothingText = "物件が選択されていません。\r";
inline constexpr const char* kAllPrintRecomputeText =
    "のデータはもう一度計算をかけなおしてください。\r\n印刷を中止します。";
inline constexpr const char* kAllPrintNotNumberText = "の数値が正しくありません。\r\n印刷を中止します。\r\n";
inline constexpr const char* kAllPrintTooLargeText = "の合計が大きすぎます。\r\n印刷を中止します。\r\n";
inline constexpr const char* kAllPrintSameSettingText =
    "が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。";
inline constexpr const char* kAllPrintOutsideText =
    "次の物件には、統合印刷に含まれない種類の数量があります。\r（コンクリート・型枠の6種類目以降、鉄筋の21行"
    "目以降）\r\r";
inline constexpr const char* kAllPrintOutsideQuestion = "\r\rこのまま印刷しますか。";

// The head of every integrated page: this title alone, every line in pen width 6.
inline constexpr const char* kAllPrintTitle = "部位別総集計表＜統合＞";
inline constexpr int32_t kAllPrintPen = 6;

// The area sums: building, total floor and construction area, each a text of at most 40 bytes.
inline constexpr std::size_t kAllPrintAreaCapacity = 40;
inline constexpr const char* kAllPrintAreaNames[] = {"建築面積", "延床面積", "施工面積"};

struct AllPrintSums {
    std::array<BukkenMainRecord, kAllPrintSlots + 1> AllPrintHeaders{};  // [slot]
    std::array<std::string, 3> AllPrintAreas;  // building, total floor and construction area
    int FirstSlot = 0;                         // the slot whose header names the kinds
    ZeroedTotalTables Totals = NewZeroedTotalTables();
    // The first project's unit weights (kg/m) and loss rates (%) of spec rows 1..20, [row].
    std::array<float, kAllPrintBarRows + 1> AllPrintUnitWeights{}, AllPrintLossRates{};

    const BukkenMainRecord& First() const { return AllPrintHeaders[static_cast<std::size_t>(FirstSlot)]; }
    bool AllPrintKgMode() const { return First().KgFlag.Sjis() == "1"; }
    // The first project's names: bar row 1..20, weld kind 1..57, concrete or formwork kind 0..4.
    std::string AllPrintBarName(int32_t row) const { return First().DiaNames[Index(row - 1)].Text(); }
    std::string AllPrintWeldLabel(int32_t kind) const { return First().WeldLabels[Index(kind - 1)].Text(); }
    std::string AllPrintConcreteName(int32_t kind) const { return First().ConcreteNames[Index(kind)].Text(); }
    std::string AllPrintFormworkName(int32_t kind) const { return First().FormworkNames[Index(kind)].Text(); }

  private:
    static std::size_t Index(int32_t i) { return static_cast<std::size_t>(i); }
};

// Gives a level-4 page the integrated head and pen.
void SetAllPrintHead(ReportPage& p);

// Reads and sums the filled slots in row order. nullopt, after its message, when nothing is
// listed, a project's calculation did not end, a project lacks or has short or damaged result
// files, a sum is too large for its field, the projects were calculated differently, or the user
// declines to print values the pages do not cover.
std::optional<AllPrintSums> SumAllPrintProjects(const AllPrintList& list);

// The integrated pages in print order, each a print job of its own: Total1 the one-sheet
// table, Total2 the concrete, formwork and earthwork table, Total3 the rebar and pressure-weld
// pages (none without rebar). Total3 rewrites the sums' WeldSum from the weld totals.
std::vector<ReportPage> AllPrintPages(AllPrintSums& sums);

}  // namespace tesk
