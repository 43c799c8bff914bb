#include "core/results/LevelTotals.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcLevels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

enum class Format { Up2, Up1, Fixed3 };

std::string Formatted(Format f, double v) {
    switch (f) {
        case Format::Up1:
            return FloatToStrUp1(static_cast<float>(v));
        case Format::Fixed3:
            return DoubleToStr3(v);
        case Format::Up2:
            break;
    }
    return DoubleToStrUp2(v);
}

// "0.0", "0.00" or "0.000". Most slots of the level-2 records hold one of them, so the test
// is a few byte comparisons inline.
[[gnu::always_inline]] inline bool IsZeroText(std::string_view t) {
    const std::size_t n = t.size();
    return n >= 3 && n <= 5 && t[0] == '0' && t[1] == '.' && t[2] == '0' && (n < 4 || t[3] == '0') &&
           (n < 5 || t[4] == '0');
}

double CellValue(const TotalCell& c) {
    const std::string_view t = c.View();
    if (IsZeroText(t)) return 0;
    return ParseReal(t).value_or(0);
}

// The text of +0 in the format.
std::string_view ZeroText(Format f) {
    return f == Format::Up1 ? "0.0" : f == Format::Fixed3 ? "0.000" : "0.00";
}

// Add (below) once the settled test has failed; out of line.
void AddToCell(TotalCell& c, double addend, Format f) {
    const bool plusZero = addend == 0 && !std::signbit(addend);
    if (plusZero && IsZeroText(c.View())) {
        c = ZeroText(f);
        c.Settled = true;
        return;
    }
    const std::string sum = Formatted(f, CellValue(c) + addend);
    const std::string_view text = std::string_view(sum).substr(0, TotalCell::Capacity);
    const bool same = text == c.View();
    if (!same) c = text;
    c.Settled = plusZero && same;
}

// The cell's text plus `addend`, formatted again. Zero plus zero needs no formatting, and
// a settled cell takes +0 in the caller: the tables add far more zeros than figures.
[[gnu::always_inline]] inline void Add(TotalCell& c, double addend, Format f) {
    if (c.Settled && addend == 0 && !std::signbit(addend)) return;
    AddToCell(c, addend, f);
}

void Add(TotalCell& c, const TotalCell& addend, Format f) { Add(c, CellValue(addend), f); }

void Set(TotalCell& c, Format f, double v) {
    c = std::string_view(Formatted(f, v)).substr(0, TotalCell::Capacity);
}

// Every cell of the row set to the literal `text`, as assigning it does (the bytes after the
// text stay as they were); its length known here, each cell takes a few stores, not a call.
template <std::size_t N, std::size_t L>
void Clear(std::array<TotalCell, N>& row, const char (&text)[L]) {
    static_assert(L - 1 <= TotalCell::Capacity);
    for (TotalCell& c : row) {
        std::memcpy(c.Bytes.data(), text, L - 1);
        c.Size = L - 1;
        c.Settled = false;
    }
}

struct Reader {
    TotalTables& t;
    int32_t bui, floor;

    bool Record(Level2Record& r) {
        MemberQuantities& q = r.Q;
        for (int s = 0; s < kTypeSlots; ++s)
            if (!Slot(q.Concrete[s], t.ConcreteByTypeFloor[bui][floor][s], Format::Up2)) return false;
        for (int s = 0; s < kTypeSlots; ++s)
            if (!Slot(q.Formwork[s], t.FormworkByTypeFloor[bui][floor][s], Format::Up2)) return false;
        for (int r0 = 0; r0 < kBarRowSlots; ++r0)
            if (!Slot(q.Rebar[r0], t.RebarByTypeFloor[bui][floor][r0], Format::Up2)) return false;
        for (int k = 0; k < kWeldSlots; ++k)
            if (!Slot(q.Welds[k], t.WeldByTypeFloor[bui][floor][k], Format::Up1)) return false;
        for (int i = 0; i < kBelowUserItems; ++i)
            if (!Slot(q.Below[i], t.BelowItemByTypeFloor[i][bui][floor], Format::Up2)) return false;
        for (int i = 0; i < kEarthItems; ++i)
            if (!Slot(q.Earthwork[i], t.EarthworkByTypeFloor[i][bui][floor], Format::Up2)) return false;
        return true;
    }

