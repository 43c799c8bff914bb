#include "core/results/HonsuReports.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kRows = 100;  // bar rows 1..100
constexpr int32_t kFloorsPerSheet = 35;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

struct Source {
    const char* Prefix;
    const char* Part;
};

struct BarCountKind {
    using Record = HonsuNumberRecord;
    using Qty = int64_t;  // wide enough for any sum of int32 counts
    static constexpr std::array<Source, 7> kSources{{{"F-HonsuNumberData", "基礎"},
                                                     {"BC-HonsuNumberData", "基礎柱"},
                                                     {"R-HonsuNumberData", "耐圧版"},
                                                     {"C-HonsuNumberData", "柱"},
                                                     {"G-HonsuNumberData", "梁"},
                                                     {"S-HonsuNumberData", "床"},
                                                     {"W-HonsuNumberData", "壁"}}};
    static constexpr const char* kTotalLabel = "合計";
    static constexpr const char* kHeading = "";
    static constexpr const char* kSummaryFile = kHonsuSummaryFile;
    static constexpr const char* kDetailFile = kHonsuDetailFile;

    static Qty Quantity(const Record& r) { return r.BarCount; }
    static std::string Text(Qty q) { return std::to_string(q); }
    static Qty FromText(std::string_view text) { return static_cast<Qty>(FigureValue(text)); }
    static std::string DetailLine(const Record& r, const std::string& dia) {
        return CsvField(r.MemberName.Text()) + "," + CsvField(r.BarRowName.Text()) + "," + CsvField(dia) +
               "," + std::to_string(r.BarCount) + "," + CsvField(r.Place.Text());
    }
};

struct SpecialSpecKind {
    using Record = SpecialSpecBarRecord;
    using Qty = float;  // kg
    static constexpr std::array<Source, 1> kSources{{{"G-EGLenShukei", "梁"}}};
    static constexpr const char* kTotalLabel = "合計（Kg）";
    static constexpr const char* kHeading = "   ****    特殊仕様の鉄筋重量表Kg    ****";
    static constexpr const char* kSummaryFile = kSpecialSpecSummaryFile;
    static constexpr const char* kDetailFile = kSpecialSpecDetailFile;

    static Qty Quantity(const Record& r) {
        return static_cast<float>(r.BarCount) * r.Length * Defaults().MxRangeData.UnitWeights[At(r.DiaRow)];
    }
    static std::string Text(Qty q) { return FloatToStrUp2(q); }
    static Qty FromText(std::string_view text) { return static_cast<Qty>(FigureValue(text)); }
    static std::string DetailLine(const Record& r, const std::string& dia) {
        return CsvField(r.BarName.Text()) + "," + CsvField(r.Text.Text()) + "," + CsvField(dia) + "," +
               CsvField(r.Formula.Text()) + "," + FloatToStrUp2(r.Length) + "*" + std::to_string(r.BarCount) +
               "," + FloatToStrUp2(static_cast<float>(r.BarCount) * r.Length);
    }
};

// The records of one source file of one floor.
template <class R>
struct FileRecords {
    int32_t Floor = 0;
    const Source* From = nullptr;
    std::vector<R> Records;
};

template <class R>
bool Counted(const R& r, int32_t marker) {
    return r.Marker == marker && r.DiaRow >= 1 && r.DiaRow <= kRows;
}

int32_t Floors(const TCalcMenu& menu) { return std::clamp(menu.FloorCount, 0, kMaxFloors); }

std::string MarkerName(const TCalcMenu& menu, int32_t marker) {
    const std::string& name = menu.Shiyo.Shiyo.Markers[At(marker)];
    return name.empty() ? "N" + std::to_string(marker) : name;
}

std::string DiaText(int32_t row) {
    std::string dia;
    BarDiaName(row, 0, dia);
    return dia;
}

