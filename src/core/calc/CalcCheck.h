#pragma once
// The data check of the calculation window: the names placed on the plans collated with the
// member lists and opening types (CollateNames, also run before every calculation), the list
// values and plan wall heights out of range, the list names no plan uses, and the prints of
// both grids.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"

namespace tesk {

class TCalcMenu;
struct IronRow;
struct HoopRow;

inline constexpr int kCheckColumns = 5;
inline constexpr int kFszGridRows = 500;
inline constexpr int kLstGridRows = 100;

inline constexpr const char* kCheckDoneMessage = "ﾁｪｯｸが終了しました";
inline constexpr const char* kReverseAllPlacedMessage =
    "照合が終了しました。\r\nリスト部に登録されている全名称が伏図に配置されています。";
inline constexpr const char* kThresholdNotNumberMessage = "判定値には数値を入力してください。";
inline constexpr std::array<const char*, 5> kCollationNote{"", "  照合が終了しました．．．", " ",
                                                           " 伏図に入力されている部位名称は",
                                                           " すべてリスト部に入力されています"};
inline constexpr std::array<const char*, 6> kCheckItems{"ﾋﾟｯﾁ本数ﾁｪｯｸ(リスト部)",
                                                        "梁天のSL差の値ﾁｪｯｸ(リスト部)",
                                                        "壁高（伏図高さ入力値）",
                                                        "伏図で配置されてない部材名",
                                                        "",
                                                        ""};

// A string grid of the check: rows of cell texts, row 0 the headings. Writing past the last
// row adds rows, so no result is lost.
class CheckGrid {
  public:
    explicit CheckGrid(int rows);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Cell(int row, int col) const;
    void Set(int row, int col, std::string text);
    // Empties every cell of rows 1 and on; the headings stay.
    void ClearBody();

  private:
    std::vector<std::array<std::string, kCheckColumns>> rows_;
};

// The threshold edits of the check, as typed. An empty one is refilled before it is read.
struct CheckThresholds {
    std::string Edit3 = "99";     // a pitch at or below it is flagged
    std::string Edit33 = "1001";  // a pitch at or above it, refilled with 1000
    std::string Edit4 = "100";    // a count at or above it
    std::string Edit5 = "1";      // a girder top level of that magnitude (m)
    std::string Edit6 = "10";     // a wall height of that magnitude (m)
};

// What the data-check mode of the window shows.
struct DataCheckState {
    CheckGrid Fsz{kFszGridRows};
    CheckGrid Lst{kLstGridRows};
    CheckThresholds Thresholds;
    bool AllMatched = false;  // the collation found every name: its note is shown
};

// The headings of the list grid for a check item; other items leave them.
void SetLstHeadings(CheckGrid& lst, int32_t item);

// The flagged values of one bar row or value for the check item, appended to `text`. False
// when a threshold the test needs holds no number (kThresholdNotNumberMessage is not shown).
bool AbNomalInput(const IronRow& row, int32_t item, CheckThresholds& t, std::string& text);
bool AbNomalInputSub(const HoopRow& row, int32_t item, CheckThresholds& t, std::string& text);
bool AbNomalInputSingle(float value, int32_t item, CheckThresholds& t, std::string& text);

// Sets ShougouOK. Run mode (`check` null): the lists and plans are loaded and the first placed
// name no list defines sets ShougouOK to 0. Data-check mode: for item 3 only the list names
// no plan uses are listed (over the data loaded last); otherwise the data are loaded, the list
// values checked into the list grid and every unmatched name listed once per floor and pass.
// False when a threshold holds no number: its message is shown, the rows so far stay. A file
// that cannot be read throws FileError.
bool CollateNames(TCalcMenu& menu, DataCheckState* check, const std::filesystem::path& workDir,
                  const std::filesystem::path& progDir);

// ﾁｪｯｸ開始: both grids cleared, the item's headings, the collation, then kCheckDoneMessage.
bool DataCheckButton(TCalcMenu& menu, DataCheckState& check, int32_t item,
                     const std::filesystem::path& workDir, const std::filesystem::path& progDir);
// The item chosen in the combo: items 0..2 become the check item; the result is the
// threshold panel to show (0..2), -1 for none.
int32_t ChooseCheckItem(int32_t index);

// The prints of the grids: 210 entries a page in 7 blocks of 30 lines, each page its own job.
enum class CheckPrint { Collation, ListCheck };
inline constexpr int kCheckEntriesPerPage = 210;
// Entries are the grid rows from row 1 on while their name column is filled.
int CheckPrintEntries(const CheckGrid& grid);
int CheckPrintPages(const CheckGrid& grid);
// Draws page `page` (from 0) of the print.
void DrawCheckPage(Canvas& c, const CheckGrid& grid, CheckPrint kind, int page, std::string_view projectName);

}  // namespace tesk
