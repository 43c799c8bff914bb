#include "core/options/OptEntry.h"

#include <algorithm>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/lists/LstRecords.h"
#include "core/options/OptCalSub2.h"
#include "core/options/OptCalSub3.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

constexpr int32_t kSlitItemH = 11, kSlitItemV = 12, kWallType = 7;
constexpr std::size_t kHeaderFieldWidth = 3;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

bool HasSection(const OptEntryRecord& e) { return IsSectionKind(e.SectionKind); }

// The working record of `kind` into its list at `pos` (appended past the end); its index.
int32_t StoreSection(OptCalState& s, int32_t kind, int32_t pos) {
    const auto store = [pos](auto& list, const auto& work) {
        if (At(pos) >= list.size()) {
            list.push_back(work);
            return static_cast<int32_t>(list.size() - 1);
        }
        list[At(pos)] = work;
        return pos;
    };
    if (kind == 1) return store(s.StairSections, s.WorkStair);
    if (kind == 2) return store(s.ParapetSections, s.WorkParapet);
    return store(s.BalconySections, s.WorkBalcony);
}

void LoadSection(OptCalState& s, int32_t kind, int32_t pos) {
    if (kind == 1) s.WorkStair = s.StairSections[At(pos)];
    if (kind == 2) s.WorkParapet = s.ParapetSections[At(pos)];
    if (kind == 3) s.WorkBalcony = s.BalconySections[At(pos)];
}

// Whether storing the working copies would change the lists: a new entry, one changed since it
// was shown, or a changed section record.
bool WorkDiffersFromLists(OptCalState& s) {
    const OptEntryRecord& e = s.WorkEntry;
    if (At(s.EntryIndex) >= s.Entries.size() || RecordImage(e) != RecordImage(s.ShownEntry)) return true;
    if (!HasSection(e)) return false;
    const int32_t pos = SectionPosition(s, e.SectionKind);
    if (pos < 0 || pos >= SectionCount(s, e.SectionKind)) return true;
    if (e.SectionKind == 1) return RecordImage(s.WorkStair) != RecordImage(s.StairSections[At(pos)]);
    if (e.SectionKind == 2) return RecordImage(s.WorkParapet) != RecordImage(s.ParapetSections[At(pos)]);
    return RecordImage(s.WorkBalcony) != RecordImage(s.BalconySections[At(pos)]);
}

int32_t& CountOf(OptCalState& s) { return s.EntryCounts.at(At(s.CurMemberType - 1)); }

int32_t ClampFloor(int32_t f) { return std::clamp(f, 1, std::max(1, Building().FloorCount)); }

std::optional<std::string> PutFactor(int32_t& field, std::string_view text) {
    const auto n = CheckedInt(text, std::nullopt);
    if (!n) return std::nullopt;
    field = *n;
    return LeftPad(std::to_string(*n), kHeaderFieldWidth);
}

std::optional<std::string> PutNumeral(OptCalState& s, float& field, std::string_view text) {
    const auto v = CheckedReal(text, std::nullopt);
    if (!v) return std::nullopt;
    field = *v;
    SetNumeralSymbols(s);
    return FloatToStr3(*v);
}

// Fills the cells of row r (0-based) of the current grid from the working entry.
void ShowRow(OptCalState& s, int32_t r) {
    OptEntryRecord& e = s.WorkEntry;
    OptGridCells& g = s.Grid(s.CurGrid);
    const int32_t row = r + 1;
    if (s.CurGrid == kConcreteGrid || s.CurGrid == kFormworkGrid) {
        OptTypedRow& t = (s.CurGrid == kConcreteGrid ? e.Concrete : e.Formwork)[At(r)];
        if (s.CurGrid == kFormworkGrid && t.Choice == 0) t.Choice = 1;
        g.Cell(1, row) = t.Choice == 0 ? "*" : std::to_string(t.Choice);
        g.Cell(2, row) = t.Formula.Text();
        g.Cell(3, row) = t.Multiplier.Text();
        g.Cell(5, row) = t.Memo.Text();
    } else if (s.CurGrid == kRebarGrid) {
        const OptRebarRow& b = e.Rebar[At(r)];
        g.Cell(1, row) = BarNameOf(b.DiaRow);
        g.Cell(2, row) = b.Length.Text();
        g.Cell(3, row) = std::to_string(b.TeiCount);
        g.Cell(4, row) = std::to_string(b.TsugiCount);
        g.Cell(5, row) = std::to_string(b.YoCount);
        g.Cell(6, row) = b.Count.Text();
        g.Cell(8, row) = b.Memo.Text();
    } else if (s.CurGrid == kWeldGrid) {
        g.Cell(1, row) = BarNameOf(e.Welds[At(r)].DiaRow);
        g.Cell(2, row) = e.Welds[At(r)].Count.Text();
        return;
    } else if (const OptItemRow* it = EarthRowOf(s, s.CurGrid, r)) {
        g.Cell(1, row) = it->Formula.Text();
        g.Cell(2, row) = it->Multiplier.Text();
    }
    EvalGridRow(s, r);
}

}  // namespace

