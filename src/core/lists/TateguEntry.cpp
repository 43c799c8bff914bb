#include "core/lists/TateguEntry.h"

#include <algorithm>
#include <cstdio>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/project/HeadData.h"

namespace tesk {
namespace {

bool IsBlank(std::string_view s) { return Trim(s, kBlankOrControl).empty(); }

// A row that Tategu_Write keeps and writes.
bool IsSavable(const TateguRow& r) {
    if (IsBlank(r.Type.Name) || r.Type.Shape.empty()) return false;
    return std::any_of(r.Type.Sizes.begin(), r.Type.Sizes.end(),
                       [](const std::string& s) { return !IsBlank(s); });
}

std::size_t NextRow(const TateguRows& rows, std::size_t row) { return std::min(row + 1, rows.size() - 1); }

TateguCell EnterShape(TateguRow& r, TateguCell at) {
    const TateguCellCheck check = CheckTateguShape(r.Type.Shape);
    r.Type.Shape = check.Text;
    if (check.Message) {
        Messages().Error(check.Message);
        return at;
    }
    return {at.Row, at.Col + 1};
}

TateguCell EnterName(TateguRows& rows, TateguCell at, bool wallTypeMode) {
    TateguRow& r = rows[at.Row];
    if (r.Type.Shape.empty()) r.Type.Shape = "01";
    const TateguNameCheck check = CheckTateguName(rows, at.Row);
    if (check == TateguNameCheck::Ok) return {at.Row, kTateguSizeCol};
    Messages().Error(TateguNameMessage(check));
    if (check == TateguNameCheck::Reserved) r.Type.Name.clear();
    if (check == TateguNameCheck::Duplicate && wallTypeMode) return {at.Row, kTateguSizeCol};
    return at;
}

TateguCell EnterSize(TateguRows& rows, TateguCell at) {
    TateguRow& r = rows[at.Row];
    std::string& text = TateguCellText(r, at.Col);
    const TateguCellCheck check = CheckTateguSize(text);
    text = check.Text;
    if (check.Message) {
        Messages().Error(check.Message);
        return at;
    }
    if (at.Col != TateguLastSizeCol(r.Type.Shape)) return {at.Row, at.Col + 1};
    r.Hokyo.Flag = at.Row == 0 ? "0" : rows[at.Row - 1].Hokyo.Flag;
    const std::size_t next = NextRow(rows, at.Row);
    if (next != at.Row && IsBlank(rows[next].Type.Name)) rows[next].Type.Name = Ank_Cut(r.Type.Name);
    return {next, kTateguNameCol};
}

}  // namespace

std::string& TateguCellText(TateguRow& row, int col) {
    switch (col) {
        case kTateguShapeCol:
            return row.Type.Shape;
        case kTateguNameCol:
            return row.Type.Name;
        case kTateguWallBeamCol:
            return row.WallBeam.Name;
        case kTateguFlagCol:
            return row.Hokyo.Flag;
        default:
            return row.Type.Sizes.at(static_cast<std::size_t>(col - kTateguSizeCol));
    }
}

bool Tategu_TakeCell(TateguRow& row, int col, std::string text) {
    if (!IsSjisEncodable(text)) {
        Messages().Error(kUnencodableTextMessage);
        return false;
    }
    TateguCellText(row, col) = std::move(text);
    return true;
}

int TateguLastSizeCol(std::string_view shape) {
    const auto n = ParseInt32(shape);
    if (!n) return 0;
    if (*n == 1 || *n == 16) return 5;
    if (*n >= 2 && *n <= 5) return 7;
    if (*n >= 6 && *n <= 13) return 8;
    if (*n == 14) return 6;
    if (*n == 15) return 4;
    return 0;
}

TateguCellCheck CheckTateguShape(std::string_view typed) {
    const std::string_view text = IsBlank(typed) ? std::string_view("1") : typed;
    const auto shape = ParseInt32(text);
    if (!shape) return {std::string(text), kReenterMessage};
    if (*shape < 1 || *shape > 16) return {std::string(text), kTateguShapeMessage};
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(*shape));
    return {digits, nullptr};
}

TateguCellCheck CheckTateguSize(std::string_view typed) {
    const std::string_view text = IsBlank(typed) ? std::string_view("0") : typed;
    const auto value = ParseReal(text);
    if (!value) return {std::string(text), kReenterMessage};
    if (*value < 0 || *value > 99.999) return {"", kTateguSizeMessage};
    return {FloatToStr3(static_cast<float>(*value)), nullptr};
}

std::string TateguFlagText(std::string_view typed) { return Trim(typed, kBlankOrControl) == "1" ? "1" : "0"; }

TateguCell Tategu_Enter(TateguRows& rows, TateguCell at, bool wallTypeMode) {
    TateguRow& r = rows.at(at.Row);
    switch (at.Col) {
        case kTateguShapeCol:
            return EnterShape(r, at);
        case kTateguNameCol:
            return EnterName(rows, at, wallTypeMode);
        case kTateguWallBeamCol:
            if (TateguTypeElsewhere(rows, at.Row)) {
                Messages().Error(kTateguDuplicateMessage);
                return at;
            }
            return {at.Row, at.Col + 1};
        case kTateguFlagCol: {
            r.Hokyo.Flag = TateguFlagText(r.Hokyo.Flag);
            const std::size_t next = NextRow(rows, at.Row);
            return {next, IsBlank(rows[next].Type.Name) ? kTateguNameCol : kTateguFlagCol};
        }
        default:
            return EnterSize(rows, at);
    }
}

void Tategu_InsertRow(TateguRows& rows, std::size_t row) {
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), TateguRow{});
    rows.pop_back();
}

void Tategu_DeleteRow(TateguRows& rows, std::size_t row) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    rows.emplace_back();
}

std::vector<std::string> TateguDuplicateNames(const TateguRows& rows) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!IsSavable(rows[i]) || std::find(names.begin(), names.end(), rows[i].Type.Name) != names.end())
            continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (IsSavable(rows[j]) && rows[j].Type.Name == rows[i].Type.Name &&
                rows[j].WallBeam.Name == rows[i].WallBeam.Name) {
                names.push_back(rows[i].Type.Name);
                break;
            }
    }
    return names;
}

bool Tategu_CanClose(const TateguRows& rows) {
    const std::vector<std::string> names = TateguDuplicateNames(rows);
    if (names.empty()) return true;
    std::string text = kTateguCloseDuplicateMessage;
    for (const auto& n : names) text += "\r\n" + n;
    Messages().Error(text);
    return false;
}

}  // namespace tesk
