#pragma once
// The composite-member data as a calculation reads them: the general thickening rules, the
// beam thickenings of every floor measured against their girders, slit types, patterns and
// dowel options, the slits and openings of every floor and the opening sizes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/calc/CalcFsz.h"
#include "core/calc/CalcLoad.h"
#include "core/calc/CompositeFiles.h"
#include "core/lists/LstFiles.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kComplexMashiBasisFile = "ComplexMashiBasisV2.tes";
inline constexpr const char* kComplexMashiBasisSubFile = "ComplexMashiBasisV2Sub.tes";
inline constexpr const char* kComplexSlitTypeFile = "ComplexSlitTypeV1.tes";
inline constexpr const char* kComplexSlitShiyoFile = "ComplexSlitShiyo.tes";
inline constexpr const char* kComplexSashiOptionFile = "ComplexSashiOption.tes";

inline constexpr const char* kThickeningSpanMessage = "データチェックが必要です。";
inline constexpr const char* kThickeningBeamMessage = "梁の増しｺﾝのデータチェックが必要です。";

struct CalcCompositeInputs {
    // The rules: each from the work folder, else the program folder, else the defaults.
    MashiBasisRecord MashiBasisData;
    MashiBasisSubRecord MashiBasisSubData;
    SlitPatternTable SlitPatterns{};
    SashiOptionFlags SashiOptions;

    std::vector<SlitTypeName> SlitTypeNames;
    // The sizes of the opening types, then the free openings of ComplexFixSize.tes.
    std::vector<FixSizeRecord> FixSizeList;
    int32_t FixSizeSavedCount = 0;  // the opening types when the file was saved
    PerFloor<MashiconRecord> Thickenings;
    PerFloor<SlitRecord> Slits;
    PerFloor<FixRecord> FixAllLists;
};

// Replaces the composite data of `in` by the files of `workDir` (the five rule files fall back
// to `progDir`, then to the built-in rules), for floors 1..FloorCount; it writes nothing. The plan and the
// lists are those loaded before: a thickening is measured against the girder entry of its span's beam (floor
// 1 for a name starting with F or f), its millimetres turned into metres and its depth into a
// distance from the beam's top or bottom by its face kind. A thickening whose span lies
// outside its floor's spans shows kThickeningSpanMessage and is dropped; one on a span
// without a beam shows kThickeningBeamMessage and the floor's name and is kept as read.
// A file refused as damaged is left out (the per-floor lists stay empty, the rules take their
// built-in values) and kFszBrokenMessage is shown once; the result is then false. A file that cannot
// be read throws FileError.
bool LoadComplexForCalc(CalcCompositeInputs& in, const std::filesystem::path& workDir,
                        const std::filesystem::path& progDir, const CalcFszInputs& plans,
                        const CalcListInputs& lists);

}  // namespace tesk