    // Adds a quantity of a level-2 record to its cell; an empty one is given its zero text in
    // the record. Most slots hold a zero text and their cell is settled after the first: they
    // cost only the text test.
    template <std::size_t N>
    static bool Slot(FszStr<N>& slot, TotalCell& cell, Format f) {
        const std::string_view t = slot.Sjis();
        if (t.empty()) {
            slot.Set(ZeroText(f));
        } else if (!IsZeroText(t)) {
            const std::optional<double> v = ParseReal(t);
            if (!v) return false;
            Add(cell, *v, f);
            return true;
        }
        Add(cell, 0.0, f);
        return true;
    }

    void ClearCells() {
        Clear(t.ConcreteByTypeFloor[bui][floor], "0.00");
        Clear(t.FormworkByTypeFloor[bui][floor], "0.00");
        Clear(t.RebarByTypeFloor[bui][floor], "0.00");
        Clear(t.WeldByTypeFloor[bui][floor], "0.0");
        for (auto& item : t.BelowItemByTypeFloor) item[bui][floor] = "0.00";
        for (auto& item : t.EarthworkByTypeFloor) item[bui][floor] = "0.00";
    }
};

bool Broken(const std::string& name) {
    Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
    return false;
}

// The records of the file into `list`; a missing file leaves it empty. False after the message.
// `dir` is a folder listed before or a path, whose absent names a kept listing answers.
template <class Folder>
bool LoadList(std::vector<Level2Record>& list, const std::string& name, const Folder& dir) {
    list.clear();
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(dir, name);
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    if (bytes) {
        try {
            list = ReadCountedRecords<Level2Record>(*bytes);
        } catch (const RecordError&) {
            return Broken(name);
        }
    }
    return true;
}

template <class Folder>
bool ReadLevel2(TCalcMenu& menu, int32_t bui, int32_t floor, const Folder& dir) {
    std::vector<Level2Record>& list = menu.Work->Level2List;
    const std::string name = Level2FileName(bui, floor);
    if (!LoadList(list, name, dir)) return false;
    Reader reader{*menu.Totals, bui, floor};
    reader.ClearCells();
    for (Level2Record& r : list)
        if (!reader.Record(r)) return Broken(name);
    return true;
}

// The rebar and weld cells of a row and floor in the stock-length order.
bool ReadRebarOfRow(TCalcMenu& menu, int32_t row, int32_t floor, const FolderListing& dir) {
    std::vector<Level2Record>& list = menu.Work->Level2List;
    const std::string name =
        FloorFileName(std::string(kStockRowPrefixes[static_cast<std::size_t>(row)]) + "-Level2_", floor);
    if (!LoadList(list, name, dir)) return false;
    TotalTables& t = *menu.Totals;
    Clear(t.RebarByTypeFloor[row][floor], "0.00");
    Clear(t.WeldByTypeFloor[row][floor], "0.0");
    for (Level2Record& r : list) {
        for (int s = 0; s < kBarRowSlots; ++s)
            if (!Reader::Slot(r.Q.Rebar[s], t.RebarByTypeFloor[row][floor][s], Format::Up2))
                return Broken(name);
        for (int k = 0; k < kWeldSlots; ++k)
            if (!Reader::Slot(r.Q.Welds[k], t.WeldByTypeFloor[row][floor][k], Format::Up1))
                return Broken(name);
    }
    return true;
}

bool ValidRowAndFloor(int32_t bui, int32_t floor) {
    return bui >= 0 && bui < kReportRows && floor >= 1 && floor <= kMaxFloorSlots;
}

