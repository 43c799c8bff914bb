#pragma once
// The batch-opening window of one floor as core logic: the grid of entered rows with its
// new-entry row, what Enter does in each cell, the pick lists, the position pad and the radio
// groups, the floor change and copy, the check at close and the printed pages.
//
// Every row keeps its bars as entered (the base) and the multipliers of the position in force;
// the count cells show base x multiplier. Confirming a position sets the multipliers again, so
// confirming it twice changes nothing and another position, even after one with a 0
// multiplier, gives back the bars of the base. A count typed under a position is its total:
// the base is the total divided by the multiplier where it divides evenly, else the total at
// x1. Rows read from a file take their base the same way.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/lists/EasyTategu.h"

namespace tesk {

class Canvas;

inline constexpr const char* kEasyTateguNameFirstMessage = "建具名から入力してください";
inline constexpr const char* kEasyTateguLengthMessage =
    "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。";
inline constexpr const char* kEasyTateguDeductMessage = "０か１のいずれかの数値を入力してください。";
inline constexpr const char* kEasyTateguSameFloorMessage = "同じ階のコピーは指定できません。";
inline constexpr const char* kEasyTateguCloseQuestion = "建具一括入力の作業を終了してもいいですか？";
inline constexpr const char* kEasyTateguPrintQuestion = "印刷を開始してよろしいですか？";
inline constexpr const char* kEasyTateguOverwriteQuestion =
    "壊れている建具一括入力データを上書きして保存しますか？";
inline constexpr const char* kEasyTateguReferenceItem = "ﾘｽﾄ部補強筋(参考用)";
inline constexpr const char* kEasyTateguTitle = "建具一括入力";

inline constexpr int kEasyColumns = 15;
inline constexpr int kEasyNameCol = 1;
inline constexpr int kEasyWallCol = 2;
inline constexpr int kEasyPositionCol = 3;
inline constexpr int kEasyPlacesCol = 4;
inline constexpr int kEasyDiaCol = 5;    // vertical; horizontal 7, diagonal 9
inline constexpr int kEasyCountCol = 6;  // vertical; horizontal 8, diagonal 10
inline constexpr int kEasyLengthCol = 11;
inline constexpr int kEasyConcreteCol = 12;  // then formwork 13 and rebar 14
inline constexpr int kEasyLastCol = 14;
inline constexpr int kEasyDiaItems = 20;  // bar-table rows offered by the diameter list
inline constexpr int kEasyRowsPerPage = 30;

// The headers of the grid and of the print.
extern const std::array<const char*, kEasyColumns> kEasyTateguHeaders;
extern const std::array<const char*, kEasyColumns> kEasyTateguPrintHeaders;
// The three lines of the help memo when the window opens.
extern const std::array<const char*, 3> kEasyTateguHelpLines;
// The pad panels 1..15 (pn1..pn15) and their captions: the keypad "1".."9", then "A".."F".
extern const std::array<const char*, 15> kEasyTateguPadCaptions;

using EasyTateguCells = std::array<std::string, kEasyColumns>;

struct EasyTateguRow {
    EasyTateguCells Cells;                  // column 0 the row number
    std::array<EasyTateguBars, 3> Base{};   // the bars as entered, by EasyTateguBarKind
    std::array<int32_t, 3> Times{1, 1, 1};  // the multipliers the count cells show them by
    std::string Kept;                       // the record's bytes as read; empty for a new row
};

// The pick lists filled from the project: the 20 bar names and, when the member lists exist,
// the reference item and one line per wall entry ("W18/D13.本2.0/D13.D10本2.1/D10.本1.0/").
struct EasyTateguLists {
    std::vector<std::string> Names;  // the opening types
    std::vector<std::string> Walls;  // the wall entries
    std::vector<std::string> Kei;    // diameters, then the reference item and lines
};
EasyTateguLists EasyTategu_Lists(const std::filesystem::path& workDir);

enum class EasyTateguKey { Enter, ShiftDelete, Other };

// The rows of the floor shown, the cursor and what the radio groups show. Grid row r (1-based,
// row 0 the headers) is Row(r); rows 1..Count() are entered and row Count() + 1 is the
// new-entry row. Every change marks the rows the grid must show again.
class EasyTateguSheet {
  public:
    EasyTateguSheet();

    // Replaces the rows by the records and puts the cursor on column 1 of the new-entry row.
    void Load(const std::vector<EasyTateguRecord>& records);
    // The entered rows as the file keeps them.
    std::vector<EasyTateguRecord> Records() const;

