#pragma once
// The print run of the calculation memo window (印刷実行): the print panel as it stood when the
// button was pressed, the run's reports in order as data, the table of report routines the run
// calls, the list of places with negative bars and the page of the run's conditions.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/StockLengths.h"
#include "core/results/StockTotalPages.h"

namespace tesk {

class Canvas;

inline constexpr const char* kNotCalculatedMessage = "実寸計算がまだ済んでいません。作業を中止します。";

// Whether the folder holds the results or the stock-length files of a run that did not end:
// they may mix two runs. A composite build that did not end derives none of them.
bool ResultsUnfinished(const std::filesystem::path& workDir);
// True, after kNotCalculatedMessage, when the results are unfinished.
bool RefuseUnfinishedRun(const std::filesystem::path& workDir);
inline constexpr const char* kPageStartNotIntegerMessage = "印刷開始ページには整数を入力してください。";
inline constexpr const char* kMinusBarsMessage = "以上の部位でマイナス値の鉄筋が計上されています。";
inline constexpr const char* kReportMissingMessage = "この処理はまだ組み込まれていません：";

// The memo window's modes.
inline constexpr int32_t kMemoView = 1, kMemoStockPrint = 2, kMemoResultPrint = 100, kMemoResultEdit = 300;

// The routines a print run calls, each a slot of the hook table.
enum class MemoReport {
    SumLevel2Totals,
    SumLevel2RebarTotals,
    ConvertToStockLengths,
    ReadLevel2Tei,
    WriteHoopCountFiles,
    WriteTeiLevel1Csv,
    BuildSpiralRequest,
    PrintSpiralRequest,
    PrintTeiGrandTotal,
    PrintTeiFloorTotal,
    PrintTeiFloorPartTotal,
    PrintWeightByFloorPart,
    PrintWeightByFloorDiameter,
    PrintHoopCountTable,
    PrintHoopWeightTable,
    PrintLevel4Sheet,
    PrintLevel4ByPart,
    PrintLevel4ByFloor,
    PrintLevel4Rebar,
    PrintLevel3Floor,
    PrintLevel3FloorRebar,
    PrintLevel3Part,
    PrintLevel3PartRebar,
    PrintLevel2Concrete,
    PrintLevel2Rebar,
    PrintLevel2Earthwork,
    PrintLevel1,
    PrintSlitLengthTotals,
    PrintSlitDowelTotals,
    MakeHonsuSummary,
    MakeSpecialSpecSummary,
    Count
};
inline constexpr std::size_t kMemoReportCount = static_cast<std::size_t>(MemoReport::Count);
// The routine's name, as the message of an empty slot names it.
const char* MemoReportName(MemoReport r);

// The print panel when 印刷実行 was pressed.
struct MemoPrintPanel {
    int32_t Mode = kMemoResultPrint;
    bool All = true;             // rgAll "全部"; else rgPart "一部"
    int32_t Section = 0;         // cbSectionMemo: 0 every part, else that member type
    int32_t FromFloorItem = 0;   // cbCalcFlMemo1, the top floor first
    int32_t ToFloorItem = 0;     // cbCalcFlMemo2
    int32_t CalcCondition = 1;   // rgCalcCondition: 0 print the conditions page
    int32_t Page = 0;            // rgPage: 0 print page numbers
    std::string PageText = "1";  // edPage
    bool DateDisplay = false;    // cbDateDisplay
    std::string DateText;        // the time of the press, "yyyy/mm/dd hh:nn:ss"
    int32_t SpecialIron = 2;     // rgSpecialIron
    bool TonDisplay = false;     // cbTonDisplay
    bool TeiOnly = false;        // cbTeiOnly
    bool Scrap = false;          // IsScrup
    bool NoEarth = false;        // cbNoEarth
    // gbTei
    bool Level2Tei = false, Level3Tei = false, Level4Tei = false, ColumnSpiral = false, GirderSpiral = false,
         WeightByFloorPart = false, WeightByFloorDiameter = false, HoopPages = false;
    // gbPtn1
    bool Level1 = false, Level2 = false, Level3 = false, Level3Part = false, Level4 = false,
         Level4ByFloor = false, SlitLength = false, Honsu = false, SpecialSpec = false;
    // CheckListBox1: 一括表, コンクリート, 型枠, 土工事, 鉄筋, 圧接
    std::array<bool, 6> Items{true, true, true, true, true, true};
    // CheckListBox2: the item families of the formula pages
    std::array<bool, 13> Level1Items{};
};

// One call of the run: the routine with its floor and member type (0 where it takes none), the
// floors of a report over a range, and what the run sets before it. A step of MemoReport::Count
// calls nothing and only sets.
struct MemoRunStep {
    MemoReport Report = MemoReport::Count;
    int32_t Floor = 0, Type = 0;
    int32_t FirstFloor = 0, LastFloor = 0;
    int32_t SpiralKind = 0;      // 3 column spirals, 4 girder spirals
    int32_t Level4ByFloor = -1;  // set before the call; -1 leaves it
    bool ResetCounter = false;   // the page numbers start again at this call
    bool operator==(const MemoRunStep&) const = default;
};

// The calls of a run after its checks and conversions, in order, for a building of `floors`.
std::vector<MemoRunStep> MemoRunSteps(const MemoPrintPanel& p, int32_t floors);

using MemoPageDrawer = std::function<void(Canvas&)>;

// What the routines of a run reach: the work store, the stock-length tables, the folders and
// the print settings; the pages they make are collected in order and go out after the run.
struct MemoRunContext {
    TCalcMenu& Menu;
    StockLengthState& Tei;
    std::filesystem::path WorkDir, ProgDir;
    MemoPrintSettings& Print;
    std::vector<MemoPageDrawer> Pages;
    bool ResetBeforeNextPage = false;

