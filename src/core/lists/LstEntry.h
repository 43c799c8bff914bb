#pragma once
// The member-list window's state without its widgets: every list, the working copy of the
// entry on show, and where it sits. The window never edits a stored entry in place: it
// fetches one into the working records, changes them and stores them back.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "core/lists/LstFiles.h"

namespace tesk {

inline constexpr const char* kNameDuplicate = "名称を再入力してください（重複）";
inline constexpr const char* kNameMissing = "名称を登録してください";
inline constexpr const char* kLstValueOutOfRange = "リストデータに入力できる範囲を超えた値があります。";

// The bounds the window takes: the values of the size and extra grids, and the footing
// cut-outs.
inline constexpr std::pair<float, float> kLstValueRange{-99.99f, 99.99f};
inline constexpr std::pair<float, float> kCutOutRange{0.0f, 99999.99f};

struct WorkingEntry {
    FootingLstRecord Footing;
    ColumnLstRecord Column;
    ColumnHoopRecord ColumnHoop;
    ColumnAddRecord ColumnAdd;
    BaseColumnLstRecord BaseColumn;
    BaseColumnHoopRecord BaseHoop;
    BaseColumnAddRecord BaseAdd;
    GirderLstRecord Girder;
    NunoLstName Nuno;
    RPlateLstRecord RPlate;
    SlabVoidPartRecord RPlateVoid;
    SlabLstRecord Slab;
    SlabVoidPartRecord SlabVoid;
    WallLstRecord Wall;
    VoidSlabLstRecord VoidSlab;
};

struct ListMenu {
    std::filesystem::path Dir;  // the work folder
    LstData Data;
    WorkingEntry Work;
    int32_t LstKind = kLstFooting;
    int32_t LstIndex = 0;  // position of the working entry; the list length for a new entry
    int32_t CopyFloor = 1;
    uint8_t EntryAppended = 0;
    uint8_t EntryCopied = 0;
    std::string NameBoxText;  // the text of the name box
    // Per direction (short side, long side): the user set the working slab's bend boxes by
    // hand, and the automatic bend check leaves them as they are. Cleared for every other
    // entry fetched or started.
    std::array<uint8_t, 2> BendByHand{};
    // Member types (1..8) whose files were refused as damaged when their page opened: their
    // lists hold what could be read, and nothing is written over the damaged files until the
    // user agrees to go on with it (MayChangeLists).
    std::array<bool, 9> ReadRefused{};
    // 2: the section pictures are to be drawn.
    int32_t PictureRedraw = 0;
    // While 1, the copy box copies only the additional part of its source.
    uint8_t AddPartEditMode = 0;
    int32_t AddGridCycle = 0;  // the additional-part grid Tab went to last, 1..3; 0 none yet
    // The project's concrete type names (type i + 1 at [i]) and the symbol names of the five
    // shiyo sets, ten each, as the window read them when it opened.
    std::array<std::string, 100> ConcreteNames;
    std::array<std::string, 50> SpecSymbols;
};

// The name of the working entry of the current type.
const std::string& WorkingName(const ListMenu& m);
std::string& WorkingName(ListMenu& m);
// The name of entry i of the current type's list of `floor`; empty past the end.
std::string LstEntryName(const ListMenu& m, int32_t floor, int32_t i);

void FetchLstEntry(ListMenu& m);
// Appends (index = list length) or replaces the entry at index of `floor`'s list. A working
// entry without a name takes the name box's text, cut to 6 bytes on a character boundary,
// unless that name is taken or empty: then the message is shown, nothing changes and the
// result is false.
bool StoreLstEntry(ListMenu& m, int32_t index, int32_t floor);
void DeleteLstEntry(ListMenu& m);
void ClearLstEntry(ListMenu& m);
// The defaults of a new entry of the current type.
void InitLstEntry(ListMenu& m);

enum CalcFlag : int32_t { kCalcConcrete = 1, kCalcFormwork = 2, kCalcEarthwork = 3 };
// Stores one calculation check box; the result is the state the box is to show.
uint8_t StoreCalcFlag(ListMenu& m, int32_t which, uint8_t value);
uint8_t CalcFlagShown(const ListMenu& m, int32_t which);

// The value behind size-grid cell (column, row) of the current type; null for a cell without one.
float* SizeCell(ListMenu& m, int32_t row, int32_t column);
const float* SizeCell(const ListMenu& m, int32_t row, int32_t column);
// That value as the size grid shows it; empty for a cell without one.
std::string SizeCellText(const ListMenu& m, int32_t row, int32_t column);

// The range-checked value cells; false (range message shown, nothing stored) when refused
// or when the cell holds no value for the current type.
bool StoreSizeValue(ListMenu& m, float value, int32_t row, int32_t column);
bool StoreCutOutValue(ListMenu& m, float value, int32_t row, int32_t column);
bool StoreExtraValue(ListMenu& m, float value, int32_t row);

// The first size or cut-out of the footing that the window would not take: its captions and
// value ("ｻｲｽﾞ x 100.000"); empty when every one lies within.
std::string FootingOutOfRange(const FootingLstRecord& f);

// Moves CurrentFloor into the floors the current type has and makes it the copy floor.
void FixLstFloor(ListMenu& m);

}  // namespace tesk
