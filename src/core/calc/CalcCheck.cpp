#include "core/calc/CalcCheck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int kPadWidth = 10;

bool StartsWithLetter(std::string_view name, char upper) {
    return !name.empty() && (name[0] == upper || name[0] == upper + ('a' - 'A'));
}

bool ContainsFx(std::string_view name) {
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
        if ((name[i] == 'F' || name[i] == 'f') && (name[i + 1] == 'X' || name[i + 1] == 'x')) return true;
    return false;
}

// The start node of a span's beam or wall: arcs keep theirs apart.
bool BeamTaken(const FszSpanRecord& s) {
    if (s.BeamName.Empty() || s.SegType == kSegHidden) return false;
    return (s.SegType == kSegArc ? s.BeamArcStart : s.BeamStart) >= 0;
}
bool WallTaken(const FszSpanRecord& s) {
    if (s.WallName.Empty() || s.SegType == kSegHidden) return false;
    return (s.SegType == kSegArc ? s.WallArcStart : s.WallStart) >= 0;
}

template <class R>
std::unordered_set<std::string> NameSet(const std::vector<R>& list) {
    std::unordered_set<std::string> names;
    names.reserve(list.size());
    for (const R& r : list) names.insert(r.Name.text);
    return names;
}

int32_t BasementTop() { return Building().ProjectHeader.FloorsBelow + 1; }

// A threshold edit as a number; an empty edit is refilled first.
bool Threshold(std::string& edit, const char* refill, double& value) {
    if (edit.empty()) edit = refill;
    const std::optional<double> v = ParseReal(edit);
    if (!v) return false;
    value = *v;
    return true;
}

// One value of a bar row: a pitch or a count.
bool TestRowValue(int32_t value, bool pitch, CheckThresholds& t, std::string& text) {
    double limit = 0;
    if (pitch) {
        double upper = 0;
        if (!Threshold(t.Edit3, "99", limit) || !Threshold(t.Edit33, "1000", upper)) return false;
        if (value <= limit || value >= upper) text += "@" + std::to_string(value);
        return true;
    }
    if (!Threshold(t.Edit4, "100", limit)) return false;
    if (value >= limit) text += "本" + std::to_string(value);
    return true;
}

struct ThresholdStop {};

// The list value checks and the collation of one call, writing into the grids.
class Collation {
  public:
    Collation(TCalcMenu& menu, DataCheckState* check) : m_(menu), check_(check) {}

    // Step of the data-check mode before the collation.
    void ListChecks(int32_t item);
    // False at the first unmatched name in run mode.
    bool Collate(int32_t item);
    void ReverseCheck();

  private:
    void Test(const IronRow& r) {
        if (!AbNomalInput(r, item_, check_->Thresholds, text_)) throw ThresholdStop{};
    }
    void Test(const HoopRow& r) {
        if (!AbNomalInputSub(r, item_, check_->Thresholds, text_)) throw ThresholdStop{};
    }
    void TestSingle(float v, std::string& text) {
        if (!AbNomalInputSingle(v, item_, check_->Thresholds, text)) throw ThresholdStop{};
    }
    void WriteLst(const std::string& c1, const std::string& c2, const std::string& c3,
                  const std::string& c4) {
        check_->Lst.Set(n_, 1, c1);
        check_->Lst.Set(n_, 2, c2);
        check_->Lst.Set(n_, 3, c3);
        check_->Lst.Set(n_, 4, c4);
        ++n_;
    }
    template <class R, class Rows>
    void Entry(const R& entry, const Rows& rows, const std::string& c1, const char* kind) {
        text_.clear();
        rows();
        if (!text_.empty()) WriteLst(c1, kind, entry.Name.text, text_);
    }
    // An unmatched name of a pass; false in run mode.
    bool Unmatched(int32_t floor, const char* kind, const std::string& name);
    void WallHeights(int32_t floor, const FszSpanRecord& s, const std::string& name);

    TCalcMenu& m_;
    DataCheckState* check_;
    int32_t item_ = 0;
    int n_ = 1;  // next row of the list grid
    int r_ = 0;  // last row of the collation grid
    std::string text_;
    std::unordered_set<std::string> passRows_;  // names listed in the pass on the floor
};

