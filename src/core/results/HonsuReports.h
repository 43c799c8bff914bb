#pragma once
// The marker reports: the bar counts the engines recorded under the markers N0..N9
// (<T>-HonsuNumberData<floor>.tes) and the special-spec girder bars (G-EGLenShukei<floor>.tes)
// summed per marker into a table of floors by bar rows, printed or written as CSV, and a
// detail CSV listing every record. The bar-count report counts bars, the special-spec report
// weighs them in kg.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/calc/CalcMenu.h"
#include "core/results/MemoTableSheet.h"

namespace tesk {

inline constexpr const char* kHonsuSummaryFile = "本数の集計表.csv";
inline constexpr const char* kHonsuDetailFile = "本数詳細.csv";
inline constexpr const char* kSpecialSpecSummaryFile = "特殊仕様集計.csv";
inline constexpr const char* kSpecialSpecDetailFile = "特殊仕様詳細.csv";

enum class MarkerReport { BarCount, SpecialSpec };

// Every marker's table in turn: with `print` the print jobs, one per marker with data; else the
// tables one after another written into the summary CSV, and no jobs. nullopt after the message
// when a source file is damaged or the file cannot be written.
std::optional<MemoPrintJobs> MakeHonsuSummary(const TCalcMenu& menu, const std::filesystem::path& workDir,
                                              bool print);
std::optional<MemoPrintJobs> MakeSpecialSpecSummary(const TCalcMenu& menu,
                                                    const std::filesystem::path& workDir, bool print);

// The detail CSV of every record, marker by marker, floor by floor. False after the message.
bool WriteHonsuDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir);
bool WriteSpecialSpecDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
