#include "core/results/StockLengths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcSettings.h"
#include "core/lists/MemberLstView.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// A Single rounded to a whole number, halves away from zero; nullopt beyond int32.
std::optional<int32_t> RoundedSingle(float v) {
    const double r = std::round(static_cast<double>(v));
    if (!(std::abs(r) <= kInt32Max)) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<float> SingleOf(std::string_view text) {
    const std::optional<double> v = ParseReal(text);
    if (!v || !(std::abs(*v) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*v);
}

int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -int64_t{kInt32Max}, kInt32Max));
}

void AddClamped(int32_t& slot, int64_t v) { slot = Clamped(int64_t{slot} + v); }

int Sign(int64_t v) { return (v > 0) - (v < 0); }

// |a × b|, held at the int64 maximum where it would overflow.
int64_t AbsProduct(int64_t a, int64_t b) {
    int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p) || p == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return std::abs(p);
}

}  // namespace

std::optional<BarCount> ParseCountText(std::string_view text) {
    if (!text.empty()) text.remove_prefix(1);
    const std::size_t star = text.find('*');
    BarCount b;
    if (star == std::string_view::npos) return b;
    std::string_view len = text.substr(0, star);
    std::string_view rest = text.substr(star + 1);
    std::string_view count = rest, mult = "1";
    if (const std::size_t second = rest.find('*'); second != std::string_view::npos) {
        count = rest.substr(0, second);
        mult = rest.substr(second + 1);
    }
    if (len.empty()) len = "0";
    if (count.empty()) count = "0";

    const std::optional<float> l = SingleOf(len);
    if (!l) return std::nullopt;
    const std::optional<int32_t> cm = RoundedSingle(*l * 100.0f);
    std::optional<int32_t> c;
    if (count.find('.') != std::string_view::npos) {
        if (const std::optional<float> cf = SingleOf(count)) c = RoundedSingle(*cf);
    } else {
        c = ParseInt32(count);
    }
    const std::optional<int32_t> n = ParseInt32(mult);
    if (!cm || !c || !n) return std::nullopt;
    b.Length = *cm;
    b.Count = *c;
    b.Multiplier = *n;
    return b;
}

BarPieces CutBar(const BarCount& bar, int32_t maxCm) {
    int64_t len = bar.Length, count = bar.Count, remLen = 0, remCount = 0;
    if (maxCm > 0 && std::abs(len) > maxCm) {
        count = bar.Count * (len / maxCm);
        remLen = len % maxCm;
        remCount = remLen != 0 ? bar.Count : 0;
        len = maxCm;
    }
    BarPieces p;
    p.Minus = Sign(len) * Sign(count) * Sign(bar.Multiplier) < 0;
    p.Length = static_cast<int32_t>(std::abs(len));
    p.Count = AbsProduct(count, bar.Multiplier);
    p.RemLength = static_cast<int32_t>(std::abs(remLen));
    p.RemCount = AbsProduct(remCount, bar.Multiplier);
    return p;
}

int32_t PiecesPerBar(float stockM, float pieceM) {
    // The product in double: 20 pieces of 0.300000012 m do not fit into 6.0 m.
    const double stock = stockM, piece = pieceM;
    int32_t k = 0;
    while (k < 10001 && stock - (k + 1) * piece >= 0) ++k;
    return k;
}

StockBars ConvertPieces(int64_t n, int32_t lengthCm, int32_t minIndex, int32_t maxIndex,
                        const std::array<float, kStockCount>& stockLengths) {
    StockBars out;
    if (n <= 0 || minIndex < 0 || maxIndex >= kStockCount) return out;
    const float piece = static_cast<float>(lengthCm / 100.0);
    double best = 100.0;
    int32_t perBar = 0;
    for (int32_t o = minIndex; o <= maxIndex; ++o) {
        const float stock = stockLengths[static_cast<std::size_t>(o)];
        const int32_t p = PiecesPerBar(stock, piece);
        if (p <= 0) continue;
        const double waste = (stock - p * static_cast<double>(piece)) / p;
        if (waste < best) {
            best = waste;
            out.Stock = o;
            perBar = p;
        }
    }
    if (out.Stock < 0) return out;
    out.Bars = n / perBar;
    const int64_t left = n % perBar;
    if (left > 0)
        for (int32_t o = minIndex; o < kStockCount; ++o)
            if (left * static_cast<double>(piece) < stockLengths[static_cast<std::size_t>(o)]) {
                out.LeftStock = o;
                break;
            }
    return out;
}

