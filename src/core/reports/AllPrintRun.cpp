#include "core/reports/AllPrintRun.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/ResultOut4.h"
#include "core/reports/Level4Earthwork.h"
#include "core/reports/Level4Quantities.h"
#include "core/reports/Level4Rebar.h"
#include "core/reports/Level4Sheet.h"
#include "core/reports/QuantityTables.h"
#include "core/results/CalcMemoView.h"
#include "core/results/MemoPrintRun.h"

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

// What a sum is of, for the message when it grows too large: its kind of quantity and, where the
// sum is one kind's, the kind's index (the header names it).
enum class Quantity { Concrete, Formwork, Rebar, Weld, Earthwork };
constexpr std::size_t kNoKind = static_cast<std::size_t>(-1);

std::string QuantityName(Quantity q, std::size_t kind, const BukkenMainRecord& h) {
    const auto named = [](const char* what, const std::string& name) {
        return name.empty() ? std::string(what) : std::string(what) + "（" + name + "）";
    };
    const bool one = kind != kNoKind;
    switch (q) {
        case Quantity::Concrete:
            return named("コンクリート", one ? h.ConcreteNames[kind].Text() : "");
        case Quantity::Formwork:
            return named("型枠", one ? h.FormworkNames[kind].Text() : "");
        case Quantity::Rebar:
            return named("鉄筋", one ? h.DiaNames[kind].Text() : "");
        case Quantity::Weld:
            return named("圧接", one ? h.WeldLabels[kind].Text() : "");
        case Quantity::Earthwork: {
            const std::string_view head = kEarthHeads[kind];
            return std::string(head.substr(head.find_first_not_of(' ')));
        }
    }
    return {};
}

// The sum as the text its field holds: refused, naming the project, the file and what it is of,
// when it is no finite number or longer than the field.
std::string SumText(double v, bool tons, std::size_t capacity, const std::string& project, const char* file,
                    const std::function<std::string()>& what) {
    std::string text;
    if (std::isfinite(v)) text = tons ? DoubleToStr3(v) : DoubleToStrUp2(v);
    const std::optional<double> back = ParseReal(text);
    if (!back || !std::isfinite(*back) || text.size() > capacity)
        throw RunStop{project + "（" + file + "）の" + what() + kAllPrintTooLargeText, true};
    return text;
}

// Adds the project's tables into the run's, as every level of the tables sums.
class Adder {
  public:
    Adder(const std::string& name, const BukkenMainRecord& header) : name_(name), header_(header) {}
    void Add(TotalCell& total, const Cell& field, Quantity q, std::size_t kind = kNoKind,
             bool tons = false) const {
        const double v =
            Number(total.View(), name_, kResultOut4File) + Number(field.Sjis(), name_, kResultOut4File);
        total = SumText(v, tons, TotalCell::Capacity, name_, kResultOut4File,
                        [&] { return QuantityName(q, kind, header_); });
    }
    // A row over kinds (`byKind`) or over the member types of one quantity.
    template <std::size_t N, std::size_t M>
    void Add(std::array<TotalCell, N>& totals, const std::array<Cell, M>& fields, std::size_t count,
             Quantity q, bool byKind, bool tons = false) const {
        for (std::size_t i = 0; i < count; ++i) Add(totals[i], fields[i], q, byKind ? i : kNoKind, tons);
    }

  private:
    const std::string& name_;
    const BukkenMainRecord& header_;
};

void AddRecord(TotalTables& t, const ResultOut4Record& r, const std::string& name,
               const BukkenMainRecord& h) {
    using enum Quantity;
    const Adder a(name, h);
    for (std::size_t p = 0; p < kReportRows; ++p) {
        a.Add(t.ConcreteTypeTotal[p], r.ConcreteTypeTotal[p], kAllPrintKinds, Concrete, true);
        a.Add(t.FormworkTypeTotal[p], r.FormworkTypeTotal[p], kAllPrintKinds, Formwork, true);
        a.Add(t.RebarTypeTotal[p], r.RebarTypeTotal[p], kAllPrintBarRows, Rebar, true);
        a.Add(t.WeldTypeTotal[p], r.WeldTypeTotal[p], kWeldSlots, Weld, true);
    }
    for (std::size_t e = 0; e < kEarthItems; ++e)
        for (std::size_t p = 0; p < kReportRows; ++p)
            a.Add(t.EarthworkTypeTotals[e][p], r.EarthworkTypeTotals[e][p], Earthwork, e);
    a.Add(t.EarthworkGrandTotals, r.EarthworkGrandTotals, kEarthItems, Earthwork, true);
    a.Add(t.ConcreteGrandTotal, r.ConcreteGrandTotal, kAllPrintKinds, Concrete, true);
    a.Add(t.FormworkGrandTotal, r.FormworkGrandTotal, kAllPrintKinds, Formwork, true);
    a.Add(t.RebarGrandTotal, r.RebarGrandTotal, kAllPrintBarRows, Rebar, true);
    a.Add(t.RebarGrandKg, r.RebarGrandKg, kAllPrintBarRows, Rebar, true);
    a.Add(t.RebarGrandTons, r.RebarGrandTons, kAllPrintBarRows, Rebar, true, true);
    a.Add(t.RebarGrandTonsLoss, r.RebarGrandTonsLoss, kAllPrintBarRows, Rebar, true, true);
    a.Add(t.RebarGrandKgLoss, r.RebarGrandKgLoss, kAllPrintBarRows, Rebar, true);
    a.Add(t.WeldGrandTotal, r.WeldGrandTotal, kWeldSlots, Weld, true);
    a.Add(t.ConcreteSumByType, r.ConcreteSumByType, kReportRows, Concrete, false);
    a.Add(t.FormworkSumByType, r.FormworkSumByType, kReportRows, Formwork, false);
    a.Add(t.RebarSumByType, r.RebarSumByType, kReportRows, Rebar, false);
    a.Add(t.WeldSumByType, r.WeldSumByType, kReportRows, Weld, false);
    a.Add(t.ConcreteSum, r.ConcreteSum, Concrete);
    a.Add(t.FormworkSum, r.FormworkSum, Formwork);
    a.Add(t.RebarSumKg, r.RebarSumKg, Rebar);
    a.Add(t.RebarSumKg2, r.RebarSumKg2, Rebar);
    a.Add(t.RebarSumTons, r.RebarSumTons, Rebar, kNoKind, true);
    a.Add(t.RebarSumTonsLoss, r.RebarSumTonsLoss, Rebar, kNoKind, true);
    a.Add(t.RebarSumKgLoss, r.RebarSumKgLoss, Rebar);
    a.Add(t.WeldSum, r.WeldSum, Weld);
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
        // A run that did not end may have left its files half written or from two runs.
        if (ResultsUnfinished(folder))
            throw RunStop{std::string(kNotCalculatedMessage) + "\r" + row.Name, true};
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
            s.AllPrintAreas[i] = SumText(Number(s.AllPrintAreas[i], row.Name, kBukkenMainFile) +
                                             Number(areas[i]->Sjis(), row.Name, kBukkenMainFile),
                                         false, kAllPrintAreaCapacity, row.Name, kBukkenMainFile,
                                         [i] { return std::string(kAllPrintAreaNames[i]); });
        Decode(ReadProjectFile(folder, kResultOut4File, ResultOut4Record::Size, row.Name), *result, row.Name);
        AddRecord(*s.Totals, *result, row.Name, h);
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