    int Count() const { return count_; }
    int GridRows() const { return static_cast<int>(rows_.size()) + 1; }
    const EasyTateguRow& Row(int gridRow) const { return rows_.at(static_cast<std::size_t>(gridRow - 1)); }
    const std::string& Cell(int gridRow, int col) const {
        return Row(gridRow).Cells.at(static_cast<std::size_t>(col));
    }
    // A cell as typed; Enter checks it.
    void SetCell(int gridRow, int col, std::string text);

    int CurRow() const { return curRow_; }
    int CurCol() const { return curCol_; }
    void SetCursor(int gridRow, int col);

    // The key action on the current cell.
    void Key(EasyTateguKey key, const EasyTateguLists& lists);

    // The pick lists and the pad, by item index; each acts on an entered row or the new-entry row.
    void PickName(const std::string& name, const EasyTateguLists& lists);
    void PickWall(const std::string& wall, const EasyTateguLists& lists);
    void PickPlaces(int item, const EasyTateguLists& lists);
    void PickDia(int item, const EasyTateguLists& lists);
    void PickCount(int item, const EasyTateguLists& lists);
    void PickPosition(int panel, const EasyTateguLists& lists);  // 1..15
    // The radio groups: 0 the length (rgTateType), 1..3 the deductions; item as clicked.
    void PickRadio(int group, int item, const EasyTateguLists& lists);

    // The item each radio group shows (-1 none) and the lit pad panel (1..15, 0 none).
    const std::array<int, 4>& Radios() const { return radios_; }
    int LitPanel() const { return litPanel_; }

    // The grid rows changed since the last call, as [first, last] (first > last: none).
    std::pair<int, int> TakeChanged();

    // "No<row>…" for every problem of the entered rows, in row order.
    std::vector<std::string> Problems() const;

  private:
    EasyTateguRow& At(int gridRow) { return rows_.at(static_cast<std::size_t>(gridRow - 1)); }
    std::string& CellAt(int gridRow, int col) { return At(gridRow).Cells.at(static_cast<std::size_t>(col)); }
    void NewRow(int gridRow);
    void Touch(int gridRow);
    bool Pickable() const { return curRow_ >= 1 && curRow_ <= count_ + 1; }
    void ShowRadio(int col);
    void Enter(const EasyTateguLists& lists);
    void ShiftDelete();
    void FillFromWall(const EasyTateguLists& lists);
    void ConfirmPosition();
    void TakeBars(int gridRow, int kind);
    void ShowBars(int gridRow, int kind);

    std::vector<EasyTateguRow> rows_;
    int count_ = 0;
    int curRow_ = 1, curCol_ = 1;
    std::array<int, 4> radios_{-1, -1, -1, -1};
    int litPanel_ = 0;
    int changedFrom_ = 1, changedTo_ = 0;
};

// The window's floors and files around the sheet: the floor shown, its file read and written,
// a damaged file kept until the user agrees to write over it.
class EasyTateguWindow {
  public:
    explicit EasyTateguWindow(std::filesystem::path workDir);

    // Reads the pick lists and the current floor (0 becomes 1).
    void Show();

    EasyTateguSheet Sheet;
    EasyTateguLists Lists;
    std::vector<std::string> Memo;

    int Floor() const { return floor_; }
    // The floor box item (top floor first) of a floor, and the floor of an item.
    static int ItemOfFloor(int floor);
    static int FloorOfItem(int item);
    // Saves the floor shown and shows the floor of the item; false when the floor stays (the
    // same floor, or its rows could not be written).
    bool ChangeFloor(int item);
    // Asks, then replaces the rows by those of the item's floor (kept unsaved).
    void CopyFloor(int item);
    enum class SaveResult { Written, KeptDamaged, Failed };
    // Writes the floor shown, asking first when its file was refused as damaged; a failure
    // shows its message.
    SaveResult Save();
    // Fills Memo with the problems and asks; true to close (the caller saves).
    bool CanClose();
    // Asks and saves; true when there are rows to print.
    bool AskPrint();
    // The cells of the entered rows, for the print.
    std::vector<EasyTateguCells> PrintRows() const;

  private:
    void Read();

    std::filesystem::path workDir_;
    int floor_ = 1;
    bool broken_ = false;  // the floor's file was refused: writing asks first
};

// The number of printed pages of n rows, and page `page` (0-based) of the rows on the canvas.
int EasyTategu_PageCount(int rows);
void EasyTategu_PrintPage(Canvas& canvas, const std::vector<EasyTateguCells>& rows, int page,
                          std::string_view projectName);

}  // namespace tesk