void Collation::ListChecks(int32_t item) {
    item_ = item;
    const LstData& d = m_.Lists.Lists;
    const int32_t floors = m_.FloorCount;
    const auto& names = Building().FloorNames;
    for (const FootingLstRecord& e : d.Footings)
        Entry(
            e,
            [&] {
                for (const IronRow& r : e.Rows) Test(r);
            },
            "", "基礎");
    // A column or base column with its hoop and add-on records, by position.
    auto columns = [&](const auto& entries, const auto& hoops, const auto& adds, const std::string& floor,
                       const char* kind) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            Entry(
                entries[i],
                [&] {
                    for (const IronRow& r : entries[i].Rows) Test(r);
                    if (i < hoops.size())
                        for (const HoopRow& r : hoops[i].Rows) Test(r);
                    if (i < adds.size())
                        for (const IronRow& r : adds[i].Rows) Test(r);
                },
                floor, kind);
    };
    for (int32_t f = 2; f <= floors; ++f) {
        columns(d.Columns[f], d.ColumnHoops[f], d.ColumnAdds[f], names[f], "柱");
        if (f <= BasementTop() + 1)
            columns(d.BaseColumns[f], d.BaseHoops[f], d.BaseAdds[f], names[f], "基礎柱");
    }
    for (int32_t f = 1; f <= floors; ++f)
        for (const GirderLstRecord& e : d.Girders[f])
            Entry(
                e,
                [&] {
                    for (const IronRow& r : e.Rows) Test(r);
                    TestSingle(e.Top, text_);
                },
                names[f], "梁");
    auto slabs = [&](const std::vector<SlabLstRecord>& list, const std::vector<SlabVoidPartRecord>& voids,
                     const char* kind) {
        for (std::size_t i = 0; i < list.size(); ++i)
            Entry(
                list[i],
                [&] {
                    for (const IronRow& r : list[i].Rows) Test(r);
                    if (i >= voids.size()) return;
                    for (const IronRow& r : voids[i].Pos4) Test(r);
                    for (const IronRow& r : voids[i].ShortTies) Test(r);
                    for (const IronRow& r : voids[i].LongTies) Test(r);
                },
                "", kind);
    };
    slabs(d.RPlates, d.RPlateVoids, "耐圧版");
    slabs(d.Slabs, d.SlabVoids, "スラブ");
    for (const WallLstRecord& e : d.Walls)
        Entry(
            e, [&] { std::for_each(e.Rows.begin(), e.Rows.begin() + 7, [&](const IronRow& r) { Test(r); }); },
            "", "壁");
}

bool Collation::Unmatched(int32_t floor, const char* kind, const std::string& name) {
    if (check_ == nullptr) return false;
    std::string padded = LeftPad(name, kPadWidth);
    if (!passRows_.insert(padded).second) return true;
    ++r_;
    check_->Fsz.Set(r_, 1, Building().FloorNames[static_cast<std::size_t>(floor)]);
    check_->Fsz.Set(r_, 2, LeftPad(kind, kPadWidth));
    check_->Fsz.Set(r_, 3, std::move(padded));
    return true;
}

void Collation::WallHeights(int32_t floor, const FszSpanRecord& s, const std::string& name) {
    std::string start, end;
    TestSingle(s.WallHeightStart, start);
    TestSingle(s.WallHeightEnd, end);
    if (start.empty() && end.empty()) return;
    std::string text;
    if (!start.empty()) text = "始点" + start;
    if (!end.empty()) text += (text.empty() ? "終点" : "/終点") + end;
    WriteLst(Building().FloorNames[static_cast<std::size_t>(floor)], "壁", LeftPad(name, kPadWidth), text);
}

