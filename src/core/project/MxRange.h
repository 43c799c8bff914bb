#pragma once
// The input-defaults window without its widgets: what each page shows of the project-wide
// tables, what an entry in its grids and edits stores, and where the focus goes next. Rows,
// layers and locations count from 1 as on screen; column 0 is the grid's first column.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesk {

inline constexpr const char* kMxRangeCaption = "入力初期値設定";
inline constexpr int kKataRows = 100;
inline constexpr int kBarRows = 100;
inline constexpr int kBelowItemRows = 10;
inline constexpr int kBelowLocations = 15;
inline constexpr int kBelowLayerRows = 10;
inline constexpr int kJointFlagCount = 14;

struct GridTexts {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;  // rows[0] is row 1
};

// The edits of the girder page.
enum class GirderEdit {
    Mm1,
    Mm2,
    Mm3,
    Mx1,
    Mx2,
    KeiH1,
    KeiH2,
    KeiH3,
    KeiH4,
    HabaD,
    HonH1,
    HonH2,
    HonH3,
    HonH4,
    HabaH
};
inline constexpr int kGirderEditCount = 15;

struct MxRangePage {
    GridTexts grid;   // page 1 the formwork names, page 2 the bar table, page 3 the below items
    GridTexts below;  // page 3: the layers of the location
    std::array<std::string, kGirderEditCount> edits;  // page 4, indexed by GirderEdit
};

// The texts of page 1..5; `location` (1..15) chooses the layers of page 3, whose item numbers
// outside 1..10 are set to 0 on the way.
MxRangePage FillMxRangePage(int page, int location);

// Location tab caption ("基礎下" .. "他１０").
std::string BelowLocationTab(int location);

// Reads the three tables from the work folder, each only when its file is there.
void LoadMxRangeTables();

struct CellText {
    int row;
    int column;
    std::string text;
};

// The outcome of Enter in a grid: the cells to show anew and the cell that is current next.
struct GridEntry {
    std::vector<CellText> cells;
    int row = 0;
    int column = 0;
};

// Formwork names (column 1 of rows 1..100).
GridEntry EnterKataName(int row, std::string_view text);
// Moves the names that are left to the front, keeping their order.
void CompactKataNames();

// Bar table: Enter in column 1 (diameter), 2 (unit weight) or 3 (grade) of rows 1..100 stores
// the text and moves on as Enter does; a refused value keeps the cell current. Here and in the
// other name entries a text longer than its field is refused with its message, never cut.
GridEntry EnterBarCell(int row, int column, std::string_view text);
void DeleteBarGrade(int row);
std::string UnitWeightText(float weight);

enum class EditorKey { Enter, Up, Down, Left, Right };
struct CellPos {
    int row;
    int column;
};
// Where the bar table's editor goes from (row, column 1..3).
CellPos MoveCellEditor(int row, int column, EditorKey key);
// Where it stands when the bar page is shown: the diameter of the first row after the nine
// built-in diameters.
inline constexpr CellPos kFirstFreeBarCell{10, 1};

// The grids of the window and what their cells let the user type.
enum class MxGrid { KataName, IronKind, BelowReg, Below };
struct MxGridRules {
    int fixedColumns = 0;        // leading columns that show row numbers and take no entry
    bool keepsTypedText = true;  // false: a cell editor left without Enter stores nothing
};
MxGridRules GridRulesOf(MxGrid grid);

// Below-member items (columns 1 name and 2 unit of rows 1..10).
std::optional<int> FirstFreeBelowItemRow();  // the first empty name among rows 4..10
GridEntry EnterBelowItem(int row, int column, std::string_view text);

// Layers of a location (column 0 item, column 1 thickness of layers 1..10).
GridEntry EnterBelowLayer(int location, int layer, int column, std::string_view text);
// Removes the layer; the ones below move up and the last becomes empty.
void RemoveBelowLayer(int location, int layer);

struct GirderEntry {
    std::vector<std::pair<GirderEdit, std::string>> texts;  // the edits to show anew
    GirderEdit focus;
};
GirderEntry EnterGirderEdit(GirderEdit edit, std::string_view text);

// The joint check boxes as JointFlags holds them, and the close of the window: the boxes go
// back into JointFlags, the tables are written to the work folder and, when the user wants
// them shared, to the program folder too. A write that fails is reported and stops there.
std::array<bool, kJointFlagCount> JointChecks();
void CloseMxRange(const std::array<bool, kJointFlagCount>& checks);

}  // namespace tesk
