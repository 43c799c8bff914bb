#include "core/lists/LstFills.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstBendCheck.h"
#include "core/lists/LstEntry.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

constexpr int32_t kMaxOpeningDia = 20;  // opening bars come from the first 20 bars of the table

FillResult StandingAt(int32_t column, int32_t row) {
    FillResult r;
    r.column = column;
    r.row = row;
    return r;
}

// A text written into a bar cell through its parser; the cell's new text is noted.
void SetIron(ListMenu& m, FillResult& res, int32_t barRow, int32_t kind, std::string_view text) {
    std::string shown;
    switch (kind) {
        case kIronDiaCell:
            shown = ParseIronDiaText(m, text, barRow);
            break;
        case kIronNumberCell:
            shown = ParseIronNumberText(m, text, barRow);
            break;
        case kIronTimesCell:
            shown = ParseIronTimesText(m, text, barRow);
            break;
        default:
            return;
    }
    const IronGridCell at = IronCellAt(m.LstKind, barRow, kind);
    res.cells.push_back({kFillIronGrid, at.column, at.row, std::move(shown)});
}

// The cell of bar row `from` copied to the same cell of bar row `to`; a number keeps its mode.
void CopyIron(ListMenu& m, FillResult& res, int32_t from, int32_t to, int32_t kind) {
    switch (kind) {
        case kIronDiaCell:
            SetIron(m, res, to, kind, IronDiaText(m, from));
            break;
        case kIronNumberCell:
            SetIronPitchMode(m, to, GetIronPitchMode(m, from));
            SetIron(m, res, to, kind, IronNumberText(m, from));
            break;
        case kIronTimesCell:
            SetIron(m, res, to, kind, FormatTimesCount(GetIronMultiplier(m, from)));
            break;
        default:
            break;
    }
}

bool HasDia(const ListMenu& m, int32_t barRow) { return GetIronNumberKind(m, barRow) > 0; }

bool HasCount(const ListMenu& m, int32_t barRow) {
    const IronRow* r = IronRowOf(m, barRow);
    return r && (r->Number1 != 0 || r->Number2 != 0);
}

bool HasValue(const ListMenu& m, int32_t barRow, int32_t kind) {
    switch (kind) {
        case kIronDiaCell:
            return HasDia(m, barRow);
        case kIronNumberCell:
            return HasCount(m, barRow);
        case kIronTimesCell:
            return GetIronMultiplier(m, barRow) != 0;
        default:
            return false;
    }
}

// Web bars of a girder by its middle stirrup height.
void FillWebBars(ListMenu& m, FillResult& res, int32_t kind) {
    const auto& d = Defaults().MxRangeData;
    const float h = m.Work.Girder.Sections[1].StpHeight;
    DiaPair dia;
    int32_t n1 = 0, n2 = 0;
    bool two = false;
    if (h >= d.WebBarFrom[0]) {
        bool ranged = false;
        for (std::size_t i = 0; i < 2; ++i) {
            if (h < d.WebBarFrom[i] || h >= d.WebBarTo[i]) continue;  // the second range wins
            dia = {d.WebBarDia[i], 0};
            n1 = d.WebBarCount[i];
            ranged = true;
        }
        if (!ranged) {
            dia = {d.WebBarDia[2], d.WebBarDia[3]};
            n1 = d.WebBarCount[2];
            n2 = d.WebBarCount[3];
            two = true;
        }
    }
    if (kind == kIronDiaCell) SetIron(m, res, 13, kind, DiaPairText(dia));
    if (kind == kIronNumberCell)
        SetIron(
            m, res, 13, kind,
            JoinIronNumberText(std::to_string(n1), two ? std::to_string(n2) : "", GetIronPitchMode(m, 13)));
}

void FillTies(ListMenu& m, FillResult& res, int32_t kind) {
    const auto& d = Defaults().MxRangeData;
    if (kind == kIronDiaCell) SetIron(m, res, 14, kind, DiaPairText({d.TieBarDia, 0}));
    if (kind == kIronNumberCell) {
        SetIronPitchMode(m, 14, 1);
        SetIron(m, res, 14, kind, "@" + std::to_string(d.TieBarPitch));
    }
    if (kind == kIronTimesCell && HasDia(m, 14)) {
        const IronRow& web = *IronRowOf(m, 13);
        SetIron(m, res, 14, kind, std::to_string((web.Number1 + web.Number2) / 2));
    }
}

