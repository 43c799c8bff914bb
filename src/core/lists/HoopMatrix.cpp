#include "core/lists/HoopMatrix.h"

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/lists/LstEntry.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

std::string OrZero(std::string_view s) { return s.empty() ? "0" : std::string(s); }

// At most n characters of UTF-8 text.
std::string_view HeadChars(std::string_view s, std::size_t n) {
    std::size_t i = 0, chars = 0;
    while (i < s.size() && chars < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return s.substr(0, i);
}

HoopRow* HoopRowOf(ListMenu& m, int32_t row) {
    if (m.LstKind == kLstColumn && row >= 1 && row <= 6)
        return &m.Work.ColumnHoop.Rows[static_cast<std::size_t>(row - 1)];
    if (m.LstKind == kLstBaseColumn && (row == 5 || row == 6))
        return &m.Work.BaseHoop.Rows[static_cast<std::size_t>(row - 5)];
    return nullptr;
}

}  // namespace

std::optional<std::string> ParseHoopCell(ListMenu& m, int32_t column, int32_t row, std::string_view text) {
    HoopRow* r = HoopRowOf(m, row);
    if (!r) return std::nullopt;
    switch (column) {
        case 1: {
            const int32_t dia = DiaRowOf(Defaults().MxRangeData.DiaNames, text, DiaMatch::LastOrBlank);
            r->Dia = dia;
            r->InUse = dia != 0 ? 1 : 0;
            std::string shown;
            BarDiaName(dia, 0, shown);
            return shown;
        }
        case 2: {
            std::string number(text);
            bool pitch = false;
            if (auto at = text.find("@"); at != std::string_view::npos) {
                number = Trim(text.substr(at + 1));
                pitch = true;
            } else if (auto hon = text.find("本"); hon != std::string_view::npos) {
                number = Trim(HeadChars(text.substr(hon + std::string_view("本").size()), 10));
            }
            number = OrZero(Trim(number));
            auto v = ParseInt32(number);
            if (!v) return std::nullopt;
            r->Count = *v;
            r->PitchFlag = pitch ? 1 : 0;
            return std::string(pitch ? "@" : "本") + number;
        }
        case 3:
        case 4:
        case 6:
        case 8: {
            std::string t = OrZero(Trim(text));
            auto v = ParseInt32(t);
            if (!v) return std::nullopt;
            (column == 3   ? r->LegsAcross
             : column == 4 ? r->LegsAlong
             : column == 6 ? r->CorrAcrossPlaces
                           : r->CorrAlongPlaces) = *v;
            return t;
        }
        case 5:
        case 7: {
            std::string t(text);
            if (auto p = t.find('m'); p != std::string::npos) t.erase(p, 1);
            t = OrZero(Trim(t));
            auto v = ParseReal(t);
            if (!v) return std::nullopt;
            (column == 5 ? r->CorrAcross : r->CorrAlong) = static_cast<float>(*v);
            return t;
        }
        default:
            return std::nullopt;
    }
}

HoopCell MoveHoopFocus(int32_t a, int32_t b, int32_t code, bool baseColumnPage) {
    switch (code) {
        case 1:
            if (a >= 8) {
                a = 1;
                b = std::min(b + 1, 6);
            } else {
                ++a;
            }
            break;
        case 2:
            b = std::max(b - 1, 1);
            break;
        case 3:
            b = b >= 6 ? 1 : b + 1;
            break;
        case 4:
            a = a <= 1 ? 8 : a - 1;
            break;
        case 5:
            a = a >= 8 ? 1 : a + 1;
            break;
        default:
            break;
    }
    if (baseColumnPage && b < 5) b = 5;
    return {a, b};
}

std::string FormatHoopCount(int32_t count, bool pitch) {
    std::string s = pitch ? "@" : "本";
    if (count != 0) s += std::to_string(count);
    return s;
}

}  // namespace tesk