// The derived tables of floors 1..floors back to their starting texts.
void ClearDerived(TotalTables& t, int32_t floors) {
    for (int b = 0; b < kReportRows; ++b) {
        Clear(t.ConcreteTypeTotal[b], "0.00");
        Clear(t.FormworkTypeTotal[b], "0.00");
        Clear(t.RebarTypeTotal[b], "0.00");
        Clear(t.WeldTypeTotal[b], "0.0");
        for (int f = 1; f <= floors; ++f) {
            t.ConcreteSumByTypeFloor[b][f] = "0.00";
            t.FormworkSumByTypeFloor[b][f] = "0.00";
            t.RebarSumByTypeFloor[b][f] = "0.00";
            t.WeldSumByTypeFloor[b][f] = "0.0";
        }
    }
    for (auto& item : t.EarthworkTypeTotals) Clear(item, "0.00");
    for (auto& item : t.BelowItemTypeTotal) Clear(item, "0.00");
    for (int f = 1; f <= floors; ++f) {
        Clear(t.ConcreteFloorTotal[f], "0.00");
        Clear(t.FormworkFloorTotal[f], "0.00");
        Clear(t.RebarFloorTotal[f], "0.00");
        Clear(t.WeldFloorTotal[f], "0.0");
        for (auto& item : t.EarthworkFloorTotals) item[f] = "0.00";
        t.ConcreteSumByFloor[f] = "0.00";
        t.FormworkSumByFloor[f] = "0.00";
        t.RebarSumByFloor[f] = "0.00";
        t.WeldSumByFloor[f] = "0.0";
    }
    Clear(t.EarthworkGrandTotals, "0.00");
    Clear(t.BelowItemGrandTotal, "0.00");
    Clear(t.ConcreteGrandTotal, "0.00");
    Clear(t.FormworkGrandTotal, "0.00");
    Clear(t.RebarGrandTotal, "0.00");
    Clear(t.RebarGrandKg, "0.00");
    Clear(t.RebarGrandTons, "0.00");
    Clear(t.RebarGrandTonsLoss, "0.000");
    Clear(t.RebarGrandKgLoss, "0.00");
    Clear(t.WeldGrandTotal, "0.0");
    Clear(t.ConcreteSumByType, "0.00");
    Clear(t.FormworkSumByType, "0.00");
    Clear(t.RebarSumByType, "0.00");
    Clear(t.WeldSumByType, "0.0");
    for (TotalCell* c : {&t.ConcreteSum, &t.FormworkSum, &t.RebarSumKg, &t.RebarSumKg2, &t.RebarSumTons,
                         &t.RebarSumTonsLoss, &t.RebarSumKgLoss})
        *c = "0.00";
    t.WeldSum = "0.0";
}

// Each cell of `from` into the same index of `to`.
template <std::size_t N>
void AddRow(std::array<TotalCell, N>& to, const std::array<TotalCell, N>& from, Format f) {
    for (std::size_t i = 0; i < N; ++i) Add(to[i], from[i], f);
}

// Each cell of `from` into the same index of `byKind` and into both sums.
template <std::size_t N>
void AddRowAndSums(const std::array<TotalCell, N>& from, std::array<TotalCell, N>& byKind, TotalCell& sumA,
                   TotalCell& sumB, Format f) {
    for (std::size_t i = 0; i < N; ++i) {
        const double v = CellValue(from[i]);
        Add(byKind[i], v, f);
        Add(sumA, v, f);
        Add(sumB, v, f);
    }
}

// Every cell of `from` into `sum`.
template <std::size_t N>
void AddAll(TotalCell& sum, const std::array<TotalCell, N>& from, Format f) {
    for (const TotalCell& c : from) Add(sum, c, f);
}