bool Collation::Collate(int32_t item) {
    item_ = item;
    const LstData& d = m_.Lists.Lists;
    const int32_t floors = m_.FloorCount;
    const int32_t basementTop = BasementTop();
    const auto footings = NameSet(d.Footings);
    const auto rplates = NameSet(d.RPlates);
    const auto slabs = NameSet(d.Slabs);
    const auto walls = NameSet(d.Walls);
    std::unordered_set<std::string> tategs;
    for (const TategRecord& t : m_.Lists.Tategs) tategs.insert(t.Name);
    // The first floor-1 girder entry of each name, for its strip footing.
    std::unordered_map<std::string, std::size_t> firstGirders;
    for (std::size_t i = 0; i < d.Girders[1].size(); ++i) firstGirders.emplace(d.Girders[1][i].Name.text, i);
    const bool checking = check_ != nullptr;

    for (int32_t f = 1; f <= floors; ++f) {
        const CalcFloorPlan& plan = m_.Plans->Floors[static_cast<std::size_t>(f)];
        std::vector<std::string> pointNames;
        pointNames.reserve(plan.PlanPoints.size());
        for (const FszPointRecord& p : plan.PlanPoints) pointNames.push_back(p.Name.Text());
        std::vector<std::string> beamNames, wallNames;
        beamNames.reserve(plan.PlanSpans.size());
        wallNames.reserve(plan.PlanSpans.size());
        for (const PlanSpanRecord& s : plan.PlanSpans) {
            beamNames.push_back(BeamTaken(s.Span) ? s.Span.BeamName.Text() : std::string());
            wallNames.push_back(WallTaken(s.Span) ? s.Span.WallName.Text() : std::string());
        }
        const auto columns = NameSet(d.Columns[static_cast<std::size_t>(f)]);
        const auto girders = NameSet(d.Girders[static_cast<std::size_t>(f)]);
        const auto girders1 = NameSet(d.Girders[1]);
        auto pass = [&](auto&& body) {
            passRows_.clear();
            return body();
        };
        auto points = [&](char letter, const std::unordered_set<std::string>& list, const char* kind) {
            for (const std::string& name : pointNames) {
                if (name.empty() || name == "DummyN" || !StartsWithLetter(name, letter)) continue;
                if (!list.contains(name) && !Unmatched(f, kind, name)) return false;
            }
            return true;
        };
        auto slabPass = [&](const std::vector<FszSlabRecord>& records,
                            const std::unordered_set<std::string>& list, const char* kind) {
            for (const FszSlabRecord& s : records) {
                if (s.Name.Empty()) continue;
                const std::string name = s.Name.Text();
                if (!list.contains(name) && !Unmatched(f, kind, name)) return false;
            }
            return true;
        };
        if (f <= basementTop && !pass([&] { return points('F', footings, "基礎"); })) return false;
        if (f >= 2 && !pass([&] { return points('C', columns, "柱"); })) return false;
        if (!pass([&] {
                for (const std::string& name : beamNames) {
                    if (name.empty()) continue;
                    const bool found =
                        StartsWithLetter(name, 'F') ? girders1.contains(name) : girders.contains(name);
                    if (!found && !Unmatched(f, "梁", name)) return false;
                }
                return true;
            }))
            return false;
        if (!pass([&] {
                for (const std::string& name : beamNames) {
                    if (name.empty() || !StartsWithLetter(name, 'F')) continue;
                    const auto at = firstGirders.find(name);
                    if (at == firstGirders.end() || at->second >= d.Nunos[1].size()) continue;
                    const std::string& nuno = d.Nunos[1][at->second].Name.text;
                    if (nuno.empty() || nuno == "なし" || footings.contains(nuno)) continue;
                    if (!Unmatched(f, "布基礎", nuno)) return false;
                }
                return true;
            }))
            return false;
        if (!pass([&] { return slabPass(plan.PlanRPlates, rplates, "耐圧版"); })) return false;
        if (!pass([&] { return slabPass(plan.PlanSlabs, slabs, "スラブ"); })) return false;
        if (!pass([&] {
                for (std::size_t i = 0; i < wallNames.size(); ++i) {
                    const std::string& name = wallNames[i];
                    if (name.empty()) continue;
                    if (!walls.contains(name) && !Unmatched(f, "壁", name)) return false;
                    if (checking && item == 2) WallHeights(f, plan.PlanSpans[i].Span, name);
                }
                return true;
            }))
            return false;
        if (!pass([&] {
                for (const FixRecord& fix : m_.Composite->FixAllLists[static_cast<std::size_t>(f)]) {
                    const std::string name = fix.Name.Text();
                    if (name.empty() || name.find('*') != std::string::npos || ContainsFx(name)) continue;
                    if (!tategs.contains(name) && !Unmatched(f, "建具開口", name)) return false;
                }
                return true;
            }))
            return false;
    }
    if (checking) check_->AllMatched = r_ == 0;
    return true;
}

