#pragma once
// The condition and settings records of the calculation, each the raw image of its file in the
// project's work folder. A settings file shorter than its record fills the fields it holds
// whole; the others keep the values the record had (ReadSettings).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

// CalcCondition.tes: the run conditions of the last run.
struct CalcConditionRecord {
    static constexpr std::size_t Size = 20;
    int32_t ShiyoChoice = 0;  // 1 shared folder, 2 project
    int32_t PanelMinus = 0;   // 1, 2
    uint8_t KgOutput = 0;
    uint8_t KisoConSplit = 0;
    uint8_t SuteconPanel = 0;
    uint8_t OpenInside = 0;
    uint8_t UpKata = 0;
    uint8_t LossRate = 0;  // the loss-rate switch
    RawBytes<2> reserved14;
    int32_t YoboriPattern = 0;  // 1..6

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// CalcCondition2.tes: the second condition record. Nothing sets the reserved bytes; they are
// written back as read.
struct CalcCondition2Record {
    static constexpr std::size_t Size = 56;
    uint8_t OpenLack = 0;
    RawBytes<3> reserved1;
    int32_t EarthMode = 0;    // 0, 1, 2
    float StrJointDepth = 0;  // m
    int32_t ConCalc = 0;
    int32_t KataCalc = 0;
    int32_t IronCalc = 0;
    float ColumnJointLen = 0;  // m
    RawBytes<12> reserved28;
    FszStr<6> SuteChiCalc;  // "1" or "0"
    RawBytes<9> reserved47;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// ZatsuOption.tes: the name prefixes that route slabs and walls into a miscellaneous group, and
// the groups (0 none, 1..3). Packed: the int32 fields are not aligned.
struct ZatsuOptionRecord {
    static constexpr std::size_t Size = 28;
    FszStr<2> SlabName1, WallName1;
    int32_t SlabTo1 = 0, WallTo1 = 0;
    FszStr<2> SlabName2, WallName2;
    int32_t SlabTo2 = 0, WallTo2 = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The anchorage rule of adjacent girders for the top, or the bottom, bars: rule 0 at least the
// millimetres, 1 at least D / Divisor1, 2 more than D / Divisor2.
struct AnchorRule {
    int32_t Rule = 0;
    float Millimetres = 1;
    float Divisor1 = 6;
    float Divisor2 = 6;
};

// GAncCon2.tes. A new record holds the defaults. The older 24-byte GAncCon.tes lacks the two
// divisors of rule 2 (ReadOldGAncCon).
struct GAncCon2Record {
    static constexpr std::size_t Size = 32;
    static constexpr std::size_t OldSize = 24;
    AnchorRule Top, Bottom;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    // GAncCon.tes: top rule, millimetres and divisor 1, then the same of the bottom bars.
    template <class IO>
    void OldFields(IO& io);
};

// GasString.tes: the labels of the pressure-weld kinds, slot 1 first.
struct GasStringTable {
    static constexpr std::size_t Size = 627;
    static constexpr int kSlots = 57;
    std::array<FszStr<10>, kSlots> Slots;  // [k - 1]

