#include "core/options/OptSectionPage.h"

#include <algorithm>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/options/Mice_Step.h"
#include "core/options/OptEntry.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

constexpr int32_t kMaxSectionCount = 30000;

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

bool IsStairs(const OptCalState& s) { return s.CurMemberType == kStairType; }
bool IsBalconyPage(const OptCalState& s) { return !IsStairs(s) && s.SectionPage == 2; }

// The section kind the page edits: 1 stairs, 2 parapets, 3 balconies.
int32_t PageKind(const OptCalState& s) { return IsStairs(s) ? 1 : IsBalconyPage(s) ? 3 : 2; }

// Rows an empty row shows in count mode, and rows that take no pitch.
bool CountWhenEmpty(const OptCalState& s, int32_t barRow) {
    if (IsStairs(s)) return (barRow >= 4 && barRow <= 6) || barRow == 15;
    if (IsBalconyPage(s)) return barRow % 3 == 0;
    return barRow >= 3;
}

bool CountOnly(const OptCalState& s, int32_t barRow) {
    if (IsStairs(s)) return barRow == 15;
    if (IsBalconyPage(s)) return barRow % 3 == 0;
    return barRow == 3 || barRow == 6;
}

void SetDiaCount(SectionBarRow& b) {
    b.DiaCount = b.Dia1 > 0 && b.Dia2 > 0 ? 2 : (b.Dia1 > 0 || b.Dia2 > 0) ? 1 : 0;
}

// A count part: a number text checked as 0..30000 (its message on failure), else 0.
int32_t CountPart(std::string_view part) {
    part = Trim(part);
    const bool number = !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ' ';
    });
    if (!number) return 0;
    return CheckedInt(part, std::pair{0, kMaxSectionCount}).value_or(0);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The reals and integers of a size column, by record.
float* StairReal(StepKindRecord& k, int32_t col) {
    switch (col) {
        case 1:
            return &k.StepSlabThick;
        case 2:
            return &k.Tread;
        case 3:
            return &k.Riser;
        case 4:
            return &k.LandingThick;
        case 6:
            return &k.StairWidth;
        case 7:
            return &k.LandingMainLen;
        case 8:
            return &k.LandingDistLen;
        case 10:
            return &k.RailThick;
        case 11:
            return &k.RailHeight;
        case 12:
            return &k.RailLength;
        default:
            return nullptr;
    }
}

float* SizeReal(OptCalState& s, int32_t col) {
    if (IsStairs(s)) return StairReal(s.WorkStair, col);
    if (IsBalconyPage(s)) {
        BalconyKindRecord& b = s.WorkBalcony;
        if (col >= 1 && col <= 6) return &b.Sizes[At(col - 1)];
        return col == 7   ? &b.WallLength
               : col == 8 ? &b.FloorOpeningArea
               : col == 9 ? &b.WallOpeningArea
                          : nullptr;
    }
    ParaKindRecord& p = s.WorkParapet;
    std::array<float*, 6> sizes{&p.SizeA, &p.SizeB, &p.SizeC, &p.SizeD, &p.SizeE, &p.TotalLength};
    return col >= 1 && col <= 6 ? sizes[At(col - 1)] : nullptr;
}

int32_t* SizeInt(OptCalState& s, int32_t col) {
    if (!IsStairs(s)) return nullptr;
    return col == 5 ? &s.WorkStair.StepCount : col == 9 ? &s.WorkStair.StringerFaces : nullptr;
}

int32_t SizeColumns(const OptCalState& s) { return IsStairs(s) ? 12 : IsBalconyPage(s) ? 9 : 6; }

template <class R>
void CopyBars(R& work, const std::vector<R>& list, int32_t item) {
    if (item == 0)
        work.Bars = {};
    else if (item >= 1 && At(item) <= list.size())
        work.Bars = list[At(item - 1)].Bars;
}

template <class R>
void AddTemplateItems(std::vector<std::string>& items, const std::vector<R>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back(std::to_string(i + 1) + " " + list[i].Name.Text());
}