// Every source file of every floor, in floor and then source order; nullopt after the message.
template <class Kind>
std::optional<std::vector<FileRecords<typename Kind::Record>>> ReadSources(
    const TCalcMenu& menu, const std::filesystem::path& workDir) {
    using R = typename Kind::Record;
    const FolderListing dir(workDir);
    std::vector<FileRecords<R>> files;
    for (int32_t f = 1; f <= Floors(menu); ++f)
        for (const Source& s : Kind::kSources) {
            std::optional<std::vector<R>> records = ReadReportRecords<R>(dir, FloorFileName(s.Prefix, f));
            if (!records) return std::nullopt;
            if (!records->empty()) files.push_back({f, &s, std::move(*records)});
        }
    return files;
}

// The table of one marker (see the header's layout); no cells when no bar row has a quantity.
template <class Kind>
MemoTextGrid BuildTable(const TCalcMenu& menu, const std::vector<FileRecords<typename Kind::Record>>& files,
                        int32_t marker) {
    using Qty = typename Kind::Qty;
    const int32_t floors = Floors(menu);
    const std::size_t stride = At(kRows + 1);
    std::vector<Qty> q(At(floors + 1) * stride, Qty{});
    for (const auto& file : files)
        for (const auto& r : file.Records)
            if (Counted(r, marker)) q[At(file.Floor) * stride + At(r.DiaRow)] += Kind::Quantity(r);

    std::vector<int32_t> used;
    for (int32_t r = 1; r <= kRows; ++r)
        for (int32_t f = 1; f <= floors; ++f)
            if (q[At(f) * stride + At(r)] != Qty{}) {
                used.push_back(r);
                break;
            }
    MemoTextGrid grid;
    if (used.empty()) return grid;

    grid.Resize(static_cast<int32_t>(used.size()) + 2, floors + 3);
    grid.Cell(0, 0) = MarkerName(menu, marker);
    grid.Cell(0, 2) = Kind::kTotalLabel;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const int32_t r = used[i], column = static_cast<int32_t>(i) + 2;
        grid.Cell(column, 0) = Defaults().BarGradeNames[At(r)];
        grid.Cell(column, 1) = DiaText(r);
        Qty total{};
        for (int32_t f = 1; f <= floors; ++f) total += q[At(f) * stride + At(r)];
        grid.Cell(column, 2) = Kind::Text(total);
    }
    Qty grand{};
    for (int32_t f = 1; f <= floors; ++f) {
        grid.Cell(0, f + 2) = Building().FloorNames[At(f)];
        Qty total{};
        for (std::size_t i = 0; i < used.size(); ++i) {
            const Qty v = q[At(f) * stride + At(used[i])];
            total += v;
            grid.Cell(static_cast<int32_t>(i) + 2, f + 2) = Kind::Text(v);
        }
        grid.Cell(1, f + 2) = Kind::Text(total);
        grand += Kind::FromText(grid.Cell(1, f + 2));
    }
    grid.Cell(1, 2) = Kind::Text(grand);
    return grid;
}

bool BlankWhenPrinted(std::string_view text) {
    std::string bare;
    for (char ch : text)
        if (ch != ' ') bare += ch;
    return bare.empty() || bare == "0";
}

// Sheet `page` (floors 35 a sheet) and `chunk` (bar rows 12 a sheet) of a marker's table.
void DrawMarkerSheet(Canvas& c, const MemoTextGrid& t, const std::string& title, int32_t page,
                     int32_t chunk) {
    MemoTableSheet s(c);
    s.Frame(title, title);
    s.TextHalfLineDown(0, 0, t.Cell(0, 0));
    for (int32_t j = 0; j < kSheetDataColumns; ++j) {
        const int32_t column = chunk * kSheetDataColumns + 2 + j;
        if (column >= t.ColCount()) break;
        s.Text(2 + j, 0, LeftPad(t.Cell(column, 0), 7));
        s.Text(2 + j, 1, LeftPad(t.Cell(column, 1), 10));
        s.Text(2 + j, 2, LeftPad(t.Cell(column, 2), 10));
    }
    s.Text(1, 2, LeftPad(t.Cell(1, 2), 10));
    s.Text(0, 2, t.Cell(0, 2));
    for (int32_t line = 3; line < 3 + kFloorsPerSheet; ++line) {
        const int32_t row = page * kFloorsPerSheet + line;
        if (row >= t.RowCount()) break;
        if (t.Cell(0, row).empty()) continue;
        s.Text(0, line, LeftPad(t.Cell(0, row), 7));
        s.Text(1, line, LeftPad(t.Cell(1, row), 10));
        for (int32_t j = 0; j < kSheetDataColumns; ++j) {
            const int32_t column = chunk * kSheetDataColumns + 2 + j;
            if (column >= t.ColCount()) break;
            if (!BlankWhenPrinted(t.Cell(column, row))) s.Text(2 + j, line, LeftPad(t.Cell(column, row), 10));
        }
    }
    s.Rules({2, 3});
}