void Collation::ReverseCheck() {
    const LstData& d = m_.Lists.Lists;
    const int32_t floors = m_.FloorCount;
    const int32_t basementTop = std::min(BasementTop(), floors);
    const auto& plans = m_.Plans->Floors;
    auto pointNames = [&](int32_t from, int32_t to) {
        std::unordered_set<std::string> names;
        for (int32_t f = from; f <= to; ++f)
            for (const FszPointRecord& p : plans[static_cast<std::size_t>(f)].PlanPoints)
                names.insert(p.Name.Text());
        return names;
    };
    auto beamNames = [&](int32_t from, int32_t to) {
        std::unordered_set<std::string> names;
        for (int32_t f = from; f <= to; ++f)
            for (const PlanSpanRecord& s : plans[static_cast<std::size_t>(f)].PlanSpans)
                names.insert(s.Span.BeamName.Text());
        return names;
    };
    int row = 0;
    auto list = [&](const auto& entries, const std::unordered_set<std::string>& placed, const std::string& c1,
                    const char* kind, const std::unordered_set<std::string>* placedF = nullptr) {
        for (const auto& e : entries) {
            const std::string& name = e.Name.text;
            if (name.empty()) continue;
            const auto& where = placedF != nullptr && StartsWithLetter(name, 'F') ? *placedF : placed;
            if (where.contains(name)) continue;
            ++row;
            check_->Lst.Set(row, 1, c1);
            check_->Lst.Set(row, 2, LeftPad(kind, kPadWidth));
            check_->Lst.Set(row, 3, LeftPad(name, kPadWidth));
        }
    };
    const auto& floorNames = Building().FloorNames;
    list(d.Footings, pointNames(1, basementTop), LeftPad("基礎", kPadWidth), "基礎");
    for (int32_t f = 2; f <= floors; ++f) list(d.Columns[f], pointNames(f, f), floorNames[f], "柱");
    const auto foundationBeams = beamNames(1, basementTop);
    for (int32_t f = 1; f <= floors; ++f)
        list(d.Girders[f], beamNames(f, f), floorNames[f], "梁", f == 1 ? &foundationBeams : nullptr);
    std::unordered_set<std::string> rplates, slabs, walls;
    for (int32_t f = 1; f <= floors; ++f) {
        const CalcFloorPlan& plan = plans[static_cast<std::size_t>(f)];
        for (const FszSlabRecord& s : plan.PlanRPlates) rplates.insert(s.Name.Text());
        for (const FszSlabRecord& s : plan.PlanSlabs) slabs.insert(s.Name.Text());
        for (const PlanSpanRecord& s : plan.PlanSpans) walls.insert(s.Span.WallName.Text());
    }
    list(d.RPlates, rplates, "", "耐圧版");
    list(d.Slabs, slabs, "", "スラブ");
    list(d.Walls, walls, "", "壁");
    if (row == 0) Messages().Notice(kReverseAllPlacedMessage);
}

}  // namespace

CheckGrid::CheckGrid(int rows) : rows_(static_cast<std::size_t>(std::max(rows, 1))) {}

