#include "core/reports/AllPrintRun.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/ResultOut4.h"
#include "core/reports/Level4Quantities.h"
#include "core/reports/Level4Rebar.h"
#include "core/reports/Level4Sheet.h"
#include "core/reports/QuantityTables.h"
#include "core/results/CalcMemoView.h"

namespace tesk {
namespace fs = std::filesystem;

namespace {

// A stop of the run; its message is shown once, by the caller: a plain message box, or an
// error box for a damaged number.
struct RunStop {
    std::string Text;
    bool Damaged = false;
};

using Cell = ResultOut4Record::Cell;

double Number(std::string_view text, const std::string& project, const char* file) {
    if (text.empty()) return 0;
    const std::optional<double> v = ParseReal(text);
    if (!v || !std::isfinite(*v)) throw RunStop{project + "（" + file + "）" + kAllPrintNotNumberText, true};
    return *v;
}

// The first `size` bytes of the file; the recompute message when it is missing or shorter.
std::string ReadProjectFile(const fs::path& folder, const char* file, std::size_t size,
                            const std::string& name) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(folder, file);
    } catch (const FileError&) {
        bytes.reset();
    }
    if (!bytes || bytes->size() < size) throw RunStop{name + kAllPrintRecomputeText};
    bytes->resize(size);
    return *bytes;
}

template <class Record>
void Decode(const std::string& bytes, Record& r, const std::string& name) {
    try {
        RecordReader in(bytes);
        r.Read(in);
    } catch (const RecordError&) {
        throw RunStop{name + kAllPrintRecomputeText};
    }
}

// Whether any of the fields first..last (indexes) differs in its stored bytes.
template <std::size_t N, std::size_t M>
bool Differs(const std::array<FszStr<N>, M>& a, const std::array<FszStr<N>, M>& b, std::size_t first,
             std::size_t last) {
    for (std::size_t i = first; i <= last; ++i)
        if (a[i].Sjis() != b[i].Sjis()) return true;
    return false;
}

// The setting the two headers differ in, empty when they agree where the pages need it.
std::string Difference(const BukkenMainRecord& prev, const BukkenMainRecord& h) {
    if (prev.KgFlag.Sjis() != h.KgFlag.Sjis()) return "鉄筋出力単位（Ｋｇ / ｍ）の設定";
    for (std::size_t i = 0; i < kAllPrintBarRows; ++i)
        if (prev.DiaNames[i].Sjis() != h.DiaNames[i].Sjis() ||
            prev.UnitWeights[i].Sjis() != h.UnitWeights[i].Sjis())
            return "鉄筋名称か単位重量";
    if (Differs(prev.LossRates, h.LossRates, 0, kAllPrintBarRows - 1)) return "鉄筋のロス率";
    if (Differs(prev.ConcreteNames, h.ConcreteNames, 0, kAllPrintKinds - 1)) return "コンクリートの名称";
    if (Differs(prev.FormworkNames, h.FormworkNames, 0, kAllPrintKinds - 1)) return "型枠の名称";
    if (Differs(prev.WeldLabels, h.WeldLabels, 0, kWeldSlots - 1)) return "圧接の名称";
    return {};
}

// Adds the project's tables into the run's, as every level of the tables sums.
class Adder {
  public:
    explicit Adder(const std::string& name) : name_(name) {}
    void Add(TotalCell& total, const Cell& field, bool tons = false) const {
        const double v =
            Number(total.View(), name_, kResultOut4File) + Number(field.Sjis(), name_, kResultOut4File);
        total = tons ? DoubleToStr3(v) : DoubleToStrUp2(v);
    }
    template <std::size_t N, std::size_t M>
    void Add(std::array<TotalCell, N>& totals, const std::array<Cell, M>& fields, std::size_t count,
             bool tons = false) const {
        for (std::size_t i = 0; i < count; ++i) Add(totals[i], fields[i], tons);
    }

  private:
    const std::string& name_;
};

