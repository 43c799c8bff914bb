#pragma once
// The stock-length conversion: the bar rows of one member type and floor turned into numbers of
// stock bars per bar row and stock length, and the bars kept at their actual length weighed.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/CalcWork.h"

namespace tesk {

inline constexpr int kStockCount = 18;       // stock lengths 3.5 m .. 12.0 m, index 0..17
inline constexpr int kMaxPieceCm = 1200;     // pieces are cut at the longest stock first
inline constexpr int kTeiCountBytes = 7200;  // the files' sizes
inline constexpr int kUrubonBytes = 800;
inline constexpr int kSprlBytes = 400;

inline constexpr const char* kTeiCheckedIronFile = "TeiCheckedIron.tes";
inline constexpr const char* kCountTextBadMessage =
    "鉄筋の本数の式が数値ではありません。この行は集計しません。";
inline constexpr const char* kTeiCheckedIronBrokenMessage = "定尺換算しない鉄筋の設定が壊れています：";

// Stock bars per bar row 1..100 and stock index 0..17; counts may be negative.
using TeiCountTable = std::array<std::array<int32_t, kStockCount>, kBarRowSlots + 1>;

// The memo window's tables of the conversion.
struct StockLengthState {
    TeiCountTable TeiCounts{};
    int32_t SpecialIronMode = 2;  // 0 only bars named "#...", 1 all but those, 2 all
    uint8_t NegativeBarFound = 0;
};

// The count text "=L*c" or "=L*c*n" of a level-1 bar row: L in cm rounded as a Single, c
// rounded when it has a ".", n 1 when missing. A text without "*" has length 0. Nullopt when a
// part is no number, or too large for the tables.
struct BarCount {
    int32_t Length = 0;  // cm
    int32_t Count = 0;
    int32_t Multiplier = 1;
};
std::optional<BarCount> ParseCountText(std::string_view text);

// One bar row cut at `maxCm` (the row's longest stock in cm) into pieces: Count pieces of
// Length and RemCount pieces of RemLength, all as absolute values, Minus when the row's length
// × count × multiplier is negative. A bar exactly maxCm long is not cut.
struct BarPieces {
    int32_t Length = 0;
    int64_t Count = 0;
    int32_t RemLength = 0;
    int64_t RemCount = 0;
    bool Minus = false;
};
BarPieces CutBar(const BarCount& bar, int32_t maxCm);

// How many pieces of `pieceM` metres one stock bar of `stockM` takes.
int32_t PiecesPerBar(float stockM, float pieceM);

// `n` pieces of `lengthCm` of a bar row with stock indexes minIndex..maxIndex: the stock of
// least waste per piece (the shorter on a tie) for n div P bars, and one bar of the shortest
// stock that holds the n mod P left over; added to `counts` times `sign` (+1 or -1). The
// lines of the stock bars, when wanted, as (stock index, bars).
struct StockBars {
    int32_t Stock = -1;
    int64_t Bars = 0;
    int32_t LeftStock = -1;  // -1: nothing left over
};
StockBars ConvertPieces(int64_t n, int32_t lengthCm, int32_t minIndex, int32_t maxIndex,
                        const std::array<float, kStockCount>& stockLengths);
void AddStockBars(const StockBars& bars, int32_t sign, std::array<int32_t, kStockCount>& counts);

// The bar rows of a level-1 list that take part in a conversion, walked in order: item code
// 2101 or 2102, a listed result, a diameter of bar rows 1..lastRow. A count text that is no
// number is named with the file, the member and the row, and the row skipped.
struct BarRow {
    int32_t SpecRow = 0;
    std::string_view Name;  // Shift-JIS, in the record
    BarPieces Pieces;
};
class BarRowWalk {
  public:
    BarRowWalk(int32_t lastRow, std::string file);
    // The bar row of list entry `index`; nullopt for a header or a row that takes no part.
    std::optional<BarRow> Next(const Level1Record& row, std::size_t index);

