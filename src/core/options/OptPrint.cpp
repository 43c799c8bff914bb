#include "core/options/OptPrint.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/options/OptCalSub2.h"
#include "core/options/OptCalSub3.h"
#include "core/options/OptEntry.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

constexpr int kLinesPerPage = 31;
constexpr int kLeft = 200;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

std::string FormulaTitle(int32_t memberType) {
    static constexpr std::array<const char*, 8> kTitles{"基礎<計算式>", "基礎柱<計算式>", "柱<計算式>",
                                                        "梁<計算式>",   "耐圧版<計算式>", "スラブ<計算式>",
                                                        "壁<計算式>",   "階段<計算式>"};
    if (memberType >= 1 && memberType <= 8) return kTitles[At(memberType - 1)];
    if (memberType >= kFirstZatsuType && memberType <= kOptMemberTypes)
        return SjisCut(Defaults().ZatsuNames[At(memberType - kFirstZatsuType)] + "<計算式>", 18);
    return {};
}

// A type column: the name of type n (1-based) of `names`, or "( n )" without one.
template <class Names>
std::string TypeName(const Names& names, int32_t n) {
    if (n >= 1 && At(n) <= names.size() && !names[At(n - 1)].empty()) return names[At(n - 1)];
    return "( " + std::to_string(n) + " )";
}

// The printable texts of one row; empty Value when the row is not printed.
struct PrintRow {
    std::string Type, Formula, Count, Value, Memo, Counts;
};

class FormulaPrinter {
  public:
    FormulaPrinter(OptCalState& s, Canvas& c, int32_t memberType) : s_(s), c_(c), type_(memberType) {}

    void Run() {
        for (int32_t n = 0; At(n) < s_.Entries.size(); ++n) {
            s_.EntryIndex = n;
            GetWorkEntry(s_);
            if (!begun_) Begin();
            Header(n);
            SetNumeralSymbols(s_);
            NextLine();
            Section(kConcreteGrid, kOptConcreteRows, "コンクリート");
            Section(kFormworkGrid, kOptFormworkRows, "型枠");
            Section(kRebarGrid, kOptRebarRows, "鉄筋");
            const auto items = EarthItemNames(type_);
            for (int32_t slot = 1; slot <= kOptBlocks; ++slot) {
                int32_t item = s_.WorkEntry.Categories[At(slot - 1)];
                if (item < 1 || item > static_cast<int32_t>(items.size())) item = slot;
                Section(GridOfEarthSlot(slot), kOptBlockRows, items[At(item - 1)]);
            }
        }
        if (begun_) c_.EndDoc();
    }

  private:
    void Begin() {
        begun_ = true;
        c_.BeginDoc(false);
        W_ = c_.PageWidth();
        H_ = c_.PageHeight();
        T_ = H_ * 25 / 200;
        R_ = (H_ - T_) / 32;
        U_ = (W_ - kLeft) / 13;
        headerCol_ = (W_ - kLeft) / 17;
        c_.font.size = 8;
        c_.pen.width = 3;
        c_.brush.style = BrushStyle::Clear;
        PrintFormulaFrame(c_, kLeft, T_, W_, type_, H_ - R_);
    }

    // The page of line D is started before anything is drawn on it: no page is left empty.
    void Place() {
        const int page = D_ / kLinesPerPage;
        if (page == page_) return;
        page_ = page;
        c_.NewPage();
        PrintFormulaFrame(c_, kLeft, T_, W_, type_, H_ - R_);
    }
    int Top() const { return T_ + (D_ % kLinesPerPage) * R_; }
    int TextY() const { return Top() + T_ / 20; }
    void NextLine() { ++D_; }
    void Across(int y) {
        c_.MoveTo(kLeft, y);
        c_.LineTo(W_ - 1, y);
    }
    void Text(int col, const std::string& text, int shift = 0) {
        c_.TextOut(kLeft + col * U_ + shift + 10, TextY(), text);
    }

    void Header(int32_t n) {
        Place();
        const OptEntryRecord& e = s_.WorkEntry;
        const int top = Top();
        Across(top + R_);
        Across(top + T_ / 75);
        Across(top + R_ - T_ / 75);
        const std::array<std::string, 13> texts{
            "No  " + std::to_string(n + 1),
            " " + e.Name.Text(),
            "×" + std::to_string(e.Multiplier),
            EntryFloorName(e.FloorFrom) + " ～ " + EntryFloorName(e.FloorTo),
            "",
            "A= " + FloatToStr3(e.A),
            "B= " + FloatToStr3(e.B),
            "C= " + FloatToStr3(e.C),
            "定着 " + std::to_string(e.Tei) + "d",
            "継手 " + std::to_string(e.Tsugi) + "d",
            "余長 " + std::to_string(e.Yo) + "d",
            "圧接 " + BarNameOf(e.GasFromRow) + "～",
            e.Memo.Text()};
        for (std::size_t i = 0; i < texts.size(); ++i)
            c_.TextOut(static_cast<int>(i) * headerCol_ + kLeft + 10, TextY(), texts[i]);
    }