void SumTables(TotalTables& t, int32_t floors, bool kg, const std::array<float, 101>& weights,
               const std::array<float, kBarRowSlots + 1>& lossRates) {
    ClearDerived(t, floors);
    for (int b = 0; b < kReportRows; ++b)
        for (int f = 1; f <= floors; ++f) {
            AddRowAndSums(t.ConcreteByTypeFloor[b][f], t.ConcreteTypeTotal[b], t.ConcreteSumByType[b],
                          t.ConcreteSumByFloor[f], Format::Up2);
            AddRowAndSums(t.FormworkByTypeFloor[b][f], t.FormworkTypeTotal[b], t.FormworkSumByType[b],
                          t.FormworkSumByFloor[f], Format::Up2);
            AddRowAndSums(t.RebarByTypeFloor[b][f], t.RebarTypeTotal[b], t.RebarSumByType[b],
                          t.RebarSumByFloor[f], Format::Up2);
            AddRowAndSums(t.WeldByTypeFloor[b][f], t.WeldTypeTotal[b], t.WeldSumByType[b],
                          t.WeldSumByFloor[f], Format::Up1);
            for (int i = 0; i < kBelowUserItems; ++i)
                Add(t.BelowItemTypeTotal[i][b], t.BelowItemByTypeFloor[i][b][f], Format::Up2);
            for (int i = 0; i < kEarthItems; ++i) {
                const double v = CellValue(t.EarthworkByTypeFloor[i][b][f]);
                Add(t.EarthworkTypeTotals[i][b], v, Format::Up2);
                Add(t.EarthworkFloorTotals[i][f], v, Format::Up2);
            }
        }
    for (int f = 1; f <= floors; ++f)
        for (int b = 0; b < kReportRows; ++b) {
            AddRow(t.ConcreteFloorTotal[f], t.ConcreteByTypeFloor[b][f], Format::Up2);
            AddRow(t.FormworkFloorTotal[f], t.FormworkByTypeFloor[b][f], Format::Up2);
            AddRow(t.RebarFloorTotal[f], t.RebarByTypeFloor[b][f], Format::Up2);
            AddRow(t.WeldFloorTotal[f], t.WeldByTypeFloor[b][f], Format::Up1);
        }
    for (int b = 0; b < kReportRows; ++b) {
        AddRow(t.ConcreteGrandTotal, t.ConcreteTypeTotal[b], Format::Up2);
        AddRow(t.FormworkGrandTotal, t.FormworkTypeTotal[b], Format::Up2);
        AddRow(t.RebarGrandTotal, t.RebarTypeTotal[b], Format::Up2);
        AddRow(t.WeldGrandTotal, t.WeldTypeTotal[b], Format::Up1);
    }
    for (int r = 1; r <= kBarRowSlots; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const double total = CellValue(t.RebarGrandTotal[i]);
        const double kilos = kg ? total : total * weights[r];
        if (kg)
            t.RebarGrandKg[i] = t.RebarGrandTotal[i].View();
        else
            Set(t.RebarGrandKg[i], Format::Up2, kilos);
        Set(t.RebarGrandTons[i], Format::Fixed3, kilos / 1000);
        const double loss = (100.0 + lossRates[r]) / 100.0;
        Set(t.RebarGrandTonsLoss[i], Format::Fixed3, loss * CellValue(t.RebarGrandTons[i]));
        Set(t.RebarGrandKgLoss[i], Format::Up2, loss * kilos);
    }
    for (int b = 0; b < kReportRows; ++b) {
        AddAll(t.ConcreteSum, t.ConcreteTypeTotal[b], Format::Up2);
        AddAll(t.FormworkSum, t.FormworkTypeTotal[b], Format::Up2);
        for (int r = 1; r <= kBarRowSlots; ++r) {
            const double v = CellValue(t.RebarTypeTotal[b][static_cast<std::size_t>(r - 1)]);
            Add(t.RebarSumKg, kg ? v : v * weights[r], Format::Up2);
        }
        AddAll(t.WeldSum, t.WeldTypeTotal[b], Format::Up1);
        for (int i = 0; i < kBelowUserItems; ++i)
            Add(t.BelowItemGrandTotal[i], t.BelowItemTypeTotal[i][b], Format::Up2);
        for (int i = 0; i < kEarthItems; ++i)
            Add(t.EarthworkGrandTotals[i], t.EarthworkTypeTotals[i][b], Format::Up2);
    }
    t.RebarSumKg2 = t.RebarSumKg.View();
    AddAll(t.RebarSumTons, t.RebarGrandTons, Format::Up2);
    AddAll(t.RebarSumTonsLoss, t.RebarGrandTonsLoss, Format::Fixed3);
    AddAll(t.RebarSumKgLoss, t.RebarGrandKgLoss, Format::Up2);
    for (int f = 1; f <= floors; ++f)
        for (int b = 0; b < kReportRows; ++b) {
            AddAll(t.ConcreteSumByTypeFloor[b][f], t.ConcreteByTypeFloor[b][f], Format::Up2);
            AddAll(t.FormworkSumByTypeFloor[b][f], t.FormworkByTypeFloor[b][f], Format::Up2);
            AddAll(t.RebarSumByTypeFloor[b][f], t.RebarByTypeFloor[b][f], Format::Up2);
            AddAll(t.WeldSumByTypeFloor[b][f], t.WeldByTypeFloor[b][f], Format::Up1);
        }
}

