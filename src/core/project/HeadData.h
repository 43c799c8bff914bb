#pragma once
// The project header window's logic: the checks of its edits and grids, floor renaming, the
// hidden wall-type switch, the close check and the files the window writes when it closes. It
// works on the project-wide ProjectHeader, FloorCount, FloorNames and FloorAreas; the window
// hands it the typed texts and shows what it returns. Refusals show their message here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Global.h"
#include "core/state/ProjectHeaderRecord.h"

namespace tesk {

inline constexpr const char* kHeaderFile = "Bukken.tes";
inline constexpr const char* kFloorNameFile = "FloorName.tes";
inline constexpr const char* kFloorAreaFile = "KaiArea.tes";
inline constexpr const char* kHeaderCsvFile = "物件概要.csv";
inline constexpr const char* kWallTypeMarkerFile = "Kabe7391.tes";
inline constexpr const char* kColumnBaseLinkFile = "CBequal.tes";
inline constexpr const char* kMemberCountFile = "SecNumLstNew2.tes";

// The Shiyo sheet files a project gets from the program folder, in copying order.
inline constexpr const char* kSharedSpecFiles[] = {
    "ShiyoTypeNew.tes", "ShiyoKikaku3XX.tes", "ShiyoFgHokyo3X.tes", "ShiyoBigCFormula3X.tes",
    "ShiyoEGSet.tes",   "ShiyoListBox.tes",   "ShiyoNameReg3X.tes",
};

inline constexpr int32_t kWallTypeModeOn = 7391;
inline constexpr const char* kWallTypeCodeKey = "WallTypeCode";
inline constexpr const char* kWallTypeCodeDefault = "7391";

inline constexpr const char* kFloorCountsRangeMessage =
    "階数が入力範囲外です。入力範囲は\r\n地下 0 から 10、地上 0 から 100、ＰＨ 0 から 50 まで、"
    "\r\n地下・地上・ＰＨの合計は 99 までです。";
inline constexpr const char* kUnencodableTextMessage = "使用できない文字が含まれています。";
inline constexpr const char* kNameCharMessage = "物件名に \\/:,;*?\"<>| は使用できません。";
inline constexpr const char* kNoFloorsMessage =
    "階数を設定してください。基礎工事のみの入力の場合も１階建てで設定して下さい";
inline constexpr const char* kFloorTotalChangedQuestion =
    "トータルの階数に変更がありました。\r\n\r\nこのまま終了してもよろしいですか？\r\n\r\n\r\n\r\n";
inline constexpr const char* kWallTypeDoneMessage = "壁式プログラムへ変更しました。";
inline constexpr const char* kWallTypeFailedMessage = "壁式プログラムへの変更に失敗しました";

inline constexpr const char* kListMoveCaption = "階数変更にともなうリストデータ（柱と梁）の階移動";
inline constexpr const char* kListMoveStartCaption = "リスト部データ移動開始";
inline constexpr const char* kNoFloorChangeMessage = "階数に変更はありません。";
inline constexpr const char* kNoColumnFoundationMessage = "柱では基礎階を指定することはできません。";
inline constexpr const char* kListMoveQuestion =
    "リストデータの階移動を行います。開始してよろしいですか？\r\n";
inline constexpr const char* kNoListSourceMessage = "階の指定がされていませんので、作業を中止します。";
inline constexpr const char* kListMoveDoneMessage = "リストデータの階移動が終了しました。";
inline constexpr const char* kFoundationColumnMark = "*****";

enum class HeaderRead { Missing, Damaged, Read };
// What is wrong with a damaged header file, after its name in a message.
inline constexpr const char* kHeaderNotAFile = "ファイルではありません。";
inline constexpr const char* kHeaderWrongLength = "ファイルの長さが正しくありません。";
inline constexpr const char* kHeaderNotANumber = "数値でない値があります。";
// The header file of `dir` into `header`. A file of another size than the record, or one
// whose reals are not numbers, or a header name that is no file (a folder), is damaged and
// leaves `header` as it was; `fault` then says which of these it is.
HeaderRead ReadHeaderFile(const std::filesystem::path& dir, ProjectHeaderRecord& header,
                          std::string_view& fault);
HeaderRead ReadHeaderFile(const std::filesystem::path& dir, ProjectHeaderRecord& header);

// True when the floor counts fit the floor tables: below 0..10, above 0..100, penthouse
// 0..50, and all floors with the foundation floor at most kMaxFloors. A header that fails is
// refused with kFloorCountsRangeMessage.
bool HeaderFloorCountsValid(const ProjectHeaderRecord& header);

// The edits of the window, in the order Enter walks through them.
enum class HeadEdit { Build, Code, AreaK, AreaN, AreaS, Kaisu1, Kaisu2, Kaisu3, Year, Month, Day, Man };
inline constexpr int kHeadEditCount = 12;

// The texts of the edits, indexed by HeadEdit.
using HeadDataFields = std::array<std::string, kHeadEditCount>;

// What an edit keeps of a text as it is typed: the name and the site keep to the bytes their
// field holds; the others keep all of it.
std::string HeadEditTyped(HeadEdit edit, std::string_view text);

struct GridRow {
    std::string Label;
    std::string Value;
};

enum class CloseVerdict { Close, StayAtName, Stay };

// The list-move grid: its columns as the handlers number them, and its rows.
inline constexpr int kListMoveColumnSource = 3;  // "柱"
inline constexpr int kListMoveGirderSource = 4;  // "梁"
struct ListMoveRow {
    std::string Number;   // two blanks and the row number
    std::string OldName;  // empty below the old floors
    std::string NewName;  // empty below the new floors
};

// The part of the window's logic that remembers the header as it was shown.
class HeadDataForm {
  public:
    // Refreshed at every showing of the window.
    std::array<std::string, 11> GLLabels;                   // labels of the ground-level rows
    std::array<int32_t, 3> OldFloorCounts{};                // below, above, penthouse when shown
    std::array<std::string, kMaxFloors + 1> OldFloorNames;  // 1..100, names when shown