void AddRecord(TotalTables& t, const ResultOut4Record& r, const std::string& name) {
    const Adder a(name);
    for (std::size_t p = 0; p < kReportRows; ++p) {
        a.Add(t.ConcreteTypeTotal[p], r.ConcreteTypeTotal[p], kAllPrintKinds);
        a.Add(t.FormworkTypeTotal[p], r.FormworkTypeTotal[p], kAllPrintKinds);
        a.Add(t.RebarTypeTotal[p], r.RebarTypeTotal[p], kAllPrintBarRows);
        a.Add(t.WeldTypeTotal[p], r.WeldTypeTotal[p], kWeldSlots);
    }
    for (std::size_t e = 0; e < kEarthItems; ++e)
        a.Add(t.EarthworkTypeTotals[e], r.EarthworkTypeTotals[e], kReportRows);
    a.Add(t.EarthworkGrandTotals, r.EarthworkGrandTotals, kEarthItems);
    a.Add(t.ConcreteGrandTotal, r.ConcreteGrandTotal, kAllPrintKinds);
    a.Add(t.FormworkGrandTotal, r.FormworkGrandTotal, kAllPrintKinds);
    a.Add(t.RebarGrandTotal, r.RebarGrandTotal, kAllPrintBarRows);
    a.Add(t.RebarGrandKg, r.RebarGrandKg, kAllPrintBarRows);
    a.Add(t.RebarGrandTons, r.RebarGrandTons, kAllPrintBarRows, true);
    a.Add(t.RebarGrandTonsLoss, r.RebarGrandTonsLoss, kAllPrintBarRows, true);
    a.Add(t.RebarGrandKgLoss, r.RebarGrandKgLoss, kAllPrintBarRows);
    a.Add(t.WeldGrandTotal, r.WeldGrandTotal, kWeldSlots);
    a.Add(t.ConcreteSumByType, r.ConcreteSumByType, kReportRows);
    a.Add(t.FormworkSumByType, r.FormworkSumByType, kReportRows);
    a.Add(t.RebarSumByType, r.RebarSumByType, kReportRows);
    a.Add(t.WeldSumByType, r.WeldSumByType, kReportRows);
    a.Add(t.ConcreteSum, r.ConcreteSum);
    a.Add(t.FormworkSum, r.FormworkSum);
    a.Add(t.RebarSumKg, r.RebarSumKg);
    a.Add(t.RebarSumKg2, r.RebarSumKg2);
    a.Add(t.RebarSumTons, r.RebarSumTons, true);
    a.Add(t.RebarSumTonsLoss, r.RebarSumTonsLoss, true);
    a.Add(t.RebarSumKgLoss, r.RebarSumKgLoss);
    a.Add(t.WeldSum, r.WeldSum);
}

// A field from `from` on that holds a value (a text that is no number counts as one).
template <std::size_t M>
bool HasValueFrom(const std::array<Cell, M>& fields, std::size_t from) {
    for (std::size_t i = from; i < M; ++i) {
        const std::string_view s = fields[i].Sjis();
        if (s.empty()) continue;
        const std::optional<double> v = ParseReal(s);
        if (!v || *v != 0) return true;
    }
    return false;
}

// Whether the record holds values in the kinds or rows the pages do not cover.
bool HasUncovered(const ResultOut4Record& r) {
    for (std::size_t p = 0; p < kReportRows; ++p)
        if (HasValueFrom(r.ConcreteTypeTotal[p], kAllPrintKinds) ||
            HasValueFrom(r.FormworkTypeTotal[p], kAllPrintKinds) ||
            HasValueFrom(r.RebarTypeTotal[p], kAllPrintBarRows))
            return true;
    for (const auto* row :
         {&r.RebarGrandTotal, &r.RebarGrandKg, &r.RebarGrandTons, &r.RebarGrandTonsLoss, &r.RebarGrandKgLoss})
        if (HasValueFrom(*row, kAllPrintBarRows)) return true;
    return HasValueFrom(r.ConcreteGrandTotal, kAllPrintKinds) ||
           HasValueFrom(r.FormworkGrandTotal, kAllPrintKinds);
}

void ClearCovered(TotalTables& t) {
    auto clear = [](auto& row, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) row[i] = "0.00";
    };
    for (std::size_t p = 0; p < kReportRows; ++p) {
        clear(t.ConcreteTypeTotal[p], kAllPrintKinds);
        clear(t.FormworkTypeTotal[p], kAllPrintKinds);
        clear(t.RebarTypeTotal[p], kAllPrintBarRows);
        clear(t.WeldTypeTotal[p], kWeldSlots);
    }
    for (auto& row : t.EarthworkTypeTotals) clear(row, kReportRows);
    for (auto* row : {&t.ConcreteSumByType, &t.FormworkSumByType, &t.RebarSumByType, &t.WeldSumByType})
        clear(*row, kReportRows);
    clear(t.ConcreteGrandTotal, kAllPrintKinds);
    clear(t.FormworkGrandTotal, kAllPrintKinds);
    for (auto* row :
         {&t.RebarGrandTotal, &t.RebarGrandKg, &t.RebarGrandTons, &t.RebarGrandTonsLoss, &t.RebarGrandKgLoss})
        clear(*row, kAllPrintBarRows);
    clear(t.WeldGrandTotal, kWeldSlots);
    clear(t.EarthworkGrandTotals, kEarthItems);
    for (TotalCell* c : {&t.ConcreteSum, &t.FormworkSum, &t.RebarSumKg, &t.RebarSumKg2, &t.RebarSumTons,
                         &t.RebarSumTonsLoss, &t.RebarSumKgLoss, &t.WeldSum})
        *c = "0.00";
}

