#include "core/calc/CalcJoints.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// Longer (or not a number) is no bar: its counts would not fit.
constexpr float kLongestBar = 1e6f;

int32_t JointsEvery(int32_t row, int32_t thresholdRow, uint8_t& welded, float length, float spacing) {
    welded = DiameterOfRow(row) >= DiameterOfRowOr100(thresholdRow) ? 1 : 0;
    if (!(spacing > 0) || !(std::fabs(length) < kLongestBar)) return 0;
    const float joints = length / spacing;
    return std::fabs(joints) < 1e9f ? static_cast<int32_t>(joints) : 0;
}

// A length in mm, to the nearest integer, ties to even.
int64_t Millimetres(double metres) { return static_cast<int64_t>(std::nearbyint(metres * 1000.0)); }

// The tolerance of the centre-out rule in m; a text that is not a number stops the run.
float ToleranceOf(const std::string& text) {
    if (Trim(text).empty()) return 0;
    if (const std::optional<double> v = ParseReal(text)) return static_cast<float>(*v);
    if (AppState().CalcCancel == 0) {
        Messages().Error(std::string(kCentreOutToleranceMessage) + text);
        AppState().CalcCancel = 1;
    }
    return 0;
}

// Every bar of such a row comes here: the text is made once per run only.
void ReportNoStockLength(int32_t row) {
    constexpr std::string_view kKey = "no stock length";
    const auto text = [row] {
        return kNoStockLengthMessage + Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)];
    };
    // Outside a calculation window there is no run to keep the note in.
    if (!CalcMenuIsOpen()) {
        Messages().Error(text());
        return;
    }
    CalcRunNotes& notes = CalcMenu().RunNotes;
    if (!notes.Holds(kKey)) notes.ShowOnce(kKey, text());
}

}  // namespace

float LongestStock(int32_t row) {
    if (row < 1 || row > 100) return 0;
    const InputDefaultsState& d = Defaults();
    const int32_t i = d.TeiRange[1][static_cast<std::size_t>(row)];
    if (i < 0 || i >= static_cast<int32_t>(d.TeiLengths.size())) return 0;
    return d.TeiLengths[static_cast<std::size_t>(i)];
}

int32_t JointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length) {
    const float stock = LongestStock(row);
    if (!(stock > 0) && row >= 1 && row <= 100) ReportNoStockLength(row);
    return JointsEvery(row, thresholdRow, welded, length, stock);
}

int32_t JointCountFixed15(int32_t row, int32_t thresholdRow, uint8_t& welded, float length) {
    return JointsEvery(row, thresholdRow, welded, length, 1.5f);
}

float SlabJointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length) {
    return static_cast<float>(JointCount(row, thresholdRow, welded, length));
}

float GirderJointCount(int32_t row, int32_t thresholdRow, uint8_t& welded, float length) {
    return static_cast<float>(JointCount(row, thresholdRow, welded, length));
}

int32_t BarsAtPitch(float length, int32_t pitch) {
    const int64_t l = Millimetres(length);
    return static_cast<int32_t>(l / pitch + (l % pitch > 0 ? 1 : 0) + 1);
}

int32_t BarCountByPitch(float length, int32_t pitch, const CalcWork& w) {
    if (pitch <= 0 || !(std::fabs(length) < kLongestBar)) return 0;
    const bool slab = w.CalcType == kMemberSlab || w.CalcType == kMemberRPlate;
    if (!slab || w.Setup.CentreOutBars == 0) {
        return BarsAtPitch(length, pitch);
    }
    const float tolerance = ToleranceOf(w.Setup.CentreOutTolerance);
    const int64_t h = Millimetres(length / 2.0);
    int64_t half = h / pitch + 1;
    const int64_t rest = h % pitch;
    if (rest > 0 && static_cast<float>(rest) > tolerance * 1000.0f) ++half;
    return static_cast<int32_t>(2 * half - 1);
}

