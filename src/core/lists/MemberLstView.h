#pragma once
// The overview of one member type's list (一覧表): every entry name in a grid of 20 rows per
// column, the count, the duplicate-name marker, the floor steps, and the copy and erase of a
// marked block of cells. It owns no list: it works on the member-list window's lists and
// re-reads or writes their files at once.

#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

struct ListMenu;

inline constexpr int32_t kOverviewRows = 20;      // names per grid column
inline constexpr int32_t kOverviewCleared = 300;  // cells below this index are emptied on a refill
inline constexpr const char* kDuplicateNames = "重複名称有り";
inline constexpr const char* kAllFloors = "全階";

// A block of grid cells, columns and rows 1-based and inclusive; all 0 holds no cell.
struct CellBlock {
    int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
};

struct OverviewCell {
    int32_t Col = 0, Row = 0;
    bool operator==(const OverviewCell&) const = default;
};
// The cell of entry `index` (0-based): the names fill the grid column by column.
OverviewCell OverviewCellOf(int32_t index);
bool BlockHolds(const CellBlock& block, int32_t index);

struct MemberLstView {
    int32_t CopySourceFloor = 0;
    int32_t CopyTargetFloor = 0;
    CellBlock Range;
    bool HasDuplicateNames = false;
};

// What the grid and the boxes show after a refill.
struct OverviewFill {
    int32_t Count = 0;
    bool FloorEnabled = false;  // the floor box and buttons
    std::string FloorText;      // the floor's name, or "全階"
    std::vector<std::string> Names;
};

// The name of a floor; empty outside the floor tables.
const std::string& FloorNameOf(int32_t floor);

// Columns, girders and base columns are kept per floor.
bool OverviewPerFloor(int32_t kind);
// A floor 1 becomes 2 for columns and base columns; base columns stop at basements + 2.
void ApplyOverviewFloorRule(int32_t kind);
// The type's lists anew from the work folder: base columns rebuilt from the columns, the
// rest read as the window reads them (ReadLstDataToEdit).
void RereadLstKind(ListMenu& m, int32_t kind);

// Reads the current type's files and gives what the window shows; sets the duplicate flag and
// whether the read was refused.
OverviewFill FillMemberGrid(ListMenu& m, MemberLstView& v);
// Whether two entries of the list shown (per-floor types: of CurrentFloor) share a name.
bool CheckDuplicateNames(const ListMenu& m);

// The floor buttons of columns, girders and base columns; the caller refills.
void StepOverviewFloorUp(int32_t kind);
void StepOverviewFloorDown(int32_t kind);

// コピー元範囲指定: the block and the floor it was marked on.
void MarkCopyBlock(MemberLstView& v, const CellBlock& selected);
// コピー先へコピー実行: the entries of the marked block of the source floor appended, with
// their companions, to the list of the current floor, and the type's files written. Throws
// FileError as WriteLstData; the caller refills. A refused type asks first (MayChangeLists).
void CopyMarkedBlock(ListMenu& m, MemberLstView& v);
// 抹消 実行: the entries inside `selected` of the list shown removed with their companions,
// the files written and read back, after asking as the copy does. Throws FileError as
// WriteLstData; the caller refills.
void EraseBlock(ListMenu& m, MemberLstView& v, const CellBlock& selected);

// What the member-list window does when the overview closes: the type re-read, the floor
// fixed for it, and the position after its last entry fetched.
void ReturnFromOverview(ListMenu& m);

}  // namespace tesk