void SpreadGirder(ListMenu& m, FillResult& res, int32_t b, int32_t kind) {
    if (b != 7 && b != 10 && b != 14) return;
    if (kind == kIronTimesCell && b == 7) return;
    if (HasValue(m, b + 1, kind) && HasValue(m, b + 2, kind)) return;
    CopyIron(m, res, b, b + 1, kind);
    CopyIron(m, res, b, b + 2, kind);
    if (kind == kIronNumberCell && b == 7) {
        res.column = 3;
        res.row = 6;
    }
    if (kind == kIronTimesCell) {
        res.column = 3;
        res.toRegister = b == 14;
    }
}

void SpreadSlab(ListMenu& m, FillResult& res, int32_t b, int32_t kind) {
    const auto& rec = m.LstKind == kLstRPlate ? m.Work.RPlate : m.Work.Slab;
    const int32_t gridRow = IronCellAt(m.LstKind, b, kIronDiaCell).row;
    if (rec.Mochi != 0) {
        if (b == 1 || b == 4 || b == 7 || b == 10) {
            for (int32_t p = 2; p <= 4; ++p) CopyIron(m, res, b, SlabBarRow(gridRow, p), kind);
            if (kind == kIronNumberCell) res.column = 8;
        } else if (b == 35) {
            const bool counted = IronNumberText(m, 35).find("本") != std::string::npos;
            for (int32_t t : {36, 37, 38, 39, 40, 41, 42}) {
                if (kind == kIronDiaCell || !counted) {
                    CopyIron(m, res, 35, t, kind);
                } else {
                    SetIron(m, res, t, kIronDiaCell, "D");
                    SetIron(m, res, t, kIronNumberCell, "@");
                }
            }
            if (kind == kIronNumberCell) res.column = 8;
        }
    } else if (!IsVoidSlabEntry(m) && (b == 3 || b == 6 || b == 9 || b == 12)) {
        const int32_t fourth = SlabBarRow(gridRow, 4);
        if (kind == kIronDiaCell && !HasDia(m, fourth)) CopyIron(m, res, b, fourth, kind);
        if (kind == kIronNumberCell && !HasCount(m, fourth)) {
            CopyIron(m, res, b, fourth, kind);
            res.column = 8;
        }
    }
    // The editor in the end strips of a bottom row: the bend bars of that direction.
    if (res.column >= 5 && (res.row == 3 || res.row == 8)) {
        res.bendChecked = res.row == 3 ? 1 : 2;
        CheckSlabBendBars(m, res.bendChecked);
    }
}

void SpreadWall(ListMenu& m, FillResult& res, int32_t b, int32_t kind) {
    const auto& wall = m.Work.Wall;
    const bool twoFaces = wall.SingleDouble == 2;
    const bool taper = !wall.TaperHeight.text.empty();
    // A row that the wall does not use: no bar, and passed.
    auto clear = [&](int32_t r) {
        SetIron(m, res, r, kIronDiaCell, "D");
        SetIron(m, res, r, kIronNumberCell, "@0");
        res.column = 2;
        res.row = r;
    };
    if ((b == 1 || b == 3) && kind == kIronDiaCell) {
        if (twoFaces && !HasDia(m, b + 1)) CopyIron(m, res, b, b + 1, kind);
        const int32_t opening = b == 1 ? 8 : 9;
        if (!HasDia(m, opening)) {
            const IronRow &outer = *IronRowOf(m, b), &inner = *IronRowOf(m, b + 1);
            const int32_t largest = std::max({outer.Dia1, outer.Dia2, inner.Dia1, inner.Dia2});
            SetIron(m, res, opening, kind, DiaPairText({std::min(largest + 1, kMaxOpeningDia), 0}));
        }
        if (b == 3 && !HasDia(m, 10))
            SetIron(m, res, 10, kind,
                    DiaPairText({std::max(IronRowOf(m, 8)->Dia1, IronRowOf(m, 9)->Dia1), 0}));
    } else if ((b == 1 || b == 3) && kind == kIronNumberCell) {
        if (twoFaces && !HasCount(m, b + 1)) CopyIron(m, res, b, b + 1, kind);
        res.column = 2;
        res.row = b + 1;  // the inner face is passed
        if (!twoFaces && b == 3) {
            clear(5);
            if (!taper) {
                clear(6);
                clear(7);
            }
        }
    } else if (b == 5 && kind == kIronNumberCell && !taper) {
        clear(6);
        clear(7);
    }
}