std::optional<AllPrintSums> Sum(const AllPrintList& list) {
    AllPrintSums s;
    ClearCovered(*s.Totals);
    s.AllPrintAreas = {"0.00", "0.00", "0.00"};
    auto result = std::make_unique<ResultOut4Record>();
    std::vector<std::string> outside;
    int prev = 0;
    for (int slot = 1; slot <= kAllPrintSlots; ++slot) {
        const AllPrintSlot& row = list.Slot(slot);
        if (!row.Filled()) continue;
        const fs::path folder(row.Folder);
        BukkenMainRecord& h = s.AllPrintHeaders[static_cast<std::size_t>(slot)];
        Decode(ReadProjectFile(folder, kBukkenMainFile, BukkenMainRecord::Size, row.Name), h, row.Name);
        if (prev != 0) {
            const std::string diff = Difference(s.AllPrintHeaders[static_cast<std::size_t>(prev)], h);
            if (!diff.empty()) throw RunStop{diff + kAllPrintSameSettingText};
        } else {
            s.FirstSlot = slot;
        }
        prev = slot;
        const FszStr<40>* areas[] = {&h.BuildingArea, &h.TotalFloorArea, &h.ConstructionArea};
        for (std::size_t i = 0; i < 3; ++i)
            s.AllPrintAreas[i] = DoubleToStrUp2(Number(s.AllPrintAreas[i], row.Name, kBukkenMainFile) +
                                                Number(areas[i]->Sjis(), row.Name, kBukkenMainFile));
        Decode(ReadProjectFile(folder, kResultOut4File, ResultOut4Record::Size, row.Name), *result, row.Name);
        AddRecord(*s.Totals, *result, row.Name);
        if (HasUncovered(*result)) outside.push_back(row.Name);
    }
    const BukkenMainRecord& first = s.First();
    const std::string& firstName = list.Slot(s.FirstSlot).Name;
    for (std::size_t i = 1; i <= kAllPrintBarRows; ++i) {
        s.AllPrintUnitWeights[i] =
            static_cast<float>(Number(first.UnitWeights[i - 1].Sjis(), firstName, kBukkenMainFile));
        s.AllPrintLossRates[i] =
            static_cast<float>(Number(first.LossRates[i - 1].Sjis(), firstName, kBukkenMainFile));
    }
    if (!outside.empty()) {
        std::string text = kAllPrintOutsideText;
        for (std::size_t i = 0; i < outside.size(); ++i) text += (i ? "\r" : "") + outside[i];
        text += kAllPrintOutsideQuestion;
        if (Messages().Ask(text, MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes) return std::nullopt;
    }
    return s;
}

}  // namespace

void SetAllPrintHead(ReportPage& p) {
    p.Title = kAllPrintTitle;
    p.TitleOnly = true;
    p.OnePen = kAllPrintPen;
}

std::vector<ReportPage> AllPrintPages(AllPrintSums& sums) {
    std::vector<ReportPage> pages = PrintLevel4Sheet(sums);
    AppendPages(pages, PrintLevel4ByPartCompact(sums));
    AppendPages(pages, PrintLevel4Rebar(sums));
    return pages;
}

std::optional<AllPrintSums> SumAllPrintProjects(const AllPrintList& list) {
    if (!list.AnyFilled()) {
        Messages().Ask(kAllPrintNothingText, MsgButtons::Ok, MsgResult::Ok);
        return std::nullopt;
    }
    try {
        return Sum(list);
    } catch (const RunStop& stop) {
        if (stop.Damaged) {
            Messages().Beep();
            Messages().Error(stop.Text);
        } else {
            Messages().Notice(stop.Text);
        }
        return std::nullopt;
    }
}

}  // namespace tesk