void AddStockBars(const StockBars& bars, int32_t sign, std::array<int32_t, kStockCount>& counts) {
    if (bars.Stock >= 0) AddClamped(counts[static_cast<std::size_t>(bars.Stock)], sign * bars.Bars);
    if (bars.LeftStock >= 0) AddClamped(counts[static_cast<std::size_t>(bars.LeftStock)], sign);
}

std::string ReadTeiCheckedIron(const fs::path& workDir, const fs::path& progDir) {
    constexpr std::size_t kSize = kBarRowSlots + 1;
    for (const fs::path* dir : {&workDir, &progDir}) {
        std::optional<std::string> bytes;
        try {
            bytes = ReadIfPresent(*dir, kTeiCheckedIronFile);
        } catch (const FileError& e) {
            ShowFileError(e);
            break;
        }
        if (!bytes) continue;
        // The flag of row r is character r of the string[100], whatever its length byte says.
        if (bytes->size() >= kSize) return bytes->substr(1, kBarRowSlots);
        Messages().Error(std::string(kTeiCheckedIronBrokenMessage) + kTeiCheckedIronFile);
        break;
    }
    return std::string(kBarRowSlots, '0');
}

void LoadTeiRange(const fs::path& workDir, const fs::path& progDir) {
    TeiRangeTable& range = Defaults().TeiRange;
    SetDefaultTeiRanges(range);
    ReadTeiRange(workDir, progDir, range);
    bool bad = false;
    for (int r = 1; r <= kBarRowSlots; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int32_t lo = range[0][i], hi = range[1][i];
        if (lo >= 0 && hi < kStockCount && lo <= hi) continue;
        SetDefaultTeiRange(range, r);
        bad = true;
    }
    if (bad) Messages().Error(kTeiRangeBadMessage);
}

std::string_view StockFilePrefix(int32_t type) {
    static constexpr std::string_view kPrefixes[] = {"F", "BC",  "C",  "G",  "R", "S",
                                                     "W", "STR", "Z1", "Z2", "Z3"};
    return type >= 1 && type <= 11 ? kPrefixes[type - 1] : std::string_view();
}