bool IsSectionKind(int32_t kind) { return kind >= 1 && kind <= 3; }

std::string EntryFloorName(int32_t floor) { return Building().FloorNames.at(At(ClampFloor(floor))); }

int32_t& SectionPosition(OptCalState& s, int32_t kind) {
    if (kind == 1) return s.StairIndex;
    if (kind == 2) return s.ParapetIndex;
    return s.BalconyIndex;
}

int32_t SectionCount(const OptCalState& s, int32_t kind) {
    const std::size_t n = kind == 1   ? s.StairSections.size()
                          : kind == 2 ? s.ParapetSections.size()
                          : kind == 3 ? s.BalconySections.size()
                                      : 0;
    return static_cast<int32_t>(n);
}

void ClearWorkSection(OptCalState& s, int32_t kind) {
    if (kind == 1) s.WorkStair = {};
    if (kind == 2) s.WorkParapet = {};
    if (kind == 3) s.WorkBalcony = {};
}

void RemoveSectionRecord(OptCalState& s, int32_t kind, int32_t at) {
    const auto remove = [at](auto& list) {
        if (at >= 0 && At(at) < list.size()) list.erase(list.begin() + at);
    };
    if (kind == 1) remove(s.StairSections);
    if (kind == 2) remove(s.ParapetSections);
    if (kind == 3) remove(s.BalconySections);
}

void PutWorkEntry(OptCalState& s) {
    if (s.ReadRefused && WorkDiffersFromLists(s) && !MayChangeOptionData(s)) return;
    OptEntryRecord& e = s.WorkEntry;
    if (HasSection(e)) {
        int32_t& pos = SectionPosition(s, e.SectionKind);
        // A kind without a position of its own (a link lost in a copy) stores no record, so
        // that no other entry's record is overwritten.
        if (pos >= 0 && pos < kNoSection) {
            pos = StoreSection(s, e.SectionKind, pos);
            e.SectionIndex = pos;
        } else {
            e.SectionIndex = kSectionNone;
        }
    }
    if (s.EntryIndex < 0) return;
    if (At(s.EntryIndex) >= s.Entries.size())
        s.Entries.push_back(e);
    else
        s.Entries[At(s.EntryIndex)] = e;
}

void GetWorkEntry(OptCalState& s) {
    if (s.EntryIndex < 0 || At(s.EntryIndex) >= s.Entries.size()) return;
    const OptEntryRecord& e = s.Entries[At(s.EntryIndex)];
    if (HasSection(e)) {
        int32_t& pos = SectionPosition(s, e.SectionKind);
        if (e.SectionIndex >= 0 &&
            At(e.SectionIndex) < static_cast<std::size_t>(SectionCount(s, e.SectionKind))) {
            LoadSection(s, e.SectionKind, e.SectionIndex);
            pos = e.SectionIndex;
        } else {
            pos = kSectionNone;  // the position of the entry shown before is not this one's
        }
    }
    s.WorkEntry = e;
}

void ClearWorkRows(OptCalState& s) {
    OptEntryRecord& e = s.WorkEntry;
    if (e.SectionIndex < kNoSection && !s.QuietClear) ClearWorkSection(s, e.SectionKind);
    e.Concrete = {};
    e.Formwork = {};
    e.Rebar = {};
    e.Blocks = {};
    e.Welds = {};
    for (int32_t slot = 1; slot <= kOptBlocks; ++slot) {
        e.Categories[At(slot - 1)] = slot;
        e.SlitNames[At(slot - 1)].Set("");
    }
}

void RegisterEntry(OptCalState& s) {
    PutWorkEntry(s);
    ClearWorkRows(s);
    ++s.EntryIndex;
}

bool ShownEntryRegistered(const OptCalState& s) { return s.EntryIndex < CurrentEntryCount(s); }

void ShowNewEntry(OptCalState& s) {
    s.EntryIndex = CurrentEntryCount(s);
    s.StairIndex = s.ParapetIndex = s.BalconyIndex = kSectionNone;
    ShowEntryHeader(s);
    ShowEntryRows(s);
}