  private:
    int32_t lastRow_;
    std::string file_;
    std::string member_;                             // of the last header row
    std::array<std::string, kBarRowSlots + 1> dia_;  // the bar table's names in Shift-JIS
};

// The exclusion flags of bar rows 1..100 ('0' converted, '1' weighed at actual length) from
// TeiCheckedIron.tes of the work folder, else the shared folder; all '0' without either. A
// damaged file is named and taken as missing.
std::string ReadTeiCheckedIron(const std::filesystem::path& workDir, const std::filesystem::path& progDir);
// Defaults().TeiRange from LTEIJNew.tes as ReadTeiRange; a row whose index lies outside 0..17 or
// whose shortest is above its longest takes its default range, reported in one message.
void LoadTeiRange(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// The member-type prefix of the result files: "F", "BC", "C", ..., "Z3" for types 1..11.
std::string_view StockFilePrefix(int32_t type);
// The bytes of the work folder's result file `name`; nullopt when it is missing or cannot be
// read (then shown).
std::optional<std::string> ReadResultFile(const std::filesystem::path& workDir, std::string_view name);

// "<prefix><kind><floor>.tes", e.g. "C-Level2Tei_3.tes".
std::string TypeFloorFile(int32_t type, std::string_view kind, int32_t floor);
std::string Level1FileOf(int32_t type, int32_t floor);

// Appends the records of the type's level-1 file of the floor to `list`; a missing file adds
// nothing, a damaged one is named and adds nothing.
void AppendLevel1File(const std::filesystem::path& workDir, int32_t type, int32_t floor,
                      std::vector<Level1Record>& list);

// Converts w.CalcType on w.CalcFloor: appends the level-1 rows to w.Level1List, rebuilds
// s.TeiCounts, raises s.NegativeBarFound at a minus row and writes <T>-Level2Tei_,
// <T>-Level2Urubon_ and <T>-Level2Sprl_ of the floor. A count text that is no number is named
// (file, member, row) and its row skipped. Throws FileError when the files cannot be written.
void ConvertToStockLengths(StockLengthState& s, CalcWork& w, const std::filesystem::path& workDir,
                           const std::filesystem::path& progDir);

// ConvertToStockLengths for member types 1..11 on floors 1..floorCount (w.Level1List holds the
// last one's rows), reading the settings and the work folder once. The files are derived (see
// DerivedFilesRun): a failure leaves the folder marked unfinished.
inline constexpr int32_t kStockTypes = 11;
void ConvertBuildingToStockLengths(StockLengthState& s, CalcWork& w, int32_t floorCount,
                                   const std::filesystem::path& workDir,
                                   const std::filesystem::path& progDir);

// s.TeiCounts from <T>-Level2Tei_<floor>.tes; every count 0 without the file. A short file is
// named and leaves the counts 0.
void ReadLevel2Tei(StockLengthState& s, int32_t type, int32_t floor, const std::filesystem::path& workDir);

// The hoop and stirrup pieces of base columns, columns and girders of floors 1..floorCount by
// bar row and length in cm, into BColumnHoop_, ColumnHoop_ and GSTP_ of each floor (480,400
// bytes: rows 1..100 outer, lengths 0..1200 inner). Bars named with "フープ" or "STP" count,
// spirals ("sprl") do not; a minus row raises s.NegativeBarFound and is left out. Uses the
// stock ranges as they stand. Throws FileError when a file cannot be written.
inline constexpr int kHoopCountBytes = 480400;
void WriteHoopCountFiles(StockLengthState& s, CalcWork& w, int32_t floorCount,
                         const std::filesystem::path& workDir);

// The level-1 stock-length list of w.CalcType on w.CalcFloor, "定尺換算レベル１<part>_<floor>.csv"
// (the floor's name cut before its first "/"): for every bar row and piece length the stock
// bars, the member rows that gave the pieces and their weight, plus rows, then minus rows.
// Spirals and rows not converted are left out. Rebuilds s.TeiCounts and raises
// s.NegativeBarFound at a minus row. With nothing to list an older file of the name is removed.
// False after the program's message when the file cannot be written or removed.
std::string TeiLevel1CsvName(int32_t type, int32_t floor);
bool WriteTeiLevel1Csv(StockLengthState& s, CalcWork& w, const std::filesystem::path& workDir,
                       const std::filesystem::path& progDir);

// The file images, exposed for their readers.
std::string TeiCountImage(const TeiCountTable& counts);

}  // namespace tesk
