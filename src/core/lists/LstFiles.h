#pragma once
// The member lists of a project as the list window and the calculation hold them, and
// their files in the work folder: back-to-back records without a header, all counted by
// SecNumLstNew2.tes. One save of a member type goes to disk as one set of files that are
// renamed into place together, so the count file never disagrees with the records.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lists/LstRecords.h"
#include "core/state/Global.h"

namespace tesk {

class AtomicFileSet;

enum LstKind : int32_t {
    kLstFooting = 1,
    kLstColumn = 2,
    kLstGirder = 3,
    kLstRPlate = 4,
    kLstSlab = 5,
    kLstWall = 6,
    kLstBaseColumn = 7,
    kLstVoidSlab = 8,
};

inline constexpr const char* kFootingLstFile = "FootingLstNew2.tes";
inline constexpr const char* kColumnLstFile = "ColumnLstNew2.tes";
inline constexpr const char* kColumnHoopFile = "HoopLstNew2.tes";
inline constexpr const char* kColumnAddFile = "ColumnAddLstNew.tes";
inline constexpr const char* kBaseColumnLstFile = "BColumnLstNew2.tes";
inline constexpr const char* kBaseColumnHoopFile = "HoopLstNew2B.tes";
inline constexpr const char* kBaseColumnAddFile = "BColumnAddLstNew.tes";
inline constexpr const char* kGirderLstFile = "GirderLstNew2.tes";
inline constexpr const char* kNunoLstFile = "NunoLst.tes";
inline constexpr const char* kRPlateLstFile = "RPlateLstNew2.tes";
inline constexpr const char* kRPlateVoidFile = "RPlateVoidLstNew2.tes";
inline constexpr const char* kSlabLstFile = "SlabLstNew2.tes";
inline constexpr const char* kSlabVoidFile = "SlabVoidLstNew2.tes";
inline constexpr const char* kWallLstFile = "WallLstNew2.tes";
inline constexpr const char* kVoidSlabLstFile = "VoidLstNew2.tes";
inline constexpr const char* kSecNumFile = "SecNumLstNew2.tes";
inline constexpr const char* kLinkFlagFile = "CBequal.tes";

inline constexpr const char* kLstDataBroken = "リストデータが壊れています。";
// What is wrong, after the name of the file.
inline constexpr const char* kLstTableMissing = "ファイルがありません（リストのファイルはあります）。";
inline constexpr const char* kLstTableLength = "ファイルの長さが正しくありません。";
inline constexpr const char* kLstCountOutOfRange = "件数が範囲を超えています。";
inline constexpr const char* kLstFileMissing = "ファイルがありません。";
inline constexpr const char* kLstCountsDisagree = " の件数と合いません。";  // after the file that counts it

// Entry indexes stay below 10000, the answer of a name search that found nothing.
inline constexpr int32_t kMaxLstEntries = 10000;

template <class T>
using PerFloor = std::array<std::vector<T>, kMaxFloors + 1>;  // slot f = floor f

struct LstData {
    std::vector<FootingLstRecord> Footings;
    PerFloor<ColumnLstRecord> Columns;
    PerFloor<ColumnHoopRecord> ColumnHoops;
    PerFloor<ColumnAddRecord> ColumnAdds;
    PerFloor<BaseColumnLstRecord> BaseColumns;
    PerFloor<BaseColumnHoopRecord> BaseHoops;
    PerFloor<BaseColumnAddRecord> BaseAdds;
    PerFloor<GirderLstRecord> Girders;
    PerFloor<NunoLstName> Nunos;
    std::vector<RPlateLstRecord> RPlates;
    std::vector<SlabVoidPartRecord> RPlateVoids;
    std::vector<SlabLstRecord> Slabs;
    std::vector<SlabVoidPartRecord> SlabVoids;
    std::vector<WallLstRecord> Walls;
    std::vector<VoidSlabLstRecord> VoidSlabs;