void SetNewEntryDefaults(OptCalState& s) {
    OptEntryRecord& e = s.WorkEntry;
    e.SectionKind = 0;
    e.SectionIndex = kSectionNone;
    e.Name.Set("");
    e.Multiplier = 1;
    e.Memo.Set("");
    if (s.EntryIndex == 0 || At(s.EntryIndex - 1) >= s.Entries.size()) {
        const int32_t t = s.CurMemberType;
        e.FloorFrom = e.FloorTo = (t == 1 || t == 2 || t == 4) ? 1 : 2;
        return;
    }
    const OptEntryRecord& before = s.Entries[At(s.EntryIndex - 1)];
    e.FloorFrom = before.FloorFrom;
    e.FloorTo = before.FloorTo;
    e.A = e.B = e.C = 0;
    e.Tei = before.Tei;
    e.Tsugi = before.Tsugi;
    e.Yo = before.Yo;
    e.GasFromRow = before.GasFromRow;
}

bool RegisterNewEntry(OptCalState& s) {
    if (s.EntryIndex != CurrentEntryCount(s) || !OptionFileOf(s.CurMemberType) || !MayChangeOptionData(s))
        return false;
    CountOf(s) = s.EntryIndex + 1;
    return true;
}

OptHeaderTexts ShowEntryHeader(OptCalState& s) {
    if (s.EntryIndex >= CurrentEntryCount(s)) SetNewEntryDefaults(s);
    const OptEntryRecord& e = s.WorkEntry;
    const int32_t floors = Building().FloorCount;
    OptHeaderTexts h;
    h.Number = LeftPad(std::to_string(s.EntryIndex + 1), 4);
    h.Name = e.Name.Text();
    h.Multiplier = std::to_string(e.Multiplier);
    h.FromItem = floors - ClampFloor(e.FloorFrom);
    h.ToItem = floors - ClampFloor(e.FloorTo);
    h.NumeralA = FloatToStr3(e.A);
    h.NumeralB = FloatToStr3(e.B);
    h.NumeralC = FloatToStr3(e.C);
    h.Anchor = std::to_string(e.Tei);
    h.Joint = std::to_string(e.Tsugi);
    h.Extra = std::to_string(e.Yo);
    h.Gas = BarNameOf(e.GasFromRow);
    h.Memo = e.Memo.Text();
    SetNumeralSymbols(s);
    return h;
}

void ClearFormulaGrids(OptCalState& s) {
    for (OptGridCells& g : s.Grids)
        for (int32_t row = 1; row < g.RowCount(); ++row)
            for (int32_t col = 1; col < g.ColCount(); ++col) g.Cell(col, row).clear();
}

void ShowEntryRows(OptCalState& s) {
    ClearFormulaGrids(s);
    SetNumeralSymbols(s);
    const int32_t keep = s.CurGrid;
    const auto names = EarthItemNames(s.CurMemberType);
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        s.CurGrid = g;
        for (int32_t r = 0; r + 1 < s.Grid(g).RowCount(); ++r) ShowRow(s, r);
        if (const int32_t slot = EarthSlotOfGrid(g)) {
            int32_t& item = s.WorkEntry.Categories[At(slot - 1)];
            if (item < 1 || item > static_cast<int32_t>(names.size())) item = slot;
            std::string title = " " + names[At(item - 1)];
            if (item == kSlitItemH || item == kSlitItemV) title += s.WorkEntry.SlitNames[At(slot - 1)].Text();
            s.Grid(g).Cell(1, 0) = title;
        }
    }
    s.CurGrid = keep;
    s.ShownEntry = s.WorkEntry;
}

std::array<std::string, kOptMemberTypes> ShowEntryCounts(const OptCalState& s) {
    std::array<std::string, kOptMemberTypes> texts;
    for (std::size_t t = 0; t < texts.size(); ++t) texts[t] = LeftPad(std::to_string(s.EntryCounts[t]), 13);
    return texts;
}

std::array<std::string, 19> EarthItemNames(int32_t memberType) {
    const auto& below = Defaults().BelowItemNames;
    const bool wall = memberType == kWallType;
    return {"根伐",
            "埋戻",
            "残土",
            "盛土",
            "スキ取",
            below[1],
            below[2],
            below[3],
            "捨コン型枠",
            "ﾗｯﾌﾟﾙ型枠",
            wall ? "水平ｽﾘｯﾄ長" : "***指定不可",
            wall ? "垂直ｽﾘｯﾄ長" : "***指定不可",
            below[4],
            below[5],
            below[6],
            below[7],
            below[8],
            below[9],
            below[10]};
}

