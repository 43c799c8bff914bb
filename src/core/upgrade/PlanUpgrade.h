#pragma once
// Framing-plan and composite data of older projects brought into the current form, and the
// check of the opening names, before the plan and composite windows open.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kComplexDataBroken = "複合部材データが壊れています。";
inline constexpr const char* kTateguNameMissing =
    "建具リストに登録されてない建具名があります。データ照合で確認してください";

// The openings a span record of an older plan file kept in its legacy block, one record per
// opening (a count above 1 gives that many copies with count 1), for street `street` and
// span `segment`. A block with more than five openings, or a negative or absurd count,
// throws RecordError.
std::vector<FixRecord> LegacyOpeningsOf(const FszSpanRecord& span, int32_t street, int32_t segment);
// The 2004-byte thickening of a 1704-byte one of the older generation.
MashiconRecord UpgradeMashicon(std::string_view old);

// FixAll<floor>.tes for every floor from the openings of the plan files, unless FixAll1.tes
// is there.
void FszDataConvertToFixAll(const std::filesystem::path& dir);
// ComplexMashiconGNew<floor>.tes for every floor that has only the older file.
void MashiconDataConvert(const std::filesystem::path& dir);
// True when every placed opening names a registered opening type (or none, or one with "*");
// else shows kTateguNameMissing. Throws OldFileBroken on a damaged opening file.
bool TateguNameCheck(const std::filesystem::path& dir);

}  // namespace tesk