// The grid row after (step +1) or before (-1) `row`, over the stair headings.
int32_t StepGridRow(const OptCalState& s, int32_t row, int32_t step) {
    row += step;
    if (IsStairs(s) && (row == 7 || row == 12)) row += step;
    return std::clamp(row, 1, LastSectionGridRow(s));
}

}  // namespace

SectionBarRow* SectionBar(OptCalState& s, int32_t barRow) {
    if (barRow < 1 || barRow > SectionBarCount(s)) return nullptr;
    if (IsStairs(s)) return &s.WorkStair.Bars[At(barRow - 1)];
    if (IsBalconyPage(s)) return &s.WorkBalcony.Bars[At(barRow - 1)];
    return &s.WorkParapet.Bars[At(barRow - 1)];
}

int32_t SectionBarCount(const OptCalState& s) {
    return IsStairs(s) ? kStepBarRows : IsBalconyPage(s) ? kBalconyBarRows : kParaBarRows;
}

int32_t LastSectionGridRow(const OptCalState& s) { return IsStairs(s) ? 17 : SectionBarCount(s); }

int32_t BarRowOfGridRow(const OptCalState& s, int32_t gridRow) {
    if (gridRow < 1 || gridRow > LastSectionGridRow(s)) return 0;
    if (!IsStairs(s)) return gridRow;
    if (gridRow == 7 || gridRow == 12) return 0;
    return gridRow < 7 ? gridRow : gridRow < 12 ? gridRow - 1 : gridRow - 2;
}

std::array<std::string, 4> SectionBarCells(OptCalState& s, int32_t barRow) {
    const SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    std::string dia;
    BarDiaName(b->Dia1, b->Dia2, dia);
    return {dia, FormatSectionCount(s, barRow), b->Anchor1.Text(), b->Anchor2.Text()};
}

std::string FormatSectionCount(OptCalState& s, int32_t barRow) {
    SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    const std::string mark = b->PitchMode ? "@" : "本";
    switch (b->DiaCount) {
        case 0:
            b->PitchMode = CountWhenEmpty(s, barRow) ? 0 : 1;
            return b->PitchMode ? "@" : "本";
        case 1:
            return mark + std::to_string(b->Count1);
        case 2:
            return b->PitchMode ? mark + std::to_string(b->Count1)
                                : mark + std::to_string(b->Count1) + "." + std::to_string(b->Count2);
        default:
            return "本";
    }
}

std::string EnterSectionDiameter(OptCalState& s, std::string_view text, int32_t barRow) {
    SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    const auto& names = Defaults().MxRangeData.DiaNames;
    b->Dia1 = b->Dia2 = 0;
    if (const int32_t whole = DiaRowOf(names, text, DiaMatch::Last)) {
        b->Dia1 = whole;
    } else if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        const int32_t first = DiaRowOf(names, text.substr(0, dot), DiaMatch::First);
        const int32_t second = DiaRowOf(names, text.substr(dot + 1), DiaMatch::First);
        if (first) {
            b->Dia1 = first;
            b->Dia2 = second ? second : ShortSecondDiaRow(names, text, first);
        }
    }
    SetDiaCount(*b);
    std::string shown;
    BarDiaName(b->Dia1, b->Dia2, shown);
    return shown;
}

std::string EnterSectionCount(OptCalState& s, std::string_view text, int32_t barRow) {
    SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    if (b->PitchMode) {
        b->Count1 = CountPart(ReplaceAll(std::string(text), "@", " "));
        b->Count2 = 0;
    } else {
        const std::string t = ReplaceAll(std::string(text), "本", "  ");
        if (const std::size_t dot = t.find('.'); dot != std::string::npos) {
            b->Count1 = CountPart(std::string_view(t).substr(0, dot));
            b->Count2 = CountPart(std::string_view(t).substr(dot + 1));
        } else if (b->DiaCount == 1) {
            b->Count1 = CountPart(t);
            b->Count2 = 0;
        } else if (b->DiaCount == 2) {
            const int32_t n = CountPart(t);
            b->Count2 = n / 2;
            b->Count1 = n - n / 2;
        } else {
            b->Count1 = b->Count2 = 0;
        }
    }
    return FormatSectionCount(s, barRow);
}