const std::string& CheckGrid::Cell(int row, int col) const {
    static const std::string empty;
    if (row < 0 || row >= RowCount() || col < 0 || col >= kCheckColumns) return empty;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void CheckGrid::Set(int row, int col, std::string text) {
    if (row < 0 || col < 0 || col >= kCheckColumns) return;
    if (row >= RowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

void CheckGrid::ClearBody() {
    for (std::size_t r = 1; r < rows_.size(); ++r) rows_[r].fill({});
}

void SetLstHeadings(CheckGrid& lst, int32_t item) {
    static constexpr std::array<std::array<const char*, 4>, 4> kHeadings{{
        {"ﾘｽﾄ部ﾁｪｯｸ(追加は除外)", "部位", "名称", "入力されているピッチ"},
        {"ﾘｽﾄ部ﾁｪｯｸ(追加は除外)", "部位", "名称", "梁天入力値"},
        {"伏図部ﾁｪｯｸ(追加は除外)", "部位", "名称", "壁高入力値"},
        {"ﾘｽﾄ部ﾁｪｯｸ", "部位", "未使用名", ""},
    }};
    if (item < 0 || item > 3) return;
    for (int c = 0; c < 4; ++c)
        lst.Set(0, c + 1, kHeadings[static_cast<std::size_t>(item)][static_cast<std::size_t>(c)]);
}

bool AbNomalInput(const IronRow& row, int32_t item, CheckThresholds& t, std::string& text) {
    if (item != 0 || (row.Dia1 <= 0 && row.Dia2 <= 0)) return true;
    if (row.PitchMode != 0) return TestRowValue(row.Number1, true, t, text);
    if (row.Dia1 > 0 && !TestRowValue(row.Number1, false, t, text)) return false;
    return row.Dia2 <= 0 || TestRowValue(row.Number2, false, t, text);
}

bool AbNomalInputSub(const HoopRow& row, int32_t item, CheckThresholds& t, std::string& text) {
    if (item != 0 || row.Dia <= 0) return true;
    return TestRowValue(row.Count, row.PitchFlag != 0, t, text);
}

bool AbNomalInputSingle(float value, int32_t item, CheckThresholds& t, std::string& text) {
    double limit = 0;
    const double magnitude = std::fabs(static_cast<double>(value));
    bool flagged = false;
    if (item == 1) {
        if (!Threshold(t.Edit5, "1", limit)) return false;
        flagged = magnitude >= limit;
    } else if (item == 2) {
        if (!Threshold(t.Edit6, "10", limit)) return false;
        flagged = magnitude >= limit && value != 9999.0f;
    }
    if (flagged) text += FloatToStr3(value) + " m";
    return true;
}

bool CollateNames(TCalcMenu& menu, DataCheckState* check, const std::filesystem::path& workDir,
                  const std::filesystem::path& progDir) {
    CalcUnitState& u = CalcVars();
    u.ShougouOK = 1;
    const int32_t item = check != nullptr ? u.DataCheckItem : -1;
    Collation collation(menu, check);
    if (item == 3) {
        collation.ReverseCheck();
        return true;
    }
    if (check != nullptr) {
        check->Fsz.Set(0, 1, "伏図中心");
        check->Fsz.Set(0, 2, "");
        check->Fsz.Set(0, 3, "未入力名");
        check->AllMatched = false;
    }
    menu.LoadLists(workDir);
    menu.LoadPlans(workDir, progDir);
    try {
        if (check != nullptr) {
            if (item == 0) SetLstHeadings(check->Lst, 0);
            collation.ListChecks(item);
        }
        if (!collation.Collate(item)) u.ShougouOK = 0;
    } catch (const ThresholdStop&) {
        Messages().Error(kThresholdNotNumberMessage);
        return false;
    }
    return true;
}

bool DataCheckButton(TCalcMenu& menu, DataCheckState& check, int32_t item,
                     const std::filesystem::path& workDir, const std::filesystem::path& progDir) {
    check.Fsz.ClearBody();
    check.Lst.ClearBody();
    CalcVars().DataCheckItem = item;
    SetLstHeadings(check.Lst, item);
    if (!CollateNames(menu, &check, workDir, progDir)) return false;
    Messages().Notice(kCheckDoneMessage);
    return true;
}

int32_t ChooseCheckItem(int32_t index) {
    if (index < 0 || index > 2) return -1;
    CalcVars().DataCheckItem = index;
    return index;
}

int CheckPrintEntries(const CheckGrid& grid) {
    int n = 0;
    while (n + 1 < grid.RowCount() && !grid.Cell(n + 1, 3).empty()) ++n;
    return n;
}

int CheckPrintPages(const CheckGrid& grid) {
    return (CheckPrintEntries(grid) + kCheckEntriesPerPage - 1) / kCheckEntriesPerPage;
}

void DrawCheckPage(Canvas& c, const CheckGrid& grid, CheckPrint kind, int page,
                   std::string_view projectName) {
    const bool collation = kind == CheckPrint::Collation;
    const int columns = collation ? 21 : 28;
    const int fields = collation ? 3 : 4;
    const std::string_view title = collation ? "データ照合" : "ﾘｽﾄ部100ｍｍ未満のﾋﾟｯﾁが入力されている部材";
    const int w = c.PageWidth(), h = c.PageHeight();
    const int l = 200;
    const int t = h * 25 / 200;
    const int cw = (w - 200) / columns;
    const int rh = (h - t) / 31;
    const int b = h - rh;
    c.pen.width = 3;
    c.font.size = collation ? 8 : 7;
    c.brush.style = BrushStyle::Clear;
    c.Rectangle(l, t, w - 1, b - 1);
    for (int k = 1; k < columns; ++k) {
        c.MoveTo(l + k * cw, t);
        c.LineTo(l + k * cw, b - 1);
    }
    for (int k = 1; k <= 29; ++k) {
        c.MoveTo(l, t + k * rh);
        c.LineTo(w, t + k * rh);
    }
    c.TextOut(l + 10, t - t / 6, title);
    c.TextOut(l + 10, b + t / 75, projectName);
    c.TextOut(w / 5 * 4, b + t / 75, title);
    const int first = page * kCheckEntriesPerPage;
    const int last = std::min(CheckPrintEntries(grid), first + kCheckEntriesPerPage);
    for (int e = first; e < last; ++e) {
        const int block = (e / 30) % 7;
        const int y = t + t / 60 + (e % 30) * rh;
        // The names stand padded to the right: smaller where they would reach the next rule.
        for (int j = 0; j < fields; ++j)
            TextOutWithin(c, l + 5 + (block * fields + j) * cw, y, cw - 10, grid.Cell(e + 1, j + 1));
    }
}

}  // namespace tesk