    PrintRow RowOf(int32_t grid, int32_t r) {
        PrintRow p;
        const OptEntryRecord& e = s_.WorkEntry;
        if (grid == kConcreteGrid || grid == kFormworkGrid) {
            const OptTypedRow& t = (grid == kConcreteGrid ? e.Concrete : e.Formwork)[At(r)];
            p.Type = grid == kConcreteGrid ? (t.Choice == 0 ? "*" : TypeName(s_.ConcreteNames, t.Choice))
                                           : TypeName(Defaults().MxRangeData.KataNames, t.Choice);
            p.Formula = t.Formula.Text();
            p.Count = t.Multiplier.Text();
            p.Memo = t.Memo.Text();
        } else if (grid == kRebarGrid) {
            const OptRebarRow& b = e.Rebar[At(r)];
            p.Type = BarNameOf(b.DiaRow);
            p.Formula = b.Length.Text();
            p.Count = b.Count.Text();
            p.Memo = b.Memo.Text();
            p.Counts = "定" + std::to_string(b.TeiCount) + "継" + std::to_string(b.TsugiCount) + "余" +
                       std::to_string(b.YoCount);
        } else if (const OptItemRow* it = EarthRowOf(s_, grid, r)) {
            p.Formula = it->Formula.Text();
            p.Count = it->Multiplier.Text();
        }
        if (p.Formula.empty() || p.Count.empty()) return p;
        s_.CurGrid = grid;
        std::string formula = p.Formula;
        try {
            p.Value = EvalOptionRow(s_, formula, p.Count, r);
        } catch (const TEEvaluateError&) {
            p.Value.clear();  // a row that no longer evaluates is not printed
        }
        return p;
    }

    void Section(int32_t grid, int32_t rows, const std::string& label) {
        const bool earth = grid != kConcreteGrid && grid != kFormworkGrid && grid != kRebarGrid;
        int item = 0;
        bool first = true;
        for (int32_t r = 0; r < rows; ++r) {
            const PrintRow p = RowOf(grid, r);
            if (p.Value.empty()) continue;
            Place();
            if (first) c_.TextOut(kLeft + 10, Top(), label);
            first = false;
            const int k = item * 6;
            if (grid == kRebarGrid) {
                Text(k + 1, p.Type);
                Text(k + 1, p.Formula, U_ / 3);
                Text(k + 3, p.Counts, U_ / 3);
            } else if (!earth) {
                Text(k + 1, p.Type);
                Text(k + 2, p.Formula);
            } else {
                Text(k + 2, p.Formula);
            }
            Text(k + 4, " × " + p.Count);
            Text(k + 5, " ＝ " + p.Value);
            if (!earth) Text(k + 6, p.Memo);
            if (item == 0) {
                const int top = Top();
                Across(top + R_);
                for (const int x : {kLeft + U_, kLeft + 7 * U_}) {
                    c_.MoveTo(x, top);
                    c_.LineTo(x, top + R_);
                }
                if (earth) {
                    c_.MoveTo(kLeft + 13 * U_, top);
                    c_.LineTo(kLeft + 13 * U_, top + R_);
                }
                item = 1;
            } else {
                item = 0;
                NextLine();
            }
        }
        if (item == 1) NextLine();
    }

    OptCalState& s_;
    Canvas& c_;
    int32_t type_;
    bool begun_ = false;
    int W_ = 0, H_ = 0, T_ = 0, R_ = 0, U_ = 0, headerCol_ = 0;
    int D_ = 0, page_ = 0;
};

}  // namespace

void PrintOptionFormulas(OptCalState& s, Canvas& c, int32_t memberType) {
    s.CurMemberType = memberType;
    FormulaPrinter(s, c, memberType).Run();
}

void PrintFormulaFrame(Canvas& c, int left, int top, int right, int32_t memberType, int bottom) {
    const std::string title = FormulaTitle(memberType);
    c.Rectangle(left, top, right - 1, bottom - 1);
    // 100 units of a printer of 600 dpi: on a finer one they would not hold the title's 8 points.
    c.TextOut(left + 10, top - 100 * std::max(c.PixelsPerInch(), 600) / 600, title);
    c.TextOut(left + 10, bottom + 8, Building().ProjectHeader.Name);
    c.TextOut((right / 5) * 4, bottom + 8, title);
}

}  // namespace tesk
