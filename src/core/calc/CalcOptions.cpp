#include "core/calc/CalcOptions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr float kDropBelow = 0.0001f;

// The work's evaluator as the option rows use it.
class OptionFormula {
  public:
    explicit OptionFormula(CalcWork& w) : w_(w) {}
    double Value(std::string_view text) { return FormulaValue(w_.Formula1, text); }
    float Paren(std::string_view text) { return EvalParenFormula(w_, text); }
    void SetDiameter(double metres) { w_.Formula1.SetVariable("t", metres); }

  private:
    CalcWork& w_;
};

// A multiplier or count as the rows write it: "2" for a whole number, else three decimals.
std::string FactorText(float x) {
    const std::string three = FloatToStr3(x);
    return three.find(".000") != std::string::npos ? FloatToStr0(x) : three;
}

// A count formula with a division counts whole bars: 2.5 becomes 3.
float BarCount(OptionFormula& f, const OptEntryRecord& e, std::string_view formula) {
    float n = static_cast<float>(f.Value(SubstOptionNumerals(e, formula)));
    if (formula.find('/') != std::string_view::npos && n - std::trunc(n) > 0) n = std::trunc(n) + 1;
    return n;
}

struct ItemCategory {
    int32_t Code;
    const char* Name;
};

// Categories 1..10: code and row name; the total slot follows the code (301..1201 in order).
constexpr std::array<ItemCategory, 10> kItemCategories{{{801, "根伐"},
                                                        {1101, "埋戻"},
                                                        {1201, "残土"},
                                                        {901, "盛土"},
                                                        {1001, "鋤取"},
                                                        {301, "捨コン"},
                                                        {501, "地業"},
                                                        {601, "ラップルコンクリ"},
                                                        {401, "捨コン型枠"},
                                                        {701, "ﾗｯﾌﾟﾙ型枠"}}};
constexpr int32_t kFirstBelowCategory = 13;                // below-member item 4; 19 is item 10
constexpr std::array<int32_t, 2> kSlitCategories{11, 12};  // horizontal, vertical slits of walls

class OptionRows {
  public:
    OptionRows(CalcWork& w, const OptionRunInputs& in) : w_(w), in_(in), head_(ResultHeadOf(w)), f_(w) {}

    void Entry(const OptEntryRecord& e) {
        e_ = &e;
        multiplier_ = std::to_string(e.Multiplier);
        StartTotals();
        Header();
        if (in_.Cond.ConCalc == 1) Concrete();
        if (in_.Cond.KataCalc == 1) Formwork();
        Items();
        BelowItems();
        if (w_.CalcType == kMemberWall) Slits();
        if (in_.Cond.IronCalc == 1) {
            Rebar();
            Welds();
        }
        if (found_)
            *found_ = w_.TotalWork;
        else
            w_.TotalList.push_back(w_.TotalWork);
    }

  private:
    void StartTotals() {
        ClearTotalWork(w_);
        found_ = nullptr;
        for (MemberTotalRecord& t : w_.TotalList)
            if (t.Name.Sjis() == e_->Name.Sjis()) {
                found_ = &t;
                break;
            }
        if (found_)
            w_.TotalWork = *found_;
        else
            w_.TotalWork.Name = e_->Name;
        w_.TotalWork.Q.Pieces += e_->Multiplier;
    }

    Level1Record& Row(int32_t code, std::string_view item) {
        Level1Record& r = w_.Level1List.emplace_back();
        r.Head = head_;
        r.ItemCode = code;
        r.ItemName.Set(item);
        return r;
    }

    void Header() {
        Level1Record& r = Row(0, e_->Name.Text());
        r.Formula.Set(e_->Memo.Text());
    }

    // Adds a row's result to a total text.
    static void AddTo(FszStr<20>& total, std::string_view result) {
        total.Set(FloatToStrUp2(QuantityValue(total.Sjis()) + QuantityValue(result)));
    }

    // A formula row times its multiplier times the pieces; nothing when it comes to nothing.
    struct Evaluated {
        std::string Formula, Count;
        float Value;
    };
    template <class R>
    std::optional<Evaluated> Evaluate(const R& row) {
        const float x = static_cast<float>(f_.Value(SubstOptionNumerals(*e_, row.Multiplier.Text())));
        std::string text = "(" + SubstOptionNumerals(*e_, row.Formula.Text()) + ")*" + FactorText(x);
        std::string count = FloatToStrUp2(f_.Paren(text)) + "*" + multiplier_;
        const float e = static_cast<float>(f_.Value(count));
        if (std::fabs(e) <= kDropBelow) return std::nullopt;
        return Evaluated{std::move(text), std::move(count), e};
    }

