#pragma once
// The result levels of an engine run: level-1 rows from the memos, level-2 records from the
// totals, the run header, and the result files of the member type and floor. The writers act on
// CalcWork's type, floor and lists; each writes its files into the run's work folder, alone or
// through the ResultFileSet of several writers, and throws FileError when they cannot be
// written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/Files.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

inline constexpr const char* kResultBrokenMessage = "計算結果のファイルが壊れています。";

// What the frame and the writers take from the run: its folder and conditions.
struct CalcRunSettings {
    std::filesystem::path WorkDir;
    uint8_t KgOutput = 0;  // 1: rebar totals in kg
    ZatsuOptionRecord Zatsu;
    std::array<std::string, kConcreteTypeCount> ConcreteNames;  // of the run's shiyo types
    GasStringTable GasStrings;
    uint8_t LossRateOn = 0;
    std::array<float, kBarRowSlots + 1> LossRates{};  // rows 1..100
    CalcConditionRecord CalcCond;
    CalcCondition2Record CalcCond2;
    std::string YoboriFix = "0.5";  // string[10]
};

// The display name of the member type; for a type without one the text stays as it is.
void MemberTypeName(int32_t type, std::string& text);
// The sort code every result row of the type carries: footings 1, columns 2, girders 3,
// pressure slabs 4, slabs 5, walls 6, stairs 7, the miscellaneous groups 8..10, base columns 11.
int32_t GetMemberSortCode(int32_t type);

// The head of every result row of the engine's type and floor.
ResultHead ResultHeadOf(const CalcWork& w);

// The number a quantity text holds; an empty text, or one that is no number, counts as 0.
float QuantityValue(std::string_view text);

// The memos of MemoList as level-1 rows: per memo its header row, then one row for every line
// that reports something (a value neither empty nor "0.00").
void MakeLevel1Rows(CalcWork& w, const CalcRunSettings& run);
// The totals of TotalList as level-2 records, girders into the groups FG, FB, G and B and slabs
// into S and Do; rebar in kg when the run asks for it. Then fills the run header (the loss
// rates read 0 when the run applies none).
void MakeLevel2Records(CalcWork& w, CalcRunSettings& run);

// The result files of the engine's floor: files the run derives, each written as it is given
// (WriteDerivedFile: in place while the run marks its folder, and not at all when it holds its
// bytes already).
class ResultFileSet {
  public:
    ResultFileSet(const CalcWork& w, const CalcRunSettings& run);
    // The records, counted, in the file of the prefix and the floor.
    template <class R>
    void Counted(const std::string& prefix, const std::vector<R>& records) {
        Whole(FloorFileName(prefix, floor_), CountedRecordsImage(records));
    }
    void Whole(std::string_view name, std::string_view bytes);

  private:
    int32_t floor_;
    std::filesystem::path dir_;
    FolderListingScope listing_;
};

void WriteBuzaiFiles(const CalcWork& w, const CalcRunSettings& run);
void WriteBuzaiFiles(const CalcWork& w, ResultFileSet& files);
// The level-1 and level-2 files, then BukkenMain.tes, CalcCondition.tes, CalcCondition2.tes
// and YoboriData.tes. Columns write the rows whole to C-Level1G_ and with each weld text cut
// before its first "%" to C-Level1_; the rows keep the cut.
void WriteLevelFiles(CalcWork& w, const CalcRunSettings& run);
void WriteLevelFiles(CalcWork& w, const CalcRunSettings& run, ResultFileSet& files);
void WriteSubFile(const CalcWork& w, const CalcRunSettings& run);
void WriteSubFile(const CalcWork& w, ResultFileSet& files);
// Slabs and walls only: the memos, totals and sub records routed into groups 1..3.
void WriteZLevelFiles(const CalcWork& w, const CalcRunSettings& run);
void WriteZLevelFiles(const CalcWork& w, ResultFileSet& files);
void WriteZSubFiles(const CalcWork& w, const CalcRunSettings& run);
void WriteZSubFiles(const CalcWork& w, ResultFileSet& files);
// For a miscellaneous-group type: appends what those files of the floor hold for its group, the
// slabs' memos and sub records, then the walls', then the slabs' and the walls' totals. A
// missing file adds nothing; a damaged one is named with kResultBrokenMessage and adds nothing.
void LoadMiscGroupLists(CalcWork& w, const CalcRunSettings& run);

}  // namespace tesk
