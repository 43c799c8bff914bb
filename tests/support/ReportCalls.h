#pragma once
// The report pages drawn on the recording canvas, and looks at the calls they made.

#include <algorithm>
#include <string>
#include <vector>

#include "core/reports/ReportFrame.h"
#include "support/RecordingCanvas.h"

namespace tesk::test {

// The calls of the page on a page of the size (3310 x 2380 dots unless given), with the run's
// print settings.
inline std::vector<std::string> ReportCalls(const ReportPage& p, int width = 3310, int height = 2380) {
    RecordingCanvas c(width, height);
    DrawReportPage(c, p, MemoPrint());
    return c.calls;
}

inline bool HasCall(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Whether a call holds `part`.
inline bool HasCallWith(const std::vector<std::string>& calls, const std::string& part) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.find(part) != std::string::npos; });
}

// The recorded text call at (x, y) in black.
inline std::string TextCall(int x, int y, const std::string& text, int size) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + text + "\" font " +
           std::to_string(size) + " 000000";
}

// Positions on the 3310 x 2380 page (W 3300, U 293, X0 2, Y0 190). The quantity tables' grid of
// 38 x 40 has ColW 3298/38 = 86 and RowH 2090/40 = 52: a value of column c at 293/60 + 86c + 2,
// a head of group g at 293/10 + 86(3g + 2) + 2, line L at 52L + 190/20 + 190. The rebar pages'
// 25 columns have ColW 3298/25 = 131: a text of column c at 293/60 + 131c + 2.
inline int GroupX(int c) { return 86 * c + 6; }
inline int GroupHeadX(int group) { return 86 * (2 + 3 * group) + 31; }
inline std::string GroupText(int x, int line, const std::string& text, int size) {
    return TextCall(x, 52 * line + 199, text, size);
}
inline int RebarX(int column) { return 131 * column + 6; }

}  // namespace tesk::test