    // A quantity row: appended with its kind name and summed into `total` unless it is nothing.
    template <class R>
    void Quantity(const R& row, int32_t code, std::string_view item, std::string_view kind,
                  FszStr<20>& total) {
        const auto v = Evaluate(row);
        if (!v) return;
        const std::string result = FloatToStrUp2(v->Value);
        Level1Record& r = Row(code, item);
        r.Kind.Set(kind);
        r.Formula.Set(v->Formula);
        r.Count.Set("=" + v->Count);
        r.Value.Set(result);
        AddTo(total, result);
    }

    // The concrete type of a row: its own choice, or for 0 the floor's type of the member kind.
    std::optional<std::size_t> ConcreteType(int32_t choice) const {
        int32_t index = choice - 1;
        if (choice == 0) {
            const int32_t floor = w_.CalcFloor;
            if (floor < 1 || floor > kShiyoFloors) return std::nullopt;
            const ShiyoPage page = ShiyoPageFor(w_.CalcType, e_->Name.Text());
            index = in_.Types.ConcreteTypeOf(KindOfPage(page), floor);
        }
        if (index < 0 || index >= kTypeSlots) return std::nullopt;
        return static_cast<std::size_t>(index);
    }

    void Concrete() {
        for (const OptTypedRow& row : e_->Concrete) {
            if (row.Choice < 0) continue;
            const auto type = ConcreteType(row.Choice);
            if (!type) continue;
            Quantity(row, 101, "コンクリート", in_.Types.ConcreteNames[*type],
                     w_.TotalWork.Q.Concrete[*type]);
        }
    }

    void Formwork() {
        for (const OptTypedRow& row : e_->Formwork) {
            if (row.Choice <= 0 || row.Choice > kTypeSlots) continue;
            const auto type = static_cast<std::size_t>(row.Choice - 1);
            Quantity(row, 201, "型枠", Defaults().MxRangeData.KataNames[type], w_.TotalWork.Q.Formwork[type]);
        }
    }

    void Items() {
        for (std::size_t k = 0; k < kItemCategories.size(); ++k) {
            const ItemCategory& c = kItemCategories[k];
            FszStr<20>& total = w_.TotalWork.Q.Earthwork[static_cast<std::size_t>(c.Code / 100 - 3)];
            for (std::size_t b = 0; b < kOptBlocks; ++b)
                if (e_->Categories[b] == static_cast<int32_t>(k + 1))
                    for (const OptItemRow& row : e_->Blocks[b]) Quantity(row, c.Code, c.Name, "", total);
        }
    }

    void BelowItems() {
        for (int32_t q = 4; q <= 10; ++q) {
            const std::string& name = Defaults().BelowItemNames[static_cast<std::size_t>(q)];
            FszStr<20>& total = w_.TotalWork.Q.Below[static_cast<std::size_t>(q - 4)];
            for (std::size_t b = 0; b < kOptBlocks; ++b)
                if (e_->Categories[b] == q - 4 + kFirstBelowCategory)
                    for (const OptItemRow& row : e_->Blocks[b]) Quantity(row, 498 + q, name, "", total);
        }
    }

    // The slit lengths of a wall entry, by slit type, into the floor's wall slits.
    void Slits() {
        WallSlitDetailRecord& detail = w_.WallSlitDetail;
        detail = WallSlitDetailRecord{};
        for (const int32_t direction : {1, 2}) {
            auto& names = direction == 1 ? detail.HSlitNames : detail.VSlitNames;
            auto& sums = direction == 1 ? detail.HSlitLengths : detail.VSlitLengths;
            for (std::size_t b = 0; b < kOptBlocks; ++b) {
                if (e_->Categories[b] != kSlitCategories[static_cast<std::size_t>(direction - 1)]) continue;
                const FszStr<20>& slit = e_->SlitNames[b];
                for (const OptItemRow& row : e_->Blocks[b]) {
                    const auto v = Evaluate(row);
                    if (!v) continue;
                    WallSlitLengthRecord& piece = w_.WallSlitLengthList.emplace_back();
                    piece.SlitName = slit;
                    piece.WallName = e_->Name;
                    piece.Length = v->Value;
                    piece.Direction = direction;
                    detail.Label.Set(e_->Memo.Text());
                    detail.WallName = e_->Name;
                    AddSlit(names, sums, slit, v->Value);
                }
            }
        }
        if (!detail.WallName.Empty()) w_.WallSlitDetailList.push_back(detail);
    }