    // A page of the run, drawn as a print job of its own in its orientation; the page numbers
    // start again on it after a reset.
    void AddPage(MemoPageDrawer page, bool portrait = false);
};

// A routine of the table: false when it stopped (after its message). FileError may pass.
using MemoReportHook = std::function<bool(MemoRunContext&, const MemoRunStep&)>;
using MemoReportHooks = std::array<MemoReportHook, kMemoReportCount>;
// The process-wide table, holding the routines that exist.
MemoReportHooks& MemoHooks();
MemoReportHooks DefaultMemoHooks();

// The stock-length tables and the spiral weights of the memo window, alive for the whole run of
// the program.
StockLengthState& MemoStockState();
SpiralWeightTable& MemoSpiralWeights();

// The lines of the list of places with negative bars: per floor and member type whose
// conversion met a minus row the floor's name and three blanks cut to 13 bytes, then the part;
// after them an empty line and kMinusBarsMessage. Empty when there is none.
std::vector<std::string> NegativeBarLines(const std::vector<std::pair<int32_t, int32_t>>& floorAndType);

// The 17 lines of the conditions page from the conditions of the last calculation (`cond`), the
// current joint settings and prefix rules (`u`) and the store's opening setting.
std::vector<std::string> ConditionPageLines(const CalcConditionRecord& cond, const CalcUnitState& u,
                                            uint8_t openLack);
void DrawConditionPage(Canvas& c, const std::vector<std::string>& lines);

// The conditions of the last calculation from CalcCondition.tes and CalcCondition2.tes of the
// work folder, also set in CalcVars(); nullopt after `noCondition` or `noCondition2` when the
// first or the second file is missing, or after kNotCalculatedMessage for the results of a
// run that did not end.
struct RunConditions {
    CalcConditionRecord Cond;
    CalcCondition2Record Cond2;
};
std::optional<RunConditions> ReadRunConditions(const std::filesystem::path& workDir, const char* noCondition,
                                               const char* noCondition2);
// Every floor and member type converted through `convert` (named when the slot is empty): the
// negative-bar lines, or nullopt when the routine stopped. FileError may pass.
std::optional<std::vector<std::string>> ConvertEveryFloor(MemoRunContext& ctx, const MemoReportHook& convert);
// w.BukkenMainData from BukkenMain.tes when the file exists; false after the message naming it
// when it is damaged.
bool ReadBukkenMainIfPresent(CalcWork& w, const std::filesystem::path& workDir);
// The fixed margin of YoboriData.tes, "0.5" without the file.
std::string YoboriFixOf(const std::filesystem::path& workDir);

// The outcome of a run: the negative-bar lines for the list, and the pages to print when it
// went through (Done).
struct MemoRunResult {
    bool Done = false;
    std::vector<std::string> MinusLines;
    std::vector<MemoPageDrawer> Pages;
};

// 印刷実行 after the print dialog: the settings of the panel, the checks of a finished
// calculation, the conversions of every floor and member type with their negative-bar list, the
// conditions page when asked for, then the steps of MemoRunSteps through `hooks`. A page text
// that is no integer stops before anything; a missing condition file, an empty slot (named), a
// routine that stops or a file that cannot be read or written stops the run without pages.
MemoRunResult RunMemoPrint(const MemoPrintPanel& p, MemoRunContext& ctx, const MemoReportHooks& hooks);

// edPage after the pages of a run went out: the next number when page numbers are printed,
// else the text as it was.
std::string PageTextAfterRun(const MemoPrintSettings& s, const std::string& before);

}  // namespace tesk