    template <class IO>
    void Fields(IO& io) {
        for (auto& slot : Slots) io.Field(slot);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The weld labels of a run, with one used flag per slot (0 or 1), all 0 when the calculation
// opens and set only by the slot lookup of the bar rows.
struct CalcGasStrings {
    GasStringTable Labels;
    std::array<float, GasStringTable::kSlots> Used{};  // [k - 1]
};

// The weld labels built from the diameter names of bar rows 1..20 (dia[i] is the name of row
// i; dia[0] is unused): the twenty names, then each name with the next and, but for the last
// two, with the one after it, "D13/D16". The name and slash are cut to 5 bytes, the label to 9.
GasStringTable BuildGasStrings(const std::array<std::string, 21>& dia);

// Reads a settings file into `r`: the fields the bytes hold whole are read, the others keep
// their values. Bytes past the record are ignored. For the records of this file.
template <class R>
void ReadSettings(std::string_view bytes, R& r);
// The same for the older anchorage file.
void ReadOldGAncCon(std::string_view bytes, GAncCon2Record& r);

// Reads the fields of a record while the bytes last; the first field that does not fit, or
// that holds a real that is no number, ends the read, and it and the fields after it keep
// their values.
class PartialFieldReader {
  public:
    explicit PartialFieldReader(RecordReader& in) : in_(in) {}

    template <class T>
    void Field(T& v) {
        if (done_) return;
        RecordWriter probe;
        FieldWriter(probe).Field(v);
        if (probe.Size() > in_.Remaining()) {
            done_ = true;
            return;
        }
        T read = v;
        try {
            FieldReader(in_).Field(read);
        } catch (const RecordError&) {
            done_ = true;
            return;
        }
        v = std::move(read);
    }

  private:
    RecordReader& in_;
    bool done_ = false;
};

inline constexpr const char* kCalcConditionFile = "CalcCondition.tes";
inline constexpr const char* kCalcCondition2File = "CalcCondition2.tes";
inline constexpr const char* kZatsuOptionFile = "ZatsuOption.tes";
inline constexpr const char* kGAncCon2File = "GAncCon2.tes";
inline constexpr const char* kGAncConOldFile = "GAncCon.tes";
inline constexpr const char* kGasStringFile = "GasString.tes";
inline constexpr const char* kYoboriDataFile = "YoboriData.tes";
inline constexpr const char* kSuteKataFile = "IsSuteKataFS.tes";
inline constexpr const char* kGRangeModeFile = "GRangeMode.tes";
inline constexpr const char* kColumnHookModeFile = "ColumnHookMode.tes";
inline constexpr const char* kHunchToTopFile = "IsHunchToTop.tes";
inline constexpr const char* kHunchToTopUpFile = "IsHunchToTopUp.tes";
inline constexpr const char* kRMinusFFile = "IsRminusF.tes";
inline constexpr const char* kGasJointPtnFile = "GasJointPtn.tes";
inline constexpr const char* kStrJointFile = "StrJoint.tes";            // shared folder
inline constexpr const char* kCalcCustomizeFile = "CalcCustomize.tes";  // shared folder
inline constexpr const char* kTeiRangeFile = "LTEIJNew.tes";

// The run conditions and settings the calculation window holds, with the values a new project
// starts with. CalcRange, CalcType and CalcFloor are the range of the run: CalcRange 1 all,
// 2 one floor, 3 one member type, 4 one member type on one floor; CalcType a MemberType.
struct CalcConditions {
    int32_t ShiyoChoice = 1;      // 1 the shared folder's shiyo, 2 the project's own
    uint8_t ProjectHasShiyo = 0;  // the work folder held the rule file when the window opened
    int32_t PanelMinus = 2;
    uint8_t KgOutput = 1;
    uint8_t KisoConSplit = 0;
    uint8_t SuteconPanel = 0;
    uint8_t OpenInside = 0;
    uint8_t UpKata = 0;
    uint8_t LossRate = 0;
    uint8_t OpenLack = 0;
    int32_t EarthMode = 0;
    int32_t ConCalc = 1, KataCalc = 1, IronCalc = 1;
    std::string SuteChiCalc = "1";  // string[6]
    int32_t CalcRange = 1, CalcType = 1, CalcFloor = 1;
    int32_t GRangeMode = 0;
    int32_t ColumnHookMode = 0;
    uint8_t HunchToTop = 0;
    uint8_t HunchToTopUp = 1;
    uint8_t RMinusF = 1;
    GAncCon2Record GAncCon;
    // IsSuteKataFS.tes: 1 when the levelling formwork of pressure slabs [0], of slabs [1], is
    // not counted.
    std::array<uint8_t, 2> SuteKataOff{};
    int32_t SpanBasis = 0;  // 0 clear span, 1 grid to grid
};

// The values of the calculation that outlive its window, for as long as the program runs.
struct CalcUnitState {
    CalcConditionRecord CalcCond;
    CalcCondition2Record CalcCond2;
    int32_t YoboriPattern = 3;
    std::string YoboriFix = "0.5";  // string[10], m
    float StrJointDepth = 1.5f;     // m
    float ColumnJointLen = 0;       // m
    ZatsuOptionRecord Zatsu;
    uint8_t GBSeparate = 0;
    uint8_t ShougouOK = 0;
    int32_t DataCheckItem =
        0;  // the item of the data check: 0 pitches, 1 girder tops, 2 wall heights, 3 unused names
    int32_t CalcMemoMode = 0;
    int32_t LossRateMode = 0;
    float ColumnJointHeight = 0;

    void Reset() { *this = CalcUnitState{}; }
};

CalcUnitState& CalcVars();

// The loading of the calculation window when it opens in calculation mode: the shiyo files
// the project lacks are copied from the shared folder, then every condition and setting is
// read over its default, the weld labels built from the bar table first. Without a rule file
// in either folder kCheckShiyoMessage is shown, nothing more is loaded and the result is
// false. A file that cannot be read is shown and leaves its defaults.
bool LoadCalcSettings(CalcConditions& c, GasStringTable& gas, const std::filesystem::path& workDir,
                      const std::filesystem::path& progDir);

inline constexpr const char* kNoTeiRangeMessage =
    "「使用する鉄筋の定尺長の設定」を行ってから計算を始めてください。";

// TeiLengths: 3.5 m to 12.0 m in half metres.
void SetTeiLengths();
// The stock lengths of a run: TeiLengths 3.5 m to 12.0 m, and TeiRange from LTEIJNew.tes of the
// work folder, else of the shared folder. Without either file the ranges are 0..5 for bar
// rows 1 and 2 and 0..9 for the others, kNoTeiRangeMessage is shown and the result is false.
bool LoadStockLengths(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// The stock-length ranges of LTEIJNew.tes, of the work folder, else of the shared folder, over
// `range`; without either file every row takes its default range and the result is false.
using TeiRangeTable = std::array<std::array<int32_t, 101>, 2>;  // [0] shortest, [1] longest
bool ReadTeiRange(const std::filesystem::path& workDir, const std::filesystem::path& progDir,
                  TeiRangeTable& range);
// The range of bar row `row` without a file: 0..5 for rows 1 and 2, 0..9 for the others.
void SetDefaultTeiRange(TeiRangeTable& range, int row);
// Every bar row's default range.
void SetDefaultTeiRanges(TeiRangeTable& range);
// The 800 bytes of LTEIJNew.tes.
std::string TeiRangeImage(const TeiRangeTable& range);

// The condition records of a run from the conditions and the unit values, laid out for their
// files.
CalcConditionRecord MakeCalcCondition(const CalcConditions& c, const CalcUnitState& u);
CalcCondition2Record MakeCalcCondition2(const CalcConditions& c, const CalcUnitState& u);

// The writers. Each file is created anew; FileError is thrown when one cannot be written.
// The run files of every engine's writers: CalcCondition.tes, CalcCondition2.tes and
// YoboriData.tes from the unit values.
struct NamedImage {
    std::string_view Name;
    std::string Bytes;
};
std::array<NamedImage, 3> RunConditionImages(const CalcConditionRecord& cond,
                                             const CalcCondition2Record& cond2, std::string_view yoboriFix);
void WriteRunConditionFiles(const CalcUnitState& u, const std::filesystem::path& workDir);
// The settings a completed run stores, as one set (none written when every file holds its bytes
// already): the weld labels, the levelling-formwork
// exceptions, the joint pattern, the girder settings, the miscellaneous-group options and the
// stock-length ranges of the bar table.
void WriteRunSettingsFiles(const CalcConditions& c, const GasStringTable& gas, const CalcUnitState& u,
                           const std::filesystem::path& workDir);
void WriteZatsuOptionFile(const ZatsuOptionRecord& z, const std::filesystem::path& workDir);
// The two files of the shared folder.
void WriteStrJointFile(float depth, const std::filesystem::path& progDir);
void WriteCalcCustomizeFile(int32_t spanBasis, const std::filesystem::path& progDir);

}  // namespace tesk