MemoPrintJob MarkerJob(MemoTextGrid table, const std::string& title) {
    const int32_t floors = table.RowCount() - 3;
    const int32_t pages = PiecesOf(floors, kFloorsPerSheet);
    const int32_t chunks = PiecesOf(table.ColCount() - 2, kSheetDataColumns);
    const auto shared = std::make_shared<const MemoTextGrid>(std::move(table));
    MemoPrintJob job;
    for (int32_t p = 0; p < pages; ++p)
        for (int32_t q = 0; q < chunks; ++q)
            job.Sheets.push_back(
                [shared, title, p, q](Canvas& c) { DrawMarkerSheet(c, *shared, title, p, q); });
    return job;
}

template <class Kind>
std::optional<MemoPrintJobs> MakeSummary(const TCalcMenu& menu, const std::filesystem::path& workDir,
                                         bool print) {
    const auto files = ReadSources<Kind>(menu, workDir);
    if (!files) return std::nullopt;
    const std::string title = Building().ProjectHeader.Name + Kind::kHeading;
    MemoPrintJobs jobs;
    std::string csv;
    for (int32_t k = 0; k < kMarkerCount; ++k) {
        MemoTextGrid table = BuildTable<Kind>(menu, *files, k);
        if (table.ColCount() == 0) continue;
        if (print) {
            jobs.push_back(MarkerJob(std::move(table), title));
            continue;
        }
        for (int32_t row = 0; row < table.RowCount(); ++row) {
            for (int32_t column = 0; column < table.ColCount(); ++column)
                csv += CsvField(table.Cell(column, row)) + ",";
            csv += "\r\n";
        }
    }
    if (!print && !WriteCsvFile(workDir, Kind::kSummaryFile, csv)) return std::nullopt;
    return jobs;
}

template <class Kind>
bool WriteDetail(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    const auto files = ReadSources<Kind>(menu, workDir);
    if (!files) return false;
    std::string csv;
    for (int32_t k = 0; k < kMarkerCount; ++k) {
        bool markerStarted = false;
        for (const auto& file : *files) {
            bool fileStarted = false;
            for (const auto& r : file.Records) {
                if (!Counted(r, k)) continue;
                if (!markerStarted) csv += CsvField(MarkerName(menu, k)) + ",\r\n";
                if (!fileStarted)
                    csv += CsvField(Building().FloorNames[At(file.Floor)]) + "," + file.From->Part + "\r\n";
                markerStarted = fileStarted = true;
                csv += Kind::DetailLine(r, DiaText(r.DiaRow)) + "\r\n";
            }
        }
    }
    return WriteCsvFile(workDir, Kind::kDetailFile, csv);
}

}  // namespace

std::optional<MemoPrintJobs> MakeHonsuSummary(const TCalcMenu& menu, const std::filesystem::path& workDir,
                                              bool print) {
    return MakeSummary<BarCountKind>(menu, workDir, print);
}

std::optional<MemoPrintJobs> MakeSpecialSpecSummary(const TCalcMenu& menu,
                                                    const std::filesystem::path& workDir, bool print) {
    return MakeSummary<SpecialSpecKind>(menu, workDir, print);
}

bool WriteHonsuDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    return WriteDetail<BarCountKind>(menu, workDir);
}

bool WriteSpecialSpecDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir) {
    return WriteDetail<SpecialSpecKind>(menu, workDir);
}

}  // namespace tesk