void SetSize(ListMenu& m, FillResult& res, float value, int32_t column, int32_t row) {
    if (!StoreSizeValue(m, value, row, column)) return;
    res.cells.push_back({kFillSizeGrid, column, row, LeftPad(FloatToStr3(value), 10)});
}

}  // namespace

void AppendFill(FillResult& res, FillResult more) {
    for (auto& c : more.cells) res.cells.push_back(std::move(c));
    res.column = more.column;
    res.row = more.row;
    res.toRegister = res.toRegister || more.toRegister;
    res.bendChecked = more.bendChecked ? more.bendChecked : res.bendChecked;
}

FillResult FillSizeDefaults(ListMenu& m, float value, int32_t column, int32_t row) {
    FillResult res = StandingAt(column, row);
    if (m.LstKind == kLstWall) {
        if (column == 1 && row == 1 && m.Work.Wall.BottomThickness == 0) {
            SetSize(m, res, value, 1, 2);
            res.row = 3;
        }
        return res;
    }
    if (m.LstKind != kLstGirder || column != 1) return res;
    const auto& s = m.Work.Girder.Sections;
    // The cells of the field from column `from` on that are 0 take the value; the editor
    // follows along the row it stands in.
    auto fill = [&](float GirderSection::*field, int32_t fillRow, int32_t from) {
        for (int32_t c = from; c <= 3; ++c) {
            if (s[static_cast<std::size_t>(c - 1)].*field != 0) continue;
            SetSize(m, res, value, c, fillRow);
            res.column = c;
        }
    };
    switch (row) {
        case 1:
            fill(&GirderSection::Width, 1, 2);
            fill(&GirderSection::StpWidth, 5, 1);
            break;
        case 2:
            fill(&GirderSection::Depth, 2, 2);
            fill(&GirderSection::StpHeight, 6, 1);
            break;
        case 5:
            fill(&GirderSection::StpWidth, 5, 2);
            break;
        case 6:
            fill(&GirderSection::StpHeight, 6, 2);
            break;
        default:
            break;
    }
    return res;
}

FillResult FillEmptyIronCell(ListMenu& m, int32_t column, int32_t row, int32_t b, int32_t kind) {
    FillResult res = StandingAt(column, row);
    const bool diaOrNumber = kind == kIronDiaCell || kind == kIronNumberCell;
    switch (m.LstKind) {
        case kLstColumn:
            if (b == 8 && kind == kIronNumberCell && GetIronPitchMode(m, 7) == 1) {
                // The G-hoop at one and a half times the C-hoop's pitch.
                SetIronPitchMode(m, 8, 1);
                const double pitch = IronRowOf(m, 7)->Number1 * 1.5;
                SetIron(m, res, 8, kind, "@" + std::to_string(std::lround(pitch)));
            } else if ((b == 8 || b == 12) && diaOrNumber) {
                CopyIron(m, res, b == 8 ? 7 : 8, b, kind);
            } else if ((b == 10 || b == 11) && kind == kIronTimesCell) {
                SetIron(m, res, b, kind, "1");
            }
            break;
        case kLstGirder:
            if ((b == 2 || b == 3 || b == 5 || b == 6) && diaOrNumber) {
                CopyIron(m, res, b <= 3 ? 1 : 4, b, kind);
            } else if (b == 10 && HasDia(m, 10)) {
                if (kind == kIronNumberCell) SetIron(m, res, 10, kind, IronNumberText(m, 7));
                if (kind == kIronTimesCell) SetIron(m, res, 10, kind, "1");
            } else if (b == 13) {
                FillWebBars(m, res, kind);
            } else if (b == 14) {
                FillTies(m, res, kind);
                AppendFill(res, SpreadIronCell(m, column, row, 14, kind));
            }
            break;
        case kLstWall:
            if (b >= 8 && b <= 10 && kind == kIronNumberCell && IronRowOf(m, b)->Number1 == 0)
                SetIron(m, res, b, kind, m.Work.Wall.SingleDouble == 2 ? "本2" : "本1");
            break;
        default:
            break;
    }
    return res;
}

FillResult SpreadIronCell(ListMenu& m, int32_t column, int32_t row, int32_t b, int32_t kind) {
    FillResult res = StandingAt(column, row);
    switch (m.LstKind) {
        case kLstGirder:
            SpreadGirder(m, res, b, kind);
            break;
        case kLstRPlate:
        case kLstSlab:
            SpreadSlab(m, res, b, kind);
            break;
        case kLstWall:
            SpreadWall(m, res, b, kind);
            break;
        default:
            break;
    }
    return res;
}

}  // namespace tesk
