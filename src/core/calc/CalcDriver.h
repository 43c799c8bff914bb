#pragma once
// One calculation run as the start button of the calculation window performs it: the checks
// before the run, the conditions taken from the window's controls, the loading of the project
// into the store, the engines of the chosen range in order and the end files. The window hands
// in what its controls show; the run reaches the store through CalcMenu().

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/CalcWindow.h"

namespace tesk {

enum class CalcRunEnd { Completed, Stopped, Cancelled };

struct CalcRunOutcome {
    CalcRunEnd End = CalcRunEnd::Stopped;
    // The run's last message as the driver showed it: the end message, or why it stopped
    // (empty when a routine it called showed its own, or the user stopped it).
    std::string Message;
    // The member types of the range that no engine computes in full (none registered, or a
    // partial one), in the order first met.
    std::vector<int32_t> NotComputed;
};

inline constexpr const char* kZatsuNoGroupMessage =
    "雑集計オプションの設定が正しくありません。\r\r集計場所を設定せずに、雑記号が入力されています。\r\r"
    "集計場所を設定するか、雑記号を消してください";
inline constexpr const char* kZatsuOverlapMessage =
    "雑集計オプションの設定が正しくありません。\r\r同じ雑記号が設定されているか、\r\r"
    "他の設定名称の先頭文字が設定されています。";
inline constexpr const char* kSpanBasisOpenMessage =
    "連続梁の鉄筋用スパンの表示を決定ボタンで閉じてから計算をかけてください。";
inline constexpr const char* kNamesUnmatchedQuestion =
    "伏図とリスト部で名称が照合できないものがあります。\r\nメインメニューに戻ってデータ照合を行う必要がありま"
    "す。"
    "\r\nこのまま計算を続行した場合、正しい結果が得られない場合があります。\r\n\r\n計算を中止しますか。";
inline constexpr const char* kShiyoNumbersBadMessage = "仕様のデータに異常があります。確認してください。";
inline constexpr const char* kTeiRangeBadMessage =
    "「使用する鉄筋の定尺長の設定」の定尺長が範囲外です。設定をやり直してください。";
inline constexpr const char* kJointNotNumberMessage = "継手の長さが数値ではありません：";
inline constexpr const char* kAnchorNotIntegerMessage = "隣り合う梁の定着の条件が整数ではありません：";
inline constexpr const char* kCalcRunningText = "計 算 中 で す";
inline constexpr const char* kNotComputedMessage = "次の部位は計算されていません：";
inline constexpr const char* kNoTotalsMessage = "総集計は作成されていません。";

// The summaries the result editor keeps in the work folder, after the project's name: a run
// deletes them first so that the editor builds them anew from its results.
inline constexpr const char* kStockSummarySuffix = "鉄筋集計.csv";
inline constexpr const char* kWeldSummarySuffix = "圧接集計.csv";
inline constexpr const char* kSummaryNotDeletedMessage = "前回の集計ファイルを削除できませんでした：";

// The folders of the run and what the window does during it.
struct CalcRunContext {
    std::filesystem::path WorkDir, ProgDir;
    // Before the engines: the name collation, which sets CalcVars().ShougouOK; none checks
    // nothing.
    std::function<void()> CollateNames;
    // Before each engine of ranges 1 and 2 with its floor and type; once per floor with the
    // chosen type in ranges 3 and 4.
    std::function<void(int32_t floor, int32_t type)> Progress;
    // When the engines are done or the run stops among them, before any message of its end:
    // what Progress showed goes.
    std::function<void()> ProgressEnd;
};

// The run. It stops with a message at the first failed check, when a loader of the stock
// lengths or the shiyo fails, or when a file cannot be read or written (the file message);
// it is cancelled after the engine that set CalcCancel. A member type without an engine is
// computed by none, one with a partial engine in part: both are named at the end in place of
// kCalcFinishedMessage. Without the totals no ResultOut4.tes is written. The joint boxes of
// `controls` are refilled when empty. From before the first engine until the end files are
// written and synced the work folder is marked unfinished for results (DerivedFilesRun), which
// the result files are written in place under: a run that stops, is cancelled or killed leaves
// its results marked, and the memo, prints, CSV files and result editor refuse them until a run
// ends.
CalcRunOutcome RunCalculation(CalcWindowControls& controls, const CalcRunContext& context);

}  // namespace tesk