int32_t GetSpanLine(int32_t n, std::span<const int32_t> spanCounts) {
    for (std::size_t line = 0; line < spanCounts.size(); ++line) {
        n -= spanCounts[line];
        if (n < 0) return static_cast<int32_t>(line);
    }
    return 0;
}

int32_t GetSpanInLine(int32_t n, std::span<const int32_t> spanCounts, int32_t& spanLineNo) {
    spanLineNo = GetSpanLine(n, spanCounts);
    int32_t rest = n;
    for (std::size_t line = 0; line < spanCounts.size(); ++line) {
        if (rest - spanCounts[line] < 0) return rest;
        rest -= spanCounts[line];
    }
    return n;  // beyond the last line
}

int32_t GetLineFirstSpan(int32_t k, std::span<const int32_t> spanCounts) {
    int32_t first = 0;
    for (std::size_t line = 0; line < spanCounts.size() && static_cast<int32_t>(line) < k; ++line)
        first += spanCounts[line];
    return first;
}

int32_t GasStringSlot(CalcGasStrings& slots, std::string_view label) {
    // A label longer than a slot is kept cut, and found again by its cut form.
    const std::string whole = Utf8ToSjis(label);
    const std::string_view sjis = SjisCutBytes(whole, 10);
    for (std::size_t k = 0; k < slots.Labels.Slots.size(); ++k) {
        if (slots.Labels.Slots[k].Sjis() != sjis) continue;
        slots.Used[k] = 1;
        return static_cast<int32_t>(k + 1);
    }
    for (std::size_t k = slots.Labels.Slots.size(); k-- > 0;) {
        if (slots.Used[k] != 0) continue;
        slots.Labels.Slots[k].Set(label);
        slots.Used[k] = 1;
        return static_cast<int32_t>(k + 1);
    }
    return 0;
}

float ArcLength(float x1, float y1, float cx, float cy, float x2, float y2, float r) {
    const float t = ArcAngleRatio(x1, y1, cx, cy, x2, y2, r);
    if (t == 0) return 0;
    const float turn = static_cast<float>(2 * std::numbers::pi * r);
    return t * turn;
}

float ArcRise(float x1, float y1, float cx, float cy, float x2, float y2, float r) {
    const double t = ArcAngleRatio(x1, y1, cx, cy, x2, y2, r);
    // The sagitta of the arc: beyond a half turn the arc bulges past its centre.
    return static_cast<float>(r - r * std::cos(std::numbers::pi * t));
}

float YoboriMargin(float depth, int32_t pattern, std::string_view yoboriFix) {
    const double x = depth;
    const double f15 = x * 0.3 / 2, f25 = x * 0.5 / 2, f30 = x * 0.6 / 2;
    double m = 0;
    switch (pattern) {
        case 1:
            m = x <= 2 ? f15 + 0.4 : x <= 5 ? f15 + 0.6 : f30 + 0.6;
            break;
        case 2:
            m = x <= 2 ? f15 + 0.4 : x <= 5 ? f15 + 0.5 : f30 + 0.6;
            break;
        case 3:
            m = x < 1.5 ? 0.5 : x < 5 ? f15 + 0.5 : f30 + 0.5;
            break;
        case kYoboriFixed:
            m = ParseReal(yoboriFix).value_or(0);
            break;
        case 5:
            m = x < 1.5 ? 0.5 : f25 + 0.5;
            break;
        case 6:
            m = x <= 1.5 ? 0.4 : x <= 2 ? 0.9 : x <= 3 ? 1.2 : 1.5;
            break;
        default:
            break;
    }
    return static_cast<float>(m);
}

bool CheckYoboriFix(int32_t pattern, std::string_view yoboriFix) {
    if (pattern != kYoboriFixed || ParseReal(yoboriFix)) return true;
    Messages().Error(std::string(kYoboriFixMessage) + std::string(yoboriFix));
    return false;
}

}  // namespace tesk
