#include "core/lists/LstColumnPage.h"

#include <algorithm>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

const HoopRow* HoopRowOf(const ListMenu& m, int32_t row) {
    if (m.LstKind == kLstColumn && row >= 1 && row <= 6)
        return &m.Work.ColumnHoop.Rows[static_cast<std::size_t>(row - 1)];
    if (m.LstKind == kLstBaseColumn && (row == 5 || row == 6))
        return &m.Work.BaseHoop.Rows[static_cast<std::size_t>(row - 5)];
    return nullptr;
}

std::string F3OrBlank(float v) { return v == 0 ? std::string() : FloatToStr3(v); }

// The floor's lists exist: a building of at least two floors, CurrentFloor within it.
bool FloorListsExist() {
    const int32_t f = AppState().CurrentFloor;
    return Building().FloorCount >= 2 && f >= 1 && f <= Building().FloorCount;
}

float* LevelOf(ListMenu& m, BaseLevel which) {
    if (m.LstKind != kLstBaseColumn) return nullptr;
    return which == BaseLevel::Top ? &m.Work.BaseColumn.TopLevel : &m.Work.BaseColumn.BarRise;
}

struct Taken {
    bool Ok = false;
    std::string Text;  // the box's new text
};
// The box's value as the new top or rise; an empty box counts as "0". A text that is no number
// keeps the former value after the entry-check message; a negative rise is refused.
Taken TakeLevel(ListMenu& m, BaseLevel which, std::string_view box) {
    float* value = LevelOf(m, which);
    std::string text(Trim(box));
    if (text.empty()) text = "0";
    if (!value) return {false, text};
    const auto v = CheckedReal(text, std::nullopt);
    if (!v) return {false, text};
    if (which == BaseLevel::Rise && *v < 0) {
        Messages().Notice(kNoMinusValue);
        return {false, "0"};
    }
    *value = *v;
    return {true, text};
}

}  // namespace

ColumnBody* WorkingColumnBody(ListMenu& m) {
    if (m.LstKind == kLstColumn) return &m.Work.Column;
    if (m.LstKind == kLstBaseColumn) return &m.Work.BaseColumn;
    return nullptr;
}

void SetColumnShape(ListMenu& m, int32_t shape) {
    if (ColumnBody* b = WorkingColumnBody(m); b && shape >= 1 && shape <= 4) b->ShapeType = shape;
}

void SetHoopShape(ListMenu& m, bool gHoops, int32_t item) {
    ColumnBody* b = WorkingColumnBody(m);
    if (!b || item < 0 || item > 7) return;
    const int32_t c = b->HoopShapes / 100, g = b->HoopShapes % 100;
    b->HoopShapes = gHoops ? c * 100 + item + 1 : (item + 1) * 100 + g;
}

void SetTieRange(ListMenu& m, int32_t item) {
    if (ColumnBody* b = WorkingColumnBody(m); b && item >= 0 && item <= 2)
        b->Rows[ColumnBody::kCHoop].Multiplier = 100 + item;
}

void SetBaseTieAnswer(ListMenu& m, int32_t item) {
    if (ColumnBody* b = WorkingColumnBody(m); b && (item == 0 || item == 1)) b->BaseTieAnswer = item;
}

ColumnChoices ShowColumnChoices(ListMenu& m) {
    ColumnChoices shown;
    ColumnBody* b = WorkingColumnBody(m);
    if (!b) return shown;
    if (b->ShapeType == 0) b->ShapeType = 1;
    shown.Shape = b->ShapeType;
    if (b->HoopShapes <= 10) {
        const int32_t k = std::max(b->HoopShapes, 0);
        b->HoopShapes = (k + 1) * 100 + (k == 1 ? 1 : k + 1);
    }
    shown.CHoop = std::clamp(b->HoopShapes / 100 - 1, 0, 7);
    shown.GHoop = std::clamp(b->HoopShapes % 100 - 1, 0, 7);
    const int32_t range = b->Rows[ColumnBody::kCHoop].Multiplier;
    shown.TieRange = range >= 100 ? std::clamp(range - 100, 0, 2) : 0;
    shown.BaseTie = b->BaseTieAnswer == 1 ? 1 : 0;
    return shown;
}