    SecNumTable SecNum;
    uint8_t LinkFlag = 0;  // 1: base columns follow their columns
    // Base-column records per floor that BColumnLstNew2.tes holds as last read or written;
    // a column save reads the file back by these and nothing else.
    std::array<int32_t, kMaxFloors + 1> BaseReadCount{};
    // What is wrong with the count table as last read; empty when it can be trusted.
    std::string TableFault;
};

// The floors that have base columns linked to their columns: 2 .. basements + 2, within the
// building.
int32_t LastLinkedFloor();

// Replaces the lists of one member type (all floors of a per-floor type) by its files in
// `dir`, after reading the link flag and the count table. Missing files give empty lists;
// companion lists always get one record per entry (zero records, "なし" names where their
// file is missing). A count that does not fit the table or the file refuses the read: the
// message is shown, that member type's lists are left empty and the result is false. The
// base-column files are the exception: they may end before their counts (whole records
// only), and the base-column lists are then shorter.
bool ReadLstData(LstData& data, const std::filesystem::path& dir, int32_t kind);
// The same for a building of `floors` floors (1..kMaxFloors), as the files were written
// before the floor counts changed.
bool ReadLstData(LstData& data, const std::filesystem::path& dir, int32_t kind, int32_t floors);
// The list window's read, before it may write the files back: ReadLstData, but a file that
// holds more records than its counts (a base-column companion more than BColumnLstNew2.tes,
// which is then named), or none where the table counts some, is refused too; a count table
// missing while list files exist, or of another length than 824 bytes, is named and refuses
// every type, whose whole-building lists then count the whole records of their files. The
// message says what is wrong with the file it names, and a refused read keeps the whole
// records read up to the fault.
bool ReadLstDataToEdit(LstData& data, const std::filesystem::path& dir, int32_t kind);
// ReadLstData in two steps, for several member types of a folder in a row: the link flag and
// the count table once, then the files of each type as ReadLstData reads them.
void ReadLstTables(LstData& data, const std::filesystem::path& dir);
bool ReadLstKind(LstData& data, const std::filesystem::path& dir, int32_t kind);
// ReadLstKind as ReadLstDataToEdit reads the files, after the tables of a ReadLstDataToEdit of
// another type: a count table that cannot be trusted was named then, and refuses this type too.
bool ReadLstKindToEdit(LstData& data, const std::filesystem::path& dir, int32_t kind);
// ReadLstKind for the list window where it only shows a list of another page (the footings of
// the girder page): what ReadLstKind takes is taken, and a refused read keeps what could be read
// and says what is wrong, as ReadLstKindToEdit does.
bool ReadLstKindToShow(LstData& data, const std::filesystem::path& dir, int32_t kind);

// Writes the files of one member type and the count table as one set, after cleaning the
// bar rows. A column save first brings the base columns in line with the columns and
// writes them too; base columns are written only as far as they line up with the column
// counts. Throws FileError when a file cannot be written (nothing is renamed then);
// false, with the message shown and nothing written, when the base-column files it must
// read back are damaged (as ReadLstDataToEdit finds them).
bool WriteLstData(LstData& data, const std::filesystem::path& dir, int32_t kind);
// Writes the column group and, with `girders`, the girders and their continuous-footing names,
// with the count table, as one set. The base columns are the ones in `data`, brought in line
// with the columns of the linked floors; nothing is read back. Throws FileError as above.
void WriteFloorLists(LstData& data, const std::filesystem::path& dir, bool girders);

// Adds the files of the member types `kinds` and the count table to `set`, as the writes above
// make them, for a caller that commits them together with files of its own.
void AddLstDataFiles(LstData& data, AtomicFileSet& set, const std::filesystem::path& dir,
                     const std::vector<int32_t>& kinds);

// Entries of one member type; per-floor types count the list of `floor`. 1 for an unknown type.
int32_t GetLstCount(const LstData& data, int32_t kind, int32_t floor);

}  // namespace tesk