std::string ToggleSectionPitch(OptCalState& s, int32_t barRow) {
    SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    b->PitchMode = CountOnly(s, barRow) ? 0 : (b->PitchMode ? 0 : 1);
    b->Count1 = b->Count2 = 0;
    return b->PitchMode ? "@" : "本";
}

std::string EnterSectionAnchor(OptCalState& s, std::string_view text, int32_t barRow, int32_t col) {
    SectionBarRow* b = SectionBar(s, barRow);
    if (!b) return {};
    FszStr<5>& anchor = col == 3 ? b->Anchor1 : b->Anchor2;
    if (text.empty()) return anchor.Text();
    std::string t(text);
    if (t.find_first_of("mMdD") == std::string::npos) t += "d";
    anchor.Set(t);
    return anchor.Text();
}

std::optional<std::string> EnterSectionSize(OptCalState& s, std::string_view text, int32_t col) {
    if (int32_t* n = SizeInt(s, col)) {
        const auto v = Trim(text).empty() ? std::optional<int32_t>(0) : CheckedInt(text, std::nullopt);
        if (!v) return std::nullopt;
        *n = *v;
        return LeftPad(std::to_string(*v), 5);
    }
    float* f = SizeReal(s, col);
    if (!f) return std::nullopt;
    const auto v = Trim(text).empty() ? std::optional<float>(0) : CheckedReal(text, std::nullopt);
    if (!v) return std::nullopt;
    *f = *v;
    return FloatToStr3(*v);
}

std::vector<std::string> ShowSectionSizes(OptCalState& s) {
    std::vector<std::string> cells;
    for (int32_t col = 1; col <= SizeColumns(s); ++col) {
        if (const int32_t* n = SizeInt(s, col))
            cells.push_back(std::to_string(*n));
        else if (const float* f = SizeReal(s, col))
            cells.push_back(FloatToStr3(*f));
    }
    return cells;
}

SectionKeyResult SectionEditorKey(OptCalState& s, SectionKey key, std::string_view text) {
    SectionKeyResult res;
    int32_t& col = s.ListEditCol;
    int32_t& row = s.ListEditRow;
    const int32_t bar = BarRowOfGridRow(s, row);
    const int32_t last = LastSectionGridRow(s);
    switch (key) {
        case SectionKey::Enter:
            if (col == 1 && text == "D") {
                res.CellText = EnterSectionDiameter(s, text, bar);
                if (SectionBarRow* b = SectionBar(s, bar)) {
                    b->Count1 = b->Count2 = 0;
                    b->Anchor1.Set("0d");
                    b->Anchor2.Set("0d");
                }
                res.RowCleared = true;
                col = 1;
                row = StepGridRow(s, row, 1);
                break;
            }
            if (col == 1) res.CellText = EnterSectionDiameter(s, text, bar);
            if (col == 2) res.CellText = EnterSectionCount(s, text, bar);
            if (col >= 3) res.CellText = EnterSectionAnchor(s, text, bar, col);
            if (col < 4) {
                ++col;
            } else if (row < last) {
                col = 1;
                row = StepGridRow(s, row, 1);
            }
            break;
        case SectionKey::Space:
            if (col == 2) res.EditorText = ToggleSectionPitch(s, bar);
            break;
        case SectionKey::Left:
            col = std::max(1, col - 1);
            break;
        case SectionKey::Right:
            col = std::min(4, col + 1);
            break;
        case SectionKey::Up:
            row = StepGridRow(s, row, -1);
            break;
        case SectionKey::Down:
            row = StepGridRow(s, row, 1);
            break;
    }
    return res;
}