    // Into the slot of the slit's name, else the first free one; nowhere when all are taken.
    static void AddSlit(std::array<FszStr<20>, kWallSlitSlots>& names,
                        std::array<float, kWallSlitSlots>& sums, const FszStr<20>& slit, float length) {
        FszStr<20> name = slit;
        if (name.Empty()) name.Set("*");
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].Empty()) {
                names[i] = name;
                sums[i] = length;
                return;
            }
            if (names[i].Sjis() == name.Sjis()) {
                sums[i] += length;
                return;
            }
        }
    }

    // The weld count of a diameter into its label's slot; nowhere (and the label named once in
    // the run) when every slot is taken.
    void AddWelds(std::string_view diaName, const std::string& welds) {
        const int32_t slot = WeldSlotOrReport(in_.GasStrings, in_.Notes, diaName);
        if (slot < 1 || slot > kWeldSlots) return;
        AddTo(w_.TotalWork.Q.Welds[static_cast<std::size_t>(slot - 1)], welds.empty() ? "0.0" : welds);
    }

    static std::string Addition(int32_t diameters, int32_t count) {
        if (count == 0) return "";
        return "+" + std::to_string(diameters) + "d*" + std::to_string(count);
    }

    void Rebar() {
        const OptEntryRecord& e = *e_;
        for (const OptRebarRow& row : e.Rebar) {
            if (row.DiaRow <= 0 || row.DiaRow > kBarRowSlots) continue;
            const int32_t diameter = DiameterOfRow(row.DiaRow);
            f_.SetDiameter(diameter / 1000.0);
            std::string lap, welds;
            if (diameter < DiameterOfRowOr100(e.GasFromRow))
                lap = Addition(e.Tsugi, row.TsugiCount);
            else if (row.TsugiCount != 0)
                welds = std::to_string(row.TsugiCount);
            const std::string formula = SubstOptionNumerals(
                e, row.Length.Text() + Addition(e.Tei, row.TeiCount) + Addition(e.Yo, row.YoCount) + lap);
            std::string perBar = formula;
            for (std::size_t at = perBar.find('d'); at != std::string::npos; at = perBar.find('d', at + 2))
                perBar.replace(at, 1, "*t");
            const float length = static_cast<float>(f_.Value(perBar));
            const float n = BarCount(f_, e, row.Count.Text());
            const std::string count = FloatToStrUp2(length) + "*" + FactorText(n) + "*" + multiplier_;
            const std::string result = FloatToStrUp2(static_cast<float>(f_.Value(count)));
            if (!welds.empty())
                welds = FloatToStrUp2(
                    static_cast<float>(f_.Value(welds + "*" + FloatToStrUp2(n) + "*" + multiplier_)));

            const std::string& diaName =
                Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row.DiaRow)];
            Level1Record& r = Row(2101, "鉄筋");
            r.Kind.Set(row.Memo.Text());
            r.Dia.Set(diaName);
            r.Formula.Set(formula);
            r.Count.Set("=" + count);
            r.Value.Set(result);
            r.Weld.Set(welds);
            AddTo(w_.TotalWork.Q.Rebar[static_cast<std::size_t>(row.DiaRow - 1)], result);
            AddWelds(diaName, welds);
        }
    }

    void Welds() {
        const OptEntryRecord& e = *e_;
        for (const OptWeldRow& row : e.Welds) {
            if (row.DiaRow <= 0 || row.DiaRow > kBarRowSlots) continue;
            const float n = BarCount(f_, e, row.Count.Text());
            const std::string welds =
                FloatToStrUp2(static_cast<float>(f_.Value(FloatToStrUp2(n) + "*" + multiplier_)));
            const std::string& diaName =
                Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row.DiaRow)];
            Level1Record& r = Row(2102, "圧接");
            r.Dia.Set(diaName);
            r.Formula.Set("0");
            r.Count.Set("0");
            r.Value.Set("0");
            r.Weld.Set(welds);
            AddWelds(diaName, welds);
        }
    }

    CalcWork& w_;
    const OptionRunInputs& in_;
    ResultHead head_;
    OptionFormula f_;
    const OptEntryRecord* e_ = nullptr;
    std::string multiplier_;
    MemberTotalRecord* found_ = nullptr;
};

}  // namespace

