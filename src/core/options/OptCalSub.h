#pragma once
// The option formula window's lists of one member type and the files that hold them: the
// entries of <Type>OptNew2.tes with their counts in OptSecNumNew2.tes, the stair sections
// shared by every type and the parapet and balcony sections of a miscellaneous group.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/calc/CalcOptRecords.h"
#include "core/options/Mice_Var.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

inline constexpr const char* kStepKindFile = "StepKind.tes";
inline constexpr int32_t kStairType = 8;
inline constexpr int32_t kFirstZatsuType = 9;

// The parapet and balcony files of the miscellaneous group of member type 9..11; nullptr for
// another type.
const char* ParaKindFileOf(int32_t type);
const char* BalconyKindFileOf(int32_t type);

// The grids by their number (CurGrid): 1 concrete, 2 formwork, 3 rebar, 4 to 11, 13 and 14
// the earthwork slots, 12 the pressure welds.
inline constexpr int32_t kConcreteGrid = 1, kFormworkGrid = 2, kRebarGrid = 3, kWeldGrid = 12;
inline constexpr int32_t kOptGrids = 14;

// A grid of the window as text cells: row 0 the captions, column 0 the row numbers.
class OptGridCells {
  public:
    // The cells of grid `grid` (1..kOptGrids), all empty.
    explicit OptGridCells(int32_t grid = kConcreteGrid);
    int32_t ColCount() const { return cols_; }
    int32_t RowCount() const { return rows_; }
    std::string& Cell(int32_t col, int32_t row);
    const std::string& Cell(int32_t col, int32_t row) const;

  private:
    int32_t cols_, rows_;
    std::vector<std::string> cells_;
};

// What the window holds between a read and the next write: the lists are the truth.
struct OptCalState {
    OptCalState();

    std::filesystem::path WorkDir;
    int32_t CurMemberType = 0;  // 1..11
    std::array<int32_t, kOptMemberTypes> EntryCounts{};
    std::vector<OptEntryRecord> Entries;
    std::vector<StepKindRecord> StairSections;
    std::vector<ParaKindRecord> ParapetSections;
    std::vector<BalconyKindRecord> BalconySections;
    // A file of the last read was damaged or missing: the lists hold what was whole and nothing
    // is written until the user agrees to start afresh from them (MayChangeOptionData).
    bool ReadRefused = false;

    std::filesystem::path ProgramDir;  // the shared defaults (LTEIJNew.tes, ZatsuName.tes)
    OptEntryRecord WorkEntry;          // the entry shown
    OptEntryRecord ShownEntry;         // the entry as it was last shown, before any change
    int32_t EntryIndex = 0;            // 0-based; the count for a new entry
    StepKindRecord WorkStair;          // the section records being edited
    ParaKindRecord WorkParapet;
    BalconyKindRecord WorkBalcony;
    int32_t StairIndex = kSectionNone, ParapetIndex = kSectionNone, BalconyIndex = kSectionNone;
    struct SectionCopies {
        StepKindRecord Stair;
        ParaKindRecord Parapet;
        BalconyKindRecord Balcony;
    } CancelCopy;  // taken when the section page opens
    bool SectionPageOpen = false;
    int32_t SectionPage = 1;  // 1 parapets, 2 balconies of a miscellaneous group
    bool QuietClear = false;  // the formula creation clears without asking, keeping the section
    bool QuietErase = false;
    std::array<bool, 3> MemoShown{};               // concrete, formwork, rebar grid: memo in place of result
    int32_t EarthSlot = 1;                         // the earthwork slot whose item list is open
    int32_t EditCol = 1, EditRow = 1;              // the cell of the open grid editor
    int32_t ListEditCol = 1, ListEditRow = 1;      // the cell of the section bar grid's editor
    int32_t HighlightLabel = 0;                    // the picture mark drawn red, + 1; 0 none
    int32_t HoverLabel = -1, LastHoverLabel = -1;  // the mark under the mouse; -1 none
    std::vector<CanvasPoint> LabelAnchors;         // where each mark of the pictures stands
    TFormula Formula1;                             // A to C of the entry shown, t of the last rebar row
    int32_t CurGrid = kConcreteGrid;
    std::array<std::string, kConcreteTypeCount> ConcreteNames;  // of the project's shiyo
    std::array<OptGridCells, kOptGrids> Grids;                  // Grids[g - 1] is grid g

    OptGridCells& Grid(int32_t g) { return Grids.at(static_cast<std::size_t>(g - 1)); }
};

// Each type's count when there is no table to trust: the whole records of its entry file in
// `dir`.
std::array<int32_t, kOptMemberTypes> CountsFromEntryFiles(const std::filesystem::path& dir);

// The count of the current member type; 0 outside 1..11.
int32_t CurrentEntryCount(const OptCalState& s);

inline const std::string kOptRefusedQuestion = RefusedReadQuestion("計算式");

// Writes the entry file of the current type, its section files for a miscellaneous group,
// the count table and the stair sections as one commit. A failure is named in a message and
// leaves the old files and the counts as they were: false. After a refused read nothing is
// written (true).
bool WriteOptionFiles(OptCalState& s);

// Reads the count table, then the lists of the current type and the stair sections. Without
// a table (or with a broken one) each type counts the whole records of its entry file. Only
// whole, sound records are read, and a file is damaged when it holds another number of whole
// records than its count, a real that is no number or a value the window would not take, or
// when it is missing though the table counts entries of it. Each such file is named in a
// message, what it held before the damage is kept, and the read is refused (ReadRefused).
// False after such a message.
bool ReadOptionFiles(OptCalState& s);

// Whether the lists may change: after a refused read it asks first; Yes starts afresh from
// what the lists hold (the next save writes them), No leaves everything as it is.
bool MayChangeOptionData(OptCalState& s);

}  // namespace tesk
