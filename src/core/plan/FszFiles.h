#pragma once
// The files of a floor's framing plan in the work folder, the member lists the plan looks
// names up in, and the conversion of plan files of the earlier edition. Counts from a file are
// checked against the capacity of the plan's tables and against the bytes of the file; a file
// that fails is refused with kFszBrokenMessage and nothing of it is taken.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kFszBrokenMessage = "伏図データが壊れています。";
inline constexpr const char* kFszSlabEarthworkMessage =
    "スラブに土工事の設定がされているところがあります。 #";
inline constexpr const char* kFszRPlateEarthworkMessage =
    "耐圧版に土工事の設定がされているところがあります。 #";
inline constexpr const char* kFszBelowConvertMessage = "地業、捨てコンの変換がうまくいきませんでした";

inline constexpr const char* kFszVersionFile = "FszVer.tes";
inline constexpr const char* kComplexFixSizeFile = "ComplexFixSize.tes";
inline constexpr std::size_t kFixSizeRecordSize = 164;

// Whether a name holds "FX" in any case: the fixture types the plan keeps apart.
bool HasFx(std::string text);

// Per-floor file names.
std::string FszFileName(int floor);      // Fsz<floor>.tes
std::string FszIronFileName(int floor);  // FszIron<floor>.tes
std::string FszRaFileName(int floor);    // FszRa<floor>.tes
std::string FszSRFileName(int floor);    // FszSR<floor>.tes
std::string FszSRDetailFileName(int floor);
std::string FszSlabLocFileName(int floor);
std::string FszRPlateLocFileName(int floor);
std::string FixAllFileName(int floor);  // FixAll<floor>.tes

// Fsz<floor>.tes sections 1..15 of the plan.
std::string WriteFszBytes(const FszPlan& plan);
// Sections 10..15: the grid part.
void WriteFszGridPart(RecordWriter& out, const FszPlan& plan);
// Reads Fsz<floor>.tes bytes into the plan. The whole file is checked before anything is
// taken: a count outside its table or beyond the bytes, or an outline list that names a point,
// street or segment outside the tables, throws RecordError and leaves the plan unchanged. A
// file that ends cleanly before a section leaves the tables of the missing sections as they were.
void ReadFszBytes(std::string_view bytes, FszPlan& plan);
// The checks of ReadFszBytes alone: throws RecordError where it would.
void CheckFszBytes(std::string_view bytes);

// Reloads the member lists of one group (1 footings, 2 columns and base columns, 3 girders and
// their strip-footing names, 4 pressure slabs, 5 slabs and void slabs, 6 walls, 7 opening
// types) from the folder. Missing files give empty lists.
void LoadMemberLists(FszPlan& plan, const std::filesystem::path& dir, int group);
// The seven groups in turn, as seven calls of LoadMemberLists would load them.
void LoadAllMemberLists(FszPlan& plan, const std::filesystem::path& dir);

// Writes floor CurrentFloor: the earthwork warnings, the rebuild of stale outlines and of the
// strip-footing nodes, the dropping of openings whose span has no wall, and the files of the
// floor with FszVer.tes as one set. Throws FileError when a file cannot be written.
void WriteFloorPlan(FszPlan& plan, const std::filesystem::path& dir);

// Reads floor CurrentFloor (converting the earlier edition's files first when FszVer.tes is
// missing). False when a file was refused as broken (the message was shown).
bool ReadFloorPlan(FszPlan& plan, const std::filesystem::path& dir);

// The conversion of the earlier edition's plan files of every floor: rubble heights from the
// footing list and the new bottom codes (adding rows to BelowLayers where needed).
void ConvertOldPlanFiles(FszPlan& plan, const std::filesystem::path& dir);
// The new bottom code of one slab record of the earlier edition; `entries` is the list the
// name is looked up in.
int32_t ConvertBelowCode(const FszSlabRecord& slab, const std::vector<SlabLstRecord>& entries);

}  // namespace tesk