namespace {

// Hands the bytes of the option file `name` to `read`; a file that cannot be read, that `read`
// refuses or that is missing though `required` is named in a message. False then.
template <class Read>
bool ReadOptionFile(const std::filesystem::path& workDir, const char* name, bool required, Read read) {
    try {
        if (const auto bytes = ReadIfPresent(workDir, name)) return read(*bytes);
        if (!required) return true;
        Messages().Error(std::string(kOptFileMissing) + "\r" + name);
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(std::string(kOptDataBroken) + "\r" + name);
    }
    return false;
}

bool ReadOptionCounts(CalcOptionInputs& in, const std::filesystem::path& workDir) {
    return ReadOptionFile(workDir, kOptCountFile, false, [&](std::string_view bytes) {
        in.OptSecNum = ReadOptCounts(bytes);
        return true;
    });
}

std::vector<OptEntryRecord> ReadOptionEntries(const CalcOptionInputs& in, int32_t type,
                                              const std::filesystem::path& workDir) {
    std::vector<OptEntryRecord> entries;
    const char* name = OptionFileOf(type);
    if (!name) return entries;
    const int32_t count = in.OptSecNum[static_cast<std::size_t>(type - 1)];
    ReadOptionFile(workDir, name, count > 0, [&](std::string_view bytes) {
        entries = ReadOptEntries(bytes, count);
        for (const OptEntryRecord& e : entries)
            if (const std::string outside = OptEntryOutOfRange(e); !outside.empty()) {
                Messages().Error(std::string(kOptValueOutOfRange) + "\r" + name + "\r" + e.Name.Text() + " " +
                                 outside);
                entries.clear();
                return false;
            }
        return true;
    });
    return entries;
}

}  // namespace

std::string OptEntryOutOfRange(const OptEntryRecord& e) {
    using Value = std::pair<std::string, int32_t>;
    // The header's fields take three places, a rebar row's counts two.
    const auto outside = [](const std::vector<Value>& values, int32_t low, int32_t high) {
        for (const auto& [caption, v] : values)
            if (v < low || v > high) return caption + " " + std::to_string(v);
        return std::string();
    };
    std::string found =
        outside({{"倍数", e.Multiplier}, {"定", e.Tei}, {"継", e.Tsugi}, {"余", e.Yo}}, -99, 999);
    if (found.empty()) found = outside({{"圧", e.GasFromRow}}, 0, kBarRowSlots);
    for (std::size_t r = 0; r < e.Rebar.size() && found.empty(); ++r) {
        const OptRebarRow& row = e.Rebar[r];
        const std::string at = "鉄筋" + std::to_string(r + 1) + "行目の";
        found = outside({{at + "定", row.TeiCount}, {at + "継", row.TsugiCount}, {at + "余", row.YoCount}},
                        -9, 99);
    }
    return found;
}

void LoadOptionFiles(CalcOptionInputs& in, int32_t type, const std::filesystem::path& workDir) {
    in.OptionList.clear();
    if (ReadOptionCounts(in, workDir)) in.OptionList = ReadOptionEntries(in, type, workDir);
}

RunOptionFiles::RunOptionFiles(CalcOptionInputs& in, const std::filesystem::path& workDir) : in_(in) {
    in.OptionList.clear();
    RunOptionEntries entries;
    if (ReadOptionCounts(in, workDir))
        for (int32_t type = 1; type <= kOptMemberTypes; ++type)
            entries[static_cast<std::size_t>(type - 1)] = ReadOptionEntries(in, type, workDir);
    in.RunEntries = std::move(entries);
}

RunOptionFiles::~RunOptionFiles() { in_.RunEntries.reset(); }

std::string SubstOptionNumerals(const OptEntryRecord& entry, std::string_view text) {
    std::string s = SubstLetterValue(text, 'A', entry.A);
    s = SubstLetterValue(s, 'B', entry.B);
    return SubstLetterValue(s, 'C', entry.C);
}

bool OptionAppliesTo(const OptEntryRecord& entry, int32_t floor) {
    int32_t a = entry.FloorFrom, b = entry.FloorTo;
    if (a == 0) a = b;
    if (b == 0) b = a;
    if (a == 0) return false;
    return floor >= std::min(a, b) && floor <= std::max(a, b);
}

void AddOptionItems(CalcWork& w, const std::vector<OptEntryRecord>& entries, const OptionRunInputs& in) {
    if (entries.empty()) return;
    OptionRows rows(w, in);
    for (const OptEntryRecord& e : entries)
        if (OptionAppliesTo(e, w.CalcFloor)) rows.Entry(e);
}

void CalcOptionItems(TCalcMenu& m, CalcWork& w, const CalcRunSettings& run) {
    if (!m.Options.RunEntries)
        LoadOptionFiles(m.Options, w.CalcType, run.WorkDir);
    else if (w.CalcType >= 1 && w.CalcType <= kOptMemberTypes)
        m.Options.OptionList = (*m.Options.RunEntries)[static_cast<std::size_t>(w.CalcType - 1)];
    else
        m.Options.OptionList.clear();
    AddOptionItems(w, m.Options.OptionList, {m.Cond, m.Shiyo.Shiyo.Types, m.GasStrings, m.RunNotes});
}

}  // namespace tesk