std::array<std::string, 8> HoopRowTexts(const ListMenu& m, int32_t row) {
    std::array<std::string, 8> t;
    const HoopRow* r = HoopRowOf(m, row);
    if (!r) return t;
    BarDiaName(r->Dia, 0, t[0]);
    t[1] = FormatHoopCount(r->Count, r->Dia == 0 || r->PitchFlag == 1);
    if (r->InUse <= 0) return t;
    t[2] = std::to_string(r->LegsAcross);
    t[3] = std::to_string(r->LegsAlong);
    if (row >= 5) {  // the base-column rows show every correction
        t[4] = FloatToStr3(r->CorrAcross);
        t[5] = std::to_string(r->CorrAcrossPlaces);
        t[6] = FloatToStr3(r->CorrAlong);
        t[7] = std::to_string(r->CorrAlongPlaces);
    } else {
        t[4] = F3OrBlank(r->CorrAcross);
        if (!t[4].empty()) t[5] = std::to_string(r->CorrAcrossPlaces);
        t[6] = F3OrBlank(r->CorrAlong);
        if (!t[6].empty()) t[7] = std::to_string(r->CorrAlongPlaces);
    }
    return t;
}

std::string HoopSpaceText(std::string_view text) {
    return text.find("本") == std::string_view::npos ? "本" : "@";
}

HoopEnterResult EnterHoopCell(ListMenu& m, int32_t column, int32_t row, std::string_view text) {
    HoopEnterResult r;
    const bool basePage = m.LstKind == kLstBaseColumn;
    const auto shown = ParseHoopCell(m, column, row, text);
    if (!shown) {
        Messages().Notice(kReenterMessage);
        r.Focus = MoveHoopFocus(column, row, 0, basePage);
        return r;
    }
    r.Stored = true;
    r.Text = *shown;
    int32_t from = column;
    if (column == 1 && r.Text == "D") {  // no bar: the rest of the row is skipped
        if (row >= 6) {
            r.ToNext = true;
            r.Focus = {column, row};
            return r;
        }
        from = 8;
    }
    r.Focus = MoveHoopFocus(from, row, 1, basePage);
    return r;
}

LevelShown ShowBaseLevel(const ListMenu& m, BaseLevel which) {
    if (m.LstKind != kLstBaseColumn) return {};
    const float v = which == BaseLevel::Top ? m.Work.BaseColumn.TopLevel : m.Work.BaseColumn.BarRise;
    if (v == kNotSet) return {0, "0"};
    return {1, FloatToStr3(v)};
}

std::string ClickBaseLevel(ListMenu& m, BaseLevel which, int32_t item, std::string_view box) {
    float* value = LevelOf(m, which);
    if (!value) return std::string(box);
    if (item == 0) {
        *value = kNotSet;
        return std::string(box);
    }
    return TakeLevel(m, which, box).Text;
}

std::string LeaveBaseLevel(ListMenu& m, BaseLevel which, std::string_view box) {
    const float* value = LevelOf(m, which);
    if (!value || *value == kNotSet) return std::string(box);
    return TakeLevel(m, which, box).Text;
}

LevelEntered EnterBaseLevel(ListMenu& m, BaseLevel which, std::string_view box) {
    const Taken t = TakeLevel(m, which, box);
    return {t.Ok, t.Ok ? FloatToStr3(*LevelOf(m, which)) : t.Text};
}

bool ApplyBaseLevelToFloor(ListMenu& m, BaseLevel which, std::string_view box) {
    float* value = LevelOf(m, which);
    if (!value || !FloorListsExist()) return false;
    const bool top = which == BaseLevel::Top;
    std::string question;
    if (*value != kNotSet) {
        const Taken t = TakeLevel(m, which, box);
        if (!t.Ok) return false;
        question = top ? "この階のすべての基礎柱の天端は、ＳＬから" + t.Text + "mの位置としてよろしいですか？"
                       : "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端から" + t.Text +
                             "mの位置としてよろしいですか？";
    } else {
        question = top ? "この階のすべての基礎柱の天端は、基礎梁の天端までとしてよろしいですか？"
                       : "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端までとしてよろしいですか？";
    }
    if (Messages().Ask(question, MsgButtons::OkCancel, MsgResult::Ok) != MsgResult::Ok) return false;
    for (BaseColumnLstRecord& b : m.Data.BaseColumns[static_cast<std::size_t>(AppState().CurrentFloor)])
        (top ? b.TopLevel : b.BarRise) = *value;
    return true;
}

bool BaseColumnFromColumn(ListMenu& m) {
    if (m.LstKind != kLstBaseColumn || !FloorListsExist()) return false;
    const std::string name = WorkingName(m).empty() ? m.NameBoxText : WorkingName(m);
    if (Messages().Ask("基礎柱" + name + "に柱と同じデータを設定してよろしいですか？", MsgButtons::OkCancel,
                       MsgResult::Ok) != MsgResult::Ok)
        return false;
    if (!CopyColumnToBaseColumn(m, name)) return false;
    return StoreLstEntry(m, m.LstIndex, AppState().CurrentFloor);
}

}  // namespace tesk