namespace {

// The bytes of a result file; nullopt when it is missing or cannot be read (then shown).
template <class Folder>
std::optional<std::string> ResultFileBytes(const Folder& workDir, std::string_view name) {
    try {
        return ReadIfPresent(workDir, name);
    } catch (const FileError& e) {
        ShowFileError(e);
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> ReadResultFile(const fs::path& workDir, std::string_view name) {
    return ResultFileBytes(workDir, name);
}

std::string TypeFloorFile(int32_t type, std::string_view kind, int32_t floor) {
    return FloorFileName(std::string(StockFilePrefix(type)) + std::string(kind), floor);
}

std::string Level1FileOf(int32_t type, int32_t floor) { return TypeFloorFile(type, "-Level1_", floor); }

namespace {

template <class Folder>
void AppendLevel1Records(const Folder& workDir, int32_t type, int32_t floor,
                         std::vector<Level1Record>& list) {
    const std::string name = Level1FileOf(type, floor);
    const std::optional<std::string> bytes = ResultFileBytes(workDir, name);
    if (!bytes) return;
    try {
        std::vector<Level1Record> records = ReadCountedRecords<Level1Record>(*bytes);
        list.insert(list.end(), records.begin(), records.end());
    } catch (const RecordError&) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
    }
}

}  // namespace

void AppendLevel1File(const fs::path& workDir, int32_t type, int32_t floor, std::vector<Level1Record>& list) {
    AppendLevel1Records(workDir, type, floor, list);
}

namespace {

// The pieces of one call by sign (0 plus, 1 minus), bar row and length in cm.
using PieceTable = std::array<std::array<int64_t, kMaxPieceCm + 1>, kBarRowSlots + 1>;

bool KeptAtActualLength(std::string_view name, int32_t mode) {
    if (name.find("(sprl)") != std::string_view::npos) return true;
    const bool special = !name.empty() && name.front() == '#';
    return (mode == 0 && !special) || (mode == 1 && special);
}

// The row's longest stock in cm; 1200 for a range or stock length that holds none, so that no
// piece outgrows the tables.
int32_t MaxCm(int32_t row) {
    const InputDefaultsState& d = Defaults();
    const int32_t hi = d.TeiRange[1][static_cast<std::size_t>(row)];
    if (hi < 0 || hi >= kStockCount) return kMaxPieceCm;
    const double cm = std::round(d.TeiLengths[static_cast<std::size_t>(hi)] * 100.0);
    return cm >= 1 && cm <= kMaxPieceCm ? static_cast<int32_t>(cm) : kMaxPieceCm;
}

}  // namespace

BarRowWalk::BarRowWalk(int32_t lastRow, std::string file) : lastRow_(lastRow), file_(std::move(file)) {
    const auto& names = Defaults().MxRangeData.DiaNames;
    for (int32_t r = 1; r <= lastRow_; ++r)
        dia_[static_cast<std::size_t>(r)] = Utf8ToSjis(names[static_cast<std::size_t>(r)]);
}

std::optional<BarRow> BarRowWalk::Next(const Level1Record& row, std::size_t index) {
    if (row.ItemCode == 0) {
        member_ = row.ItemName.Text();
        return std::nullopt;
    }
    if ((row.ItemCode != 2101 && row.ItemCode != 2102) || !IsListed(row.Value.Sjis())) return std::nullopt;
    BarRow out;
    const std::string_view dia = row.Dia.Sjis();
    for (int32_t r = 1; r <= lastRow_ && out.SpecRow == 0; ++r)
        if (dia_[static_cast<std::size_t>(r)] == dia) out.SpecRow = r;
    if (out.SpecRow == 0) return std::nullopt;
    out.Name = row.Kind.Sjis();
    const std::optional<BarCount> bar = ParseCountText(row.Count.Sjis());
    if (bar) out.Pieces = CutBar(*bar, MaxCm(out.SpecRow));
    if (!bar || out.Pieces.Count > kInt32Max || out.Pieces.RemCount > kInt32Max) {
        Messages().Error(std::string(kCountTextBadMessage) + "\r" + file_ + "\r" + member_ + "\r" +
                         std::to_string(index + 1) + "行目");
        return std::nullopt;
    }
    return out;
}

namespace {

// What a conversion reads once however many member types and floors it converts: the flags,
// the ranges and the work folder's listing; the piece tables, cleared row by row after use.
// Its files are derived: written in place under the folder's mark until Finish.
class StockConversion {
  public:
    StockConversion(const fs::path& workDir, const fs::path& progDir)
        : listing_(workDir),
          pieces_(std::make_unique<std::array<PieceTable, 2>>()),
          derived_(workDir, DerivedKind::StockLengths) {
        LoadTeiRange(workDir, progDir);
        flags_ = ReadTeiCheckedIron(workDir, progDir);
    }

    void Convert(StockLengthState& s, CalcWork& w);
    void Finish() { derived_.Finish(); }

  private:
    void Write(int32_t type, int32_t floor, const char* kind, std::string_view bytes) const {
        WriteDerivedFile(listing_.Resolve(TypeFloorFile(type, kind, floor)), bytes);
    }
    FolderListing listing_;
    std::string flags_;
    std::unique_ptr<std::array<PieceTable, 2>> pieces_;
    DerivedFilesRun derived_;
};

void StockConversion::Convert(StockLengthState& s, CalcWork& w) {
    const InputDefaultsState& d = Defaults();
    std::array<float, kBarRowSlots + 1> sprl{};
    std::array<double, kBarRowSlots + 1> urubon{};
    std::array<std::array<bool, kBarRowSlots + 1>, 2> used{};  // rows with pieces, by sign

    const std::size_t first = w.Level1List.size();
    AppendLevel1Records(listing_, w.CalcType, w.CalcFloor, w.Level1List);
    BarRowWalk walk(kBarRowSlots, Level1FileOf(w.CalcType, w.CalcFloor));
    for (std::size_t i = first; i < w.Level1List.size(); ++i) {
        const std::optional<BarRow> bar = walk.Next(w.Level1List[i], i);
        if (!bar) continue;
        const BarPieces& p = bar->Pieces;
        const auto r = static_cast<std::size_t>(bar->SpecRow);
        if (p.Minus) s.NegativeBarFound = 1;
        if (flags_[r - 1] == '0' && KeptAtActualLength(bar->Name, s.SpecialIronMode)) {
            const double uw = d.MxRangeData.UnitWeights[r];
            const double kg = p.Length / 100.0 * static_cast<double>(p.Count) * uw +
                              p.RemLength / 100.0 * static_cast<double>(p.RemCount) * uw;
            sprl[r] += static_cast<float>(p.Minus ? -kg : kg);
            continue;
        }
        auto& table = (*pieces_)[p.Minus ? 1 : 0][r];
        table[static_cast<std::size_t>(p.Length)] += p.Count;
        table[static_cast<std::size_t>(p.RemLength)] += p.RemCount;
        used[p.Minus ? 1 : 0][r] = true;
    }

    s.TeiCounts = {};
    for (int32_t row = 1; row <= kBarRowSlots; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const char flag = flags_[r - 1];
        for (std::size_t sign = 0; sign < 2; ++sign) {
            if (!used[sign][r]) continue;
            auto& table = (*pieces_)[sign][r];
            for (int32_t f = 1; f <= kMaxPieceCm; ++f) {
                const int64_t n = table[static_cast<std::size_t>(f)];
                if (n <= 0) continue;
                if (flag == '0')
                    AddStockBars(ConvertPieces(n, f, d.TeiRange[0][r], d.TeiRange[1][r], d.TeiLengths),
                                 sign == 0 ? 1 : -1, s.TeiCounts[r]);
                else if (flag == '1')
                    urubon[r] += (sign == 0 ? 1 : -1) * (f / 100.0) * static_cast<double>(n) *
                                 static_cast<double>(d.MxRangeData.UnitWeights[r]);
            }
            table.fill(0);
        }
    }

    RecordWriter u, sp;
    for (std::size_t r = 1; r <= kBarRowSlots; ++r) {
        u.WriteDouble(urubon[r]);
        sp.WriteSingle(sprl[r]);
    }
    Write(w.CalcType, w.CalcFloor, "-Level2Tei_", TeiCountImage(s.TeiCounts));
    Write(w.CalcType, w.CalcFloor, "-Level2Urubon_", u.Bytes());
    Write(w.CalcType, w.CalcFloor, "-Level2Sprl_", sp.Bytes());
}

}  // namespace

void ConvertToStockLengths(StockLengthState& s, CalcWork& w, const fs::path& workDir,
                           const fs::path& progDir) {
    StockConversion run(workDir, progDir);
    run.Convert(s, w);
    run.Finish();
}

void ConvertBuildingToStockLengths(StockLengthState& s, CalcWork& w, int32_t floorCount,
                                   const fs::path& workDir, const fs::path& progDir) {
    StockConversion run(workDir, progDir);
    for (int32_t floor = 1; floor <= floorCount; ++floor)
        for (int32_t type = 1; type <= kStockTypes; ++type) {
            w.CalcFloor = floor;
            w.CalcType = type;
            w.Level1List.clear();
            run.Convert(s, w);
        }
    run.Finish();
}

void WriteHoopCountFiles(StockLengthState& s, CalcWork& w, int32_t floorCount, const fs::path& workDir) {
    struct HoopFile {
        int32_t type;
        const char* prefix;
    };
    static constexpr HoopFile kFiles[] = {
        {kMemberBaseColumn, "BColumnHoop_"}, {kMemberColumn, "ColumnHoop_"}, {kMemberGirder, "GSTP_"}};
    DerivedFilesRun derived(workDir, DerivedKind::StockLengths);
    auto table = std::make_unique<PieceTable>();
    w.Level1List.clear();
    for (int32_t floor = 1; floor <= floorCount; ++floor)
        for (const HoopFile& file : kFiles) {
            *table = {};
            w.Level1List.clear();
            AppendLevel1File(workDir, file.type, floor, w.Level1List);
            BarRowWalk walk(kBarRowSlots, Level1FileOf(file.type, floor));
            for (std::size_t i = 0; i < w.Level1List.size(); ++i) {
                const std::optional<BarRow> bar = walk.Next(w.Level1List[i], i);
                if (!bar) continue;
                const BarPieces& p = bar->Pieces;
                if (p.Minus) {
                    s.NegativeBarFound = 1;
                    continue;
                }
                const std::string name = SjisToUtf8(bar->Name);
                // The hoop matrix rows write the word in half-width katakana.
                const bool hoop = name.find("フープ") != std::string::npos ||
                                  name.find("ﾌｰﾌﾟ") != std::string::npos ||
                                  name.find("STP") != std::string::npos;
                if (!hoop || name.find("sprl") != std::string::npos) continue;
                auto& row = (*table)[static_cast<std::size_t>(bar->SpecRow)];
                row[static_cast<std::size_t>(p.Length)] += p.Count;
                if (p.RemCount > 0) row[static_cast<std::size_t>(p.RemLength)] += p.RemCount;
            }
            RecordWriter out;
            for (std::size_t r = 1; r <= kBarRowSlots; ++r)
                for (const int64_t n : (*table)[r]) out.WriteInt32(Clamped(n));
            WriteDerivedFile(ResolveFileNoCase(workDir, FloorFileName(file.prefix, floor)), out.Bytes());
        }
    derived.Finish();
}

namespace {

// A bar row's pieces of one length as the level-1 list shows them.
struct PieceEntry {
    int32_t SpecRow;
    int32_t Length;
    int64_t Count;
    bool Minus;
    std::string Member, Name, MemberText;  // UTF-8
};

// One section of the list: for each bar row and length, the stock lines, the piece lines and the
// weight at actual length; `total` gathers the weights.
void AppendSection(std::string& out, float& total, const std::vector<PieceEntry>& entries,
                   const PieceTable& table, bool minus, StockLengthState& s) {
    const InputDefaultsState& d = Defaults();
    std::size_t next = 0;  // entries are sorted by sign, row and length
    while (next < entries.size() && entries[next].Minus != minus) ++next;
    for (int32_t row = 1; row <= kBarRowSlots; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const std::string dia = CsvField(d.MxRangeData.DiaNames[r]);
        for (int32_t f = 1; f <= kMaxPieceCm; ++f) {
            const int64_t n = table[r][static_cast<std::size_t>(f)];
            if (n <= 0) continue;
            std::string pieces;
            for (; next < entries.size() && entries[next].Minus == minus &&
                   std::pair(entries[next].SpecRow, entries[next].Length) <= std::pair(row, f);
                 ++next) {
                const PieceEntry& e = entries[next];
                if (e.SpecRow != row || e.Length != f) continue;
                pieces += CsvField(e.Member) + "," + CsvField(e.Name) + "," + dia + "," +
                          FloatToStrUp2(static_cast<float>(f / 100.0)) + "m," + std::to_string(e.Count) +
                          "本," + CsvField(e.MemberText) + "\r\n";
            }
            const StockBars bars = ConvertPieces(n, f, d.TeiRange[0][r], d.TeiRange[1][r], d.TeiLengths);
            AddStockBars(bars, minus ? -1 : 1, s.TeiCounts[r]);
            const std::string sign = minus ? "-" : "";
            if (bars.Bars > 0)
                out += dia + ",定尺長*" + FloatToStrUp1(d.TeiLengths[static_cast<std::size_t>(bars.Stock)]) +
                       "m," + sign + std::to_string(bars.Bars) + "本\r\n";
            if (bars.LeftStock >= 0)
                out += dia + ",定尺長*" +
                       FloatToStrUp1(d.TeiLengths[static_cast<std::size_t>(bars.LeftStock)]) + "m," + sign +
                       "1本\r\n";
            float kg = static_cast<float>(f / 100.0) * d.MxRangeData.UnitWeights[r] * static_cast<float>(n);
            if (minus) kg = -kg;
            total += kg;
            out += pieces + ",,,,(" + FloatToStrUp2(kg) + "kg)\r\n";
        }
    }
}

// "定尺換算レベル１" and the part of the member type; empty for another type.
std::string TeiLevel1Title(int32_t type) {
    static constexpr const char* kParts[] = {"基礎", "基礎柱", "柱",   "梁",   "耐圧版", "スラブ",
                                             "壁",   "階段",   "雑１", "雑２", "雑３"};
    if (type < 1 || type > 11) return std::string();
    return std::string("定尺換算レベル１") + kParts[type - 1];
}

}  // namespace

std::string TeiLevel1CsvName(int32_t type, int32_t floor) {
    const std::string& floorName = FloorNameOf(floor);
    return TeiLevel1Title(type) + "_" + floorName.substr(0, floorName.find('/')) + ".csv";
}

bool WriteTeiLevel1Csv(StockLengthState& s, CalcWork& w, const fs::path& workDir, const fs::path& progDir) {
    w.Level1List.clear();
    w.Level2List.clear();
    w.Level2ListFB.clear();
    w.Level2ListG.clear();
    w.Level2ListB.clear();
    LoadTeiRange(workDir, progDir);
    const std::string flags = ReadTeiCheckedIron(workDir, progDir);
    auto tables = std::make_unique<std::array<PieceTable, 2>>();
    std::vector<PieceEntry> entries;

    AppendLevel1File(workDir, w.CalcType, w.CalcFloor, w.Level1List);
    BarRowWalk walk(kBarRowSlots, Level1FileOf(w.CalcType, w.CalcFloor));
    std::string member, memberText;
    for (std::size_t i = 0; i < w.Level1List.size(); ++i) {
        const Level1Record& row = w.Level1List[i];
        if (row.ItemCode == 0) {
            member = SjisToUtf8(SjisCutBytes(row.ItemName.Sjis(), 6));
            memberText = row.Formula.Text();
        }
        const std::optional<BarRow> bar = walk.Next(row, i);
        if (!bar || bar->Name.find("(sprl)") != std::string_view::npos ||
            flags[static_cast<std::size_t>(bar->SpecRow) - 1] != '0')
            continue;
        const BarPieces& p = bar->Pieces;
        if (p.Minus) s.NegativeBarFound = 1;
        auto& table = (*tables)[p.Minus ? 1 : 0][static_cast<std::size_t>(bar->SpecRow)];
        const std::string name = SjisToUtf8(bar->Name);
        table[static_cast<std::size_t>(p.Length)] += p.Count;
        entries.push_back({bar->SpecRow, p.Length, p.Count, p.Minus, member, name, memberText});
        if (p.RemCount > 0) {
            table[static_cast<std::size_t>(p.RemLength)] += p.RemCount;
            entries.push_back({bar->SpecRow, p.RemLength, p.RemCount, p.Minus, member, name, memberText});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const PieceEntry& a, const PieceEntry& b) {
        return std::tuple(a.Minus, a.SpecRow, a.Length) < std::tuple(b.Minus, b.SpecRow, b.Length);
    });

    s.TeiCounts = {};
    std::string plus, minus;
    float plusKg = 0, minusKg = 0;
    AppendSection(plus, plusKg, entries, (*tables)[0], false, s);
    AppendSection(minus, minusKg, entries, (*tables)[1], true, s);

    const std::string name = TeiLevel1CsvName(w.CalcType, w.CalcFloor);
    if (plus.empty() && minus.empty()) {
        // An older list of the same name would tell of bars that are no longer there.
        const std::optional<fs::path> old = FileInFolder(workDir, name);
        if (!old || !FileExistsNoCase(workDir, name)) return true;
        try {
            AtomicFileSet set;
            set.AddRemoval(ResolveFileNoCase(workDir, name));
            set.Commit();
        } catch (const FileError& e) {
            ShowFileError(e);
            return false;
        }
        return true;
    }
    std::string text = TeiLevel1Title(w.CalcType) + "_" + FloorNameOf(w.CalcFloor) + "\r\n" + plus +
                       "部位集計," + FloatToStrUp2(plusKg) + "kg\r\n\r\n";
    if (!minus.empty())
        text += "マイナス値の鉄筋,\r\n" + minus + "部位集計," + FloatToStrUp2(minusKg) + "kg\r\n";
    return WriteCsvFile(workDir, name, text);
}

std::string TeiCountImage(const TeiCountTable& counts) {
    RecordWriter out;
    for (std::size_t o = 0; o < kStockCount; ++o)
        for (std::size_t r = 1; r <= kBarRowSlots; ++r) out.WriteInt32(counts[r][o]);
    return out.Take();
}

void ReadLevel2Tei(StockLengthState& s, int32_t type, int32_t floor, const fs::path& workDir) {
    s.TeiCounts = {};
    const std::string name = TypeFloorFile(type, "-Level2Tei_", floor);
    const std::optional<std::string> bytes = ResultFileBytes(workDir, name);
    if (!bytes) return;
    if (bytes->size() < static_cast<std::size_t>(kTeiCountBytes)) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
        return;
    }
    RecordReader in(*bytes);
    for (std::size_t o = 0; o < kStockCount; ++o)
        for (std::size_t r = 1; r <= kBarRowSlots; ++r) s.TeiCounts[r][o] = in.ReadInt32();
}

}  // namespace tesk