// What a level-2 file was when summed: the name it was found by and, through its inode and
// times, whether it was replaced or written since (commits rename a new file over the old one).
struct FileStamp {
    std::optional<std::filesystem::path> Path;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    int64_t ModifiedNs = 0, ChangedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

FileStamp StampOf(std::optional<std::filesystem::path> path) {
    FileStamp s;
    s.Path = std::move(path);
    struct stat st {};
    if (s.Path && ::stat(s.Path->c_str(), &st) == 0) {
        s.Device = st.st_dev;
        s.Inode = st.st_ino;
        s.Size = st.st_size;
        s.ModifiedNs = Nanoseconds(st.st_mtim);
        s.ChangedNs = Nanoseconds(st.st_ctim);
    }
    return s;
}

// Everything a sum reads besides the tables themselves.
struct SumInputs {
    std::filesystem::path Dir;
    int32_t Floors = 0;
    bool Kg = false;
    std::array<float, 101> Weights{};
    std::vector<FileStamp> Files;
    bool operator==(const SumInputs&) const = default;
};

SumInputs InputsOf(const TCalcMenu& menu, const std::filesystem::path& workDir, const FolderListing& dir) {
    SumInputs in{workDir,
                 std::min(menu.FloorCount, kMaxFloorSlots),
                 menu.Cond.KgOutput == 1,
                 Defaults().MxRangeData.UnitWeights,
                 {}};
    in.Files.reserve(static_cast<std::size_t>(std::max(in.Floors, 0) * kReportRows));
    for (int32_t f = 1; f <= in.Floors; ++f)
        for (int32_t b = 0; b < kReportRows; ++b) in.Files.push_back(StampOf(dir.Find(Level2FileName(b, f))));
    return in;
}

// The inputs and the tables of the last complete sum. A sum is a function of its inputs and
// the tables it starts from, and summing its own result again changes nothing; so while the
// inputs and the tables are byte for byte these, the tables are current. The tables are
// compared whole because other routines write into them too.
static_assert(std::has_unique_object_representations_v<TotalTables>);
struct HeldSum {
    SumInputs Inputs;
    std::unique_ptr<TotalTables> Tables;
};

std::mutex& HeldSumLock() {
    static std::mutex m;
    return m;
}

HeldSum& LastSum() {
    static HeldSum held;
    return held;
}

bool SameTables(const TotalTables& a, const TotalTables& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::string Level2FileName(int32_t bui, int32_t floor) {
    return FloorFileName(std::string(kLevel2Prefixes[static_cast<std::size_t>(bui)]) + "-Level2_", floor);
}

bool ReadLevel2Totals(TCalcMenu& menu, int32_t bui, int32_t floor, const std::filesystem::path& workDir) {
    return ValidRowAndFloor(bui, floor) && ReadLevel2(menu, bui, floor, workDir);
}

bool ReadLevel2Totals(TCalcMenu& menu, int32_t bui, int32_t floor, const FolderListing& workDir) {
    return ValidRowAndFloor(bui, floor) && ReadLevel2(menu, bui, floor, workDir);
}

bool SumLevel2Totals(TCalcMenu& menu, const std::filesystem::path& workDir) {
    menu.LossRates.fill(0);
    const FolderListing dir(workDir);
    // Stamped before the reads: a file written meanwhile fails the next comparison.
    SumInputs inputs = InputsOf(menu, workDir, dir);
    // Not locked while reading: a message shown on a damaged file may run other work.
    {
        const std::lock_guard lock(HeldSumLock());
        LastSum().Tables.reset();
    }
    for (int32_t f = 1; f <= inputs.Floors; ++f)
        for (int32_t b = 0; b < kReportRows; ++b)
            if (!ReadLevel2(menu, b, f, dir)) return false;
    SumTables(*menu.Totals, inputs.Floors, inputs.Kg, inputs.Weights, menu.LossRates);
    auto tables = std::make_unique<TotalTables>(*menu.Totals);
    const std::lock_guard lock(HeldSumLock());
    LastSum() = {std::move(inputs), std::move(tables)};
    return true;
}

bool Level2TotalsCurrent(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    const SumInputs inputs = InputsOf(menu, workDir, FolderListing(workDir));
    const std::lock_guard lock(HeldSumLock());
    const HeldSum& held = LastSum();
    return held.Tables && held.Inputs == inputs && SameTables(*held.Tables, *menu.Totals);
}

bool EnsureLevel2Totals(TCalcMenu& menu, const std::filesystem::path& workDir) {
    if (!Level2TotalsCurrent(menu, workDir)) return SumLevel2Totals(menu, workDir);
    menu.LossRates.fill(0);
    return true;
}

bool ReadLevel2RebarTotals(TCalcMenu& menu, int32_t row, int32_t floor, const FolderListing& workDir) {
    return ValidRowAndFloor(row, floor) && ReadRebarOfRow(menu, row, floor, workDir);
}

bool SumLevel2RebarTotals(TCalcMenu& menu, const std::filesystem::path& workDir) {
    const int32_t floors = std::min(menu.FloorCount, kMaxFloorSlots);
    const FolderListing dir(workDir);
    for (int32_t f = 1; f <= floors; ++f)
        for (int32_t r = 0; r < kReportRows; ++r)
            if (!ReadRebarOfRow(menu, r, f, dir)) return false;
    TotalTables& t = *menu.Totals;
    for (auto& row : t.RebarTypeTotal) Clear(row, "0.00");
    for (int f = 1; f <= floors; ++f) Clear(t.RebarFloorTotal[f], "0.00");
    Clear(t.RebarGrandTotal, "0.00");
    for (int r = 0; r < kReportRows; ++r)
        for (int f = 1; f <= floors; ++f) AddRow(t.RebarTypeTotal[r], t.RebarByTypeFloor[r][f], Format::Up2);
    for (int f = 1; f <= floors; ++f)
        for (int r = 0; r < kReportRows; ++r)
            AddRow(t.RebarFloorTotal[f], t.RebarByTypeFloor[r][f], Format::Up2);
    for (int r = 0; r < kReportRows; ++r) AddRow(t.RebarGrandTotal, t.RebarTypeTotal[r], Format::Up2);
    return true;
}

void RegisterLevelTotals(TCalcMenu& menu, const std::filesystem::path& workDir) {
    menu.RegisterTotals([&menu, workDir] { return SumLevel2Totals(menu, workDir); });
}

}  // namespace tesk