std::string PutEntryName(OptCalState& s, std::string_view text) {
    const std::string shown = text.empty() ? "***" : std::string(text);
    s.WorkEntry.Name.Set(shown);
    RegisterNewEntry(s);
    return shown;
}

std::optional<std::string> PutMultiplier(OptCalState& s, std::string_view text) {
    return PutFactor(s.WorkEntry.Multiplier, text);
}
std::optional<std::string> PutAnchorFactor(OptCalState& s, std::string_view text) {
    return PutFactor(s.WorkEntry.Tei, text);
}
std::optional<std::string> PutJointFactor(OptCalState& s, std::string_view text) {
    return PutFactor(s.WorkEntry.Tsugi, text);
}
std::optional<std::string> PutExtraFactor(OptCalState& s, std::string_view text) {
    return PutFactor(s.WorkEntry.Yo, text);
}
std::optional<std::string> PutNumeralA(OptCalState& s, std::string_view text) {
    return PutNumeral(s, s.WorkEntry.A, text);
}
std::optional<std::string> PutNumeralB(OptCalState& s, std::string_view text) {
    return PutNumeral(s, s.WorkEntry.B, text);
}
std::optional<std::string> PutNumeralC(OptCalState& s, std::string_view text) {
    return PutNumeral(s, s.WorkEntry.C, text);
}

int32_t PutFromFloor(OptCalState& s, int32_t item) {
    const int32_t floors = Building().FloorCount;
    int32_t& from = s.WorkEntry.FloorFrom;
    from = item < 0 ? (s.CurMemberType >= 1 && s.CurMemberType <= 5 ? 1 : 2) : floors - item;
    from = ClampFloor(from);
    return floors - from;
}

int32_t PutToFloor(OptCalState& s, int32_t item, int32_t fromItem) {
    const int32_t floors = Building().FloorCount;
    int32_t& to = s.WorkEntry.FloorTo;
    to = ClampFloor(floors - (item < 0 ? fromItem : item));
    return floors - to;
}

void PutEntryMemo(OptCalState& s, std::string_view text) { s.WorkEntry.Memo.Set(text); }

bool InitializeEntry(OptCalState& s, std::string_view shownName) {
    if (!s.QuietClear && Messages().Ask(std::string(shownName) + kOptAskInitialize, MsgButtons::OkCancel,
                                        MsgResult::Ok) != MsgResult::Ok)
        return false;
    if (!MayChangeOptionData(s)) return false;
    ClearWorkRows(s);
    ShowEntryHeader(s);
    ShowEntryRows(s);
    return true;
}

bool EraseEntry(OptCalState& s, std::string_view shownName) {
    const int32_t count = CurrentEntryCount(s);
    if (count == 0) {
        Messages().Notice(kOptNothingRegistered);
        return false;
    }
    if (s.EntryIndex >= count || At(s.EntryIndex) >= s.Entries.size()) {
        Messages().Notice(kOptNothingToErase);
        return false;
    }
    if (!s.QuietErase && Messages().Ask(std::string(shownName) + kOptAskErase, MsgButtons::OkCancel,
                                        MsgResult::Ok) != MsgResult::Ok)
        return false;
    if (!MayChangeOptionData(s)) return false;
    DeleteShownEntry(s);
    DecrementEntryCount(s);
    if (s.EntryIndex == CurrentEntryCount(s) && s.EntryIndex > 0) --s.EntryIndex;
    ClearFormulaGrids(s);
    if (At(s.EntryIndex) < s.Entries.size())
        GetWorkEntry(s);
    else
        s.StairIndex = s.ParapetIndex = s.BalconyIndex = kSectionNone;
    ShowEntryHeader(s);
    ShowEntryRows(s);
    return true;
}

void DeleteShownEntry(OptCalState& s) {
    const OptEntryRecord gone = s.Entries.at(At(s.EntryIndex));
    s.Entries.erase(s.Entries.begin() + s.EntryIndex);
    if (HasSection(gone) && gone.SectionIndex < kNoSection) {
        for (OptEntryRecord& e : s.Entries)
            if (e.SectionKind == gone.SectionKind && e.SectionIndex > gone.SectionIndex &&
                e.SectionIndex < kNoSection)
                --e.SectionIndex;
        RemoveSectionRecord(s, gone.SectionKind, gone.SectionIndex);
    }
    s.WorkEntry = gone;
    ClearWorkRows(s);
}

void DecrementEntryCount(OptCalState& s) {
    int32_t& count = CountOf(s);
    if (count > 0) --count;
}

}  // namespace tesk