    // The list move: on while the floor-name grid is in its list-move layout; for new floor f,
    // the old floor whose column-group entries and whose girder entries it takes (0 keeps
    // those of old floor f).
    uint8_t ListMoveActive = 0;
    std::array<int32_t, kMaxFloors + 1> ColumnSourceFloor{};
    std::array<int32_t, kMaxFloors + 1> GirderSourceFloor{};

    // GLLabels for `below` basements: B<n>SL-B<n>GL from the deepest up, then 1SL-1GL.
    void BuildGLLabels(int32_t below);

    // Showing the window: remembers the counts and names as they are now, builds GLLabels and
    // returns the texts of the edits.
    HeadDataFields BeginHeadData();

    // Takes the text of an edit as it is left. False when refused (the message has been shown):
    // the header is unchanged and the edit should get the focus back. A changed floor count
    // rebuilds the standard floor names; the caller then refreshes the grids.
    bool TakeHeadEdit(HeadEdit edit, std::string_view text);

    // The list-move button is usable while the total of the counts differs from the one shown.
    bool ListFloorChangeEnabled() const;

    // GLLabels[i - 1] and GroundLevels[i] for row i.
    std::vector<GridRow> GroundLevelRows() const;

    // Whether the window may close now; asks when the floor total changed in a project with
    // member lists.
    CloseVerdict HeadDataCloseQuery(const std::filesystem::path& workDir) const;

    // Closing: writes the header, floor names, floor areas and the text export together, then
    // reloads the input defaults and gives the project whatever default and Shiyo sheet files
    // it lacks from progDir. Throws FileError when a file cannot be written; the steps after it
    // do not run.
    void HeadDataClose(const std::filesystem::path& workDir, const std::filesystem::path& progDir) const;

    // Shift-JIS text, lines ending with CR LF.
    std::string HeaderCsvBytes() const;

    // The floors of the table as it was shown, with the foundation floor.
    int32_t OldFloorCount() const;

    // The move button in its first state: when the floor total changed in a project with member
    // lists, turns the move layout on with every source cleared; otherwise shows that nothing
    // changed and returns false.
    bool BeginListMove(const std::filesystem::path& workDir);
    // Rows 1..max(old, new floors), at least one.
    std::vector<ListMoveRow> ListMoveRows() const;
    // Enter in a source cell of row `row` (new floor): stores the source and returns what the cell
    // shows; nullopt, with a message and nothing stored, for a text that is neither an old floor
    // name nor a whole number.
    std::optional<std::string> EnterListSource(int column, int row, std::string_view text);
    // Leaving the grid: the texts of `column` for rows 1..FloorCount, matched against the old names
    // as they stand.
    void TakeListSources(int column, const std::vector<std::string>& texts);
    // What a source cell shows for the stored source.
    std::string ListSourceText(int column, int row) const;
    // True when any new floor has a source.
    bool ListSourcesGiven() const;
    // The current floor table becomes the one the window compares against.
    void AcceptFloorTable();

  private:
    int32_t& SourceOf(int column, int row);
    // The first old floor of that name, 0 for none.
    int32_t OldFloorNamed(std::string_view name, bool trimmed) const;
};

// Grid contents. Rows and columns are numbered from 1 as the functions below take them.
std::vector<GridRow> HeightGridRows();  // floor r + 1 for row r; at least one row
std::vector<GridRow> AreaColumns();     // floor c for column c = 1..FloorCount
std::vector<std::string> RenameRows();  // FloorNames[r + 1] for row r; at least one row

// Enter in the height grid: -99.99 to 99.99 into FloorHeights[row + 1]. False when refused
// (the cell should be cleared).
bool EnterFloorHeight(int row, std::string_view text);
// Enter in, or leaving, the ground-level grid: -999 to 999 into GroundLevels[row].
bool EnterGroundLevel(int row, std::string_view text);
// Enter in the area grid: any real (an empty cell is 0) as the area of floor `column`.
bool EnterFloorArea(int column, std::string_view text);
// Leaving the area grid: every column as Enter takes it, texts[c - 1] for column c; stops at
// the first refused column and returns it, 0 when all were taken.
int TakeFloorAreas(const std::vector<std::string>& texts);
// Enter in the renaming grid: FloorNames[row + 1] := text cut to 10 bytes.
bool RenameFloor(int row, std::string_view text);
// Leaving the renaming grid: every row as Enter takes it; the first refused row, 0 when none.
int TakeFloorNames(const std::vector<std::string>& texts);
// The standard names for the stored counts.
void RestoreStandardFloorNames();

// The hidden switch: when `code` equals the configured access code, writes the marker file
// into workDir and sets WallTypeMode; shows the outcome. Throws FileError when the marker
// cannot be written (nothing changed then).
bool SwitchToWallType(std::string_view code, const std::filesystem::path& workDir);

// The bytes of the files, from the project-wide variables.
std::string HeaderFileBytes();
std::string FloorNameFileBytes();
std::string FloorAreaFileBytes();

}  // namespace tesk