SizeGridMove SizeGridKey(OptCalState& s, int32_t grid, int32_t col, SectionKey key, std::string_view text) {
    const int32_t last = grid == 2 ? 3 : IsStairs(s) ? 9 : SizeColumns(s);
    SizeGridMove move{grid, col, std::nullopt, false};
    switch (key) {
        case SectionKey::Enter:
            move.CellText = EnterSectionSize(s, text, grid == 2 ? col + 9 : col);
            if (!move.CellText) {
                move.Refused = true;
                break;
            }
            if (col < last) {
                ++move.Col;
            } else {
                move.Grid = grid == 1 && IsStairs(s) ? 2 : 3;
                move.Col = 1;
                if (move.Grid == 3) s.ListEditCol = s.ListEditRow = 1;
            }
            break;
        case SectionKey::Left:
            move.Col = std::max(1, col - 1);
            break;
        case SectionKey::Right:
            move.Col = std::min(last, col + 1);
            break;
        default:
            break;
    }
    return move;
}

std::vector<std::string> SectionTemplateItems(const OptCalState& s) {
    std::vector<std::string> items{kTemplateClear};
    if (IsStairs(s))
        AddTemplateItems(items, s.StairSections);
    else if (IsBalconyPage(s))
        AddTemplateItems(items, s.BalconySections);
    else
        AddTemplateItems(items, s.ParapetSections);
    return items;
}

void ApplySectionTemplate(OptCalState& s, int32_t item) {
    if (IsStairs(s))
        CopyBars(s.WorkStair, s.StairSections, item);
    else if (IsBalconyPage(s))
        CopyBars(s.WorkBalcony, s.BalconySections, item);
    else
        CopyBars(s.WorkParapet, s.ParapetSections, item);
}

bool OpenSectionPage(OptCalState& s) {
    s.HighlightLabel = 0;
    s.HoverLabel = s.LastHoverLabel = -1;
    if (!ShownEntryRegistered(s) || s.CurMemberType < kStairType) {
        Messages().Notice(kSectionNeedsEntry);
        return false;
    }
    s.SectionPageOpen = true;
    s.SectionPage = 1;
    const int32_t kind = PageKind(s);
    OptEntryRecord& e = s.WorkEntry;
    int32_t& pos = SectionPosition(s, kind);
    const bool hasRecord =
        e.SectionKind == kind && e.SectionIndex >= 0 && e.SectionIndex < kNoSection && pos == e.SectionIndex;
    if (!hasRecord) {
        e.SectionKind = kind;
        e.SectionIndex = pos = SectionCount(s, kind);
        ClearWorkSection(s, kind);
    }
    const std::string name = e.Name.Text();
    if (kind == 1) s.WorkStair.Name.Set(name);
    if (kind == 2) s.WorkParapet.Name.Set(name);
    s.CancelCopy = {s.WorkStair, s.WorkParapet, s.WorkBalcony};
    s.ListEditCol = s.ListEditRow = 1;
    return true;
}

void CancelSectionPage(OptCalState& s) {
    if (IsStairs(s))
        s.WorkStair = s.CancelCopy.Stair;
    else
        s.WorkParapet = s.CancelCopy.Parapet;
    s.SectionPageOpen = false;
}

void MakeSectionFormulas(OptCalState& s) {
    if (s.CurMemberType < kStairType) return;
    s.QuietClear = true;
    const bool cleared = InitializeEntry(s, "");
    s.QuietClear = false;
    if (!cleared) return;  // the lists may not change: the page stays as it is
    if (IsStairs(s)) {
        MakeStepFormulas(s);
        s.WorkEntry.SectionKind = 1;
        s.WorkEntry.SectionIndex = s.StairIndex;
    } else {
        MakeParaFormulas(s);
        s.WorkEntry.SectionKind = 2;
        s.WorkEntry.SectionIndex = s.ParapetIndex;
    }
    s.SectionPageOpen = false;
    ShowEntryHeader(s);
    ShowEntryRows(s);
}

}  // namespace tesk
