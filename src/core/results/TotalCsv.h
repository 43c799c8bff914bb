#pragma once
// The rules every total CSV export shares: which kind columns a line shows and in which order,
// the part and member names, the earthwork labels, the rebar units and how a file is written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcSettings.h"
#include "core/calc/TotalTables.h"

namespace tesk {

// Tests on a figure text. Listed: neither empty nor exactly "0.00" (a text test: "0.000" and
// "-0.00" are listed). Zero value: the number is 0. Weld present: not "0.0" and above 0.005 in
// magnitude.
bool IsListed(std::string_view text);
bool IsZeroValue(std::string_view text);
bool IsWeldPresent(std::string_view text);

// The number a figure text holds; 0 when it holds none.
double FigureValue(std::string_view text);
// The text, or a blank when its value is zero.
std::string BlankWhenZero(std::string_view text);

// The part name of report row `bui` (0..14). Without `gbSeparate` the ground girders and the
// girders are one part each ("地中梁", "梁") and the beams' rows "＊＊＊". The slab-on-grade row
// is "土間" in the level-3-by-floor and level-4 files (`shortSlabOnGrade`), else "土間スラブ".
std::string PartName(int32_t bui, bool gbSeparate, bool shortSlabOnGrade);

// The part name of member type 1..11: "基礎" .. "階段", then the miscellaneous groups' names.
std::string MemberTypePartName(int32_t type);

// The report rows of a member type in the order the writers visit them; type 0 is every type
// 1..11 in turn.
std::vector<int32_t> MemberTypePasses(int32_t type);

// The earthwork labels, item order, each followed by ",": of level 2, and of levels 3 and 4.
extern const std::array<const char*, kEarthItems> kLevel2EarthLabels;
extern const std::array<const char*, kEarthItems> kLevel34EarthLabels;

// A rebar figure in tons (three decimals) when the figures are in kg and tons are asked for;
// else as it stands.
std::string RebarFigure(std::string_view text, bool kgOutput, bool tonDisplay);
// RebarFigure, or a blank when the value is zero.
std::string RebarFigureOrBlank(std::string_view text, bool kgOutput, bool tonDisplay);

// The rebar weight of a line of bar rows 1..100: from "0.00", each row's figure (times the
// row's unit weight when the figures are metres) added and the sum formatted again after every
// addition, in single precision (`single`) or double.
std::string RebarWeight(const std::array<TotalCell, kBarRowSlots>& rows, bool kgOutput, bool single);

// The weld count of a line of weld kinds 1..57: from "0.00", each kind added and the sum
// formatted again with one decimal (`oneDecimal`) or two, in single precision.
std::string WeldCount(const std::array<TotalCell, kWeldSlots>& kinds, bool oneDecimal);

// A weld count cut before its first ".0": "12.0" gives "12", "12.05" gives "12", "12.5" stays.
std::string_view WeldCountCut(std::string_view text);
// WeldCountCut, or a blank when the value is zero.
std::string WeldCountOrBlank(std::string_view text);

// The listed kinds of a line in ascending order: indexes into `texts`.
std::vector<int32_t> SelectColumns(const std::vector<std::string_view>& texts);
template <std::size_t N>
std::vector<int32_t> SelectColumns(const std::array<TotalCell, N>& row) {
    std::vector<std::string_view> texts;
    texts.reserve(N);
    for (const TotalCell& c : row) texts.push_back(c.View());
    return SelectColumns(texts);
}

// The weld kinds (1..57) of the line shown as columns, ordered by the bar row of the label's
// first diameter and then of its second ("D10" before "D10/D13"). A label whose diameters are
// not in the bar table comes last, in kind order, under its label.
std::vector<int32_t> SelectWeldColumns(const std::array<TotalCell, kWeldSlots>& welds,
                                       const GasStringTable& labels);

// The file `name` in `workDir` replaced by `utf8` in Shift-JIS and one more CR LF. False after
// the program's message when the name is no plain file name or the file cannot be written.
bool WriteCsvFile(const std::filesystem::path& workDir, std::string_view name, std::string_view utf8);

// The files WriteCsvFile writes while an instance lives, each once, in the order first written;
// so that a button can tell the user exactly which files it wrote, and where.
class WrittenCsvFiles {
  public:
    WrittenCsvFiles();
    ~WrittenCsvFiles();
    WrittenCsvFiles(const WrittenCsvFiles&) = delete;
    WrittenCsvFiles& operator=(const WrittenCsvFiles&) = delete;

    const std::vector<std::filesystem::path>& Paths() const { return paths_; }
    // "<full path> を作成しました。"; several files one full path a line, then "を作成しました。".
    std::string DoneMessage() const;

  private:
    friend bool WriteCsvFile(const std::filesystem::path&, std::string_view, std::string_view);
    std::vector<std::filesystem::path> paths_;
    WrittenCsvFiles* outer_;
};

}  // namespace tesk
