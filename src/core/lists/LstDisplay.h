#pragma once
// What the member-list window shows of the entry at LstIndex: the entry is loaded into the
// working records, a few out-of-range fields are put right there (shape 0, a below-member
// location outside 1..15, an old single hoop code, a wall neither single nor double), and
// every text and choice of the page is worked out here. The window and its panels copy
// these values into their widgets and decide nothing themselves.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lists/LstAddFormula.h"
#include "core/lists/LstNavigation.h"

namespace tesk {

struct ListMenu;

// Empty for exactly 0, else three decimals.
std::string FloatToStr3OrBlank(float value);

// The texts of the body cells of one grid, (column, row) 1-based below the fixed header row
// and caption column; a cell not written is empty.
class CellTexts {
  public:
    CellTexts() = default;
    explicit CellTexts(GridSize shape);  // the shape with its header row and column
    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    // A cell outside the grid is ignored (reads empty).
    void Set(int32_t col, int32_t row, std::string text);
    const std::string& At(int32_t col, int32_t row) const;

  private:
    int32_t rows_ = 0, cols_ = 0;
    std::vector<std::string> cells_;
};

// The eight edits of one hoop row: diameter, count or pitch, legs across, legs along,
// correction across and its places, correction along and its places.
using HoopTexts = std::array<std::string, 8>;

struct LstEntryView {
    std::string Number;                          // edNumber
    std::string Max;                             // lblMax
    int32_t FloorItem = 0;                       // cbLstFloor, floors listed from the top down
    std::optional<std::string> Name;             // cbLstName; nullopt leaves the box as typed
    int32_t FormworkItem = 0, ConcreteItem = 0;  // cbKatawaku, cbConcrete
    std::array<uint8_t, 3> CalcFlags{};          // ckbCalCon, ckbCalKata, ckbCalDo

    CellTexts Size, Iron, SizeE, Extra;                      // sgrSize, sgrIron, sgrSizeE, sgrExtra
    std::array<std::array<AddLineCells, kAddLines>, 3> Add;  // sgrAddC, sgrAddK, sgrAddT
    std::string Symbols1, Symbols2;                          // Label39, Label38

    // Shape buttons: footings BitBtn5..9 (code 1..5), columns BitBtn1..4, base columns
    // SpeedButton1..4 (code 1..4); 0 raises them all.
    int32_t ShapeButton = 0;
    int32_t BelowItem = -1;  // cbBelow; -1 for a type without it

    // Columns and base columns.
    bool LinkBoxEnabled = false;  // cbCBEqual
    uint8_t LinkBoxChecked = 0;
    int32_t BaseTieItem = -1;  // rgBCHaba (columns)
    int32_t CHoopItem = -1, GHoopItem = -1, HabaRangeItem = -1;
    std::array<std::optional<HoopTexts>, 6> Hoops;  // hoop rows 1..6; nullopt: left as they are
    int32_t TopItem = -1;                           // RadioGroup1 and Edit2 (base columns)
    std::string TopText;
    int32_t BarRiseItem = -1;  // rgMainBarH and edMainBarH (base columns)
    std::string BarRiseText;

    // Girders.
    int32_t StrItem = -1;  // rgStr
    std::string NunoName;  // cbNbase selects its first item equal to it, else keeps its choice

    // Pressure slabs and slabs.
    uint8_t Mochi = 0;                                   // chkMochiR / chkMochiS
    std::array<uint8_t, 4> Bend{};                       // short, long, short reversed, long reversed
    std::optional<std::string> Section;                  // edSection, with the name only
    std::optional<bool> VoidRows;                        // ShowVoidRows, with the name only
    std::array<std::string, 4> EndTexts;                 // edXU, edYU, edXD, edYD (pressure slabs: ...R)
    std::array<std::array<std::string, 6>, 5> Openings;  // sgrRPlateOpen / sgrSlabOpen rows 1..5
    bool OpeningsShown = false;  // pnRPlateOpen / pnSlabOpen fills its parent, else width 0

    // Walls.
    int32_t WallItem = -1;  // rgWall
};

// Loads entry LstIndex of the current type into the working entry (base columns: held
// within the list first), corrects it, arms the pictures (PictureRedraw 2 for footings,
// columns, girders and base columns) and gives what the page shows. With showName false
// the name box and, for slabs, the section caption and the void rows stay as they are.
LstEntryView ShowLstEntry(ListMenu& m, bool showName);
// The same for the working entry as it stands, without loading it.
LstEntryView ShowWorkingEntry(ListMenu& m, bool showName);

// The rows of sgrSizeE and sgrIron that only a void slab uses, shown or hidden together.
inline constexpr std::array<int32_t, 5> kVoidSizeERows = {1, 3, 6, 8, 9};
inline constexpr std::array<int32_t, 5> kVoidIronRows = {2, 4, 7, 9, 10};

// The lowered shape button of `lstKind` for shape code `code`; 0 when none is.
int32_t ShapeButtonOf(int32_t lstKind, int32_t code);

}  // namespace tesk
