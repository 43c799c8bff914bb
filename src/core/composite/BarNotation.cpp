#include "core/composite/BarNotation.h"

#include <algorithm>
#include <charconv>

#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr uint8_t kCount = 0;
constexpr uint8_t kPitch = 1;
constexpr std::string_view kCountMark = "本";
constexpr std::string_view kPitchMark = "@";
constexpr int kDiaNames = 100;

bool PitchAllowed(BarSlot slot) {
    return slot == 2 || slot == 4 || slot == 5 || (slot >= 10 && slot <= 17) || slot >= 26;
}

// The notation a row takes while it has no size.
uint8_t DefaultFlag(BarSlot slot) {
    return slot == 2 || slot == 4 || (slot >= 10 && slot <= 17) || slot >= 26 ? kPitch : kCount;
}

const std::string& DiaName(int i) { return Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(i)]; }

int FirstIndexNamed(std::string_view name) {
    for (int i = 1; i <= kDiaNames; ++i)
        if (!DiaName(i).empty() && DiaName(i) == name) return i;
    return 0;
}

// The length of the first UTF-8 character of `s`.
std::size_t FirstCharLength(std::string_view s) {
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// A second size written without its leading letter ("D13.16"): the last name whose "." form
// occurs in the text, one of the first size's letter preferred.
int ShortSecondSize(std::string_view text, int first) {
    const std::string_view firstName = DiaName(first);
    const std::string_view letter = firstName.substr(0, FirstCharLength(firstName));
    int last = 0, lastSameLetter = 0;
    for (int i = 1; i <= kDiaNames; ++i) {
        const std::string_view name = DiaName(i);
        if (name.empty()) continue;
        const std::size_t lead = FirstCharLength(name);
        const std::string dotted = "." + std::string(name.substr(lead));
        if (text.find(dotted) == std::string_view::npos) continue;
        last = i;
        if (name.substr(0, lead) == letter) lastSameLetter = i;
    }
    return lastSameLetter ? lastSameLetter : last;
}

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// A whole number with blanks around it; anything else counts as 0.
int32_t WholeNumber(std::string_view s) {
    const std::string t = Trimmed(s);
    int32_t v = 0;
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

std::string Replaced(std::string_view s, std::string_view mark) {
    std::string r(s);
    for (auto at = r.find(mark); at != std::string::npos; at = r.find(mark, at))
        r.replace(at, mark.size(), " ");
    return r;
}

}  // namespace

IronRow* BarRows::Row(BarSlot slot) const {
    if (slot >= 1 && slot <= 5) return &WorkMashicon.Bars[static_cast<std::size_t>(slot - 1)];
    if (slot >= 10 && slot <= 17) return &SlitPatterns[static_cast<std::size_t>(slot - 10)].Dowels;
    if (slot >= 18 && slot <= 25) return &SlitPatterns[static_cast<std::size_t>(slot - 18)].ReinforcementA;
    if (slot >= 26 && slot <= 33) return &SlitPatterns[static_cast<std::size_t>(slot - 26)].ReinforcementB;
    return nullptr;
}

std::string ParseBarName(const BarRows& rows, std::string_view text, BarSlot slot) {
    int dia1 = 0, dia2 = 0;
    for (int i = 1; i <= kDiaNames; ++i)
        if (!DiaName(i).empty() && DiaName(i) == text) dia1 = i;
    if (dia1 == 0) {
        if (const auto dot = text.find('.'); dot != std::string_view::npos) {
            dia1 = FirstIndexNamed(text.substr(0, dot));
            if (dia1) {
                dia2 = FirstIndexNamed(text.substr(dot + 1, 100));
                if (dia2 == 0) dia2 = ShortSecondSize(text, dia1);
            }
        }
    }
    std::string shown;
    BarDiaName(dia1, dia2, shown);
    StoreBarDiameters(rows, dia1, dia2, slot);
    return shown;
}

std::string ParseCountPitch(const BarRows& rows, std::string_view text, BarSlot slot) {
    const IronRow* row = rows.Row(slot);
    const uint8_t flag = row ? row->PitchMode : kCount;
    const int32_t sizes = row ? row->NumberKind : 0;
    int32_t count1 = 0, count2 = 0;
    if (flag == kCount) {
        const std::string t = Replaced(text, kCountMark);
        if (const auto dot = t.find('.'); dot != std::string::npos) {
            count1 = WholeNumber(std::string_view(t).substr(0, dot));
            count2 = WholeNumber(std::string_view(t).substr(dot + 1));
        } else if (sizes == 1) {
            count1 = WholeNumber(t);
        } else if (sizes == 2) {
            const int32_t total = WholeNumber(t);
            count2 = total / 2;
            count1 = total - count2;
        }
    } else {
        count1 = WholeNumber(Replaced(text, kPitchMark));
    }
    StoreBarCounts(rows, count1, count2, slot);
    return FormatCountPitch(rows, count1, count2, sizes, flag, slot);
}

std::string FormatCountPitch(const BarRows& rows, int32_t count1, int32_t count2, int32_t sizes,
                             uint8_t pitchFlag, BarSlot slot) {
    if (sizes == 0) {
        const uint8_t flag = DefaultFlag(slot);
        SetCountPitchFlag(rows, slot, flag);
        return std::string(flag == kPitch ? kPitchMark : kCountMark);
    }
    if (pitchFlag == kPitch) return std::string(kPitchMark) + std::to_string(count1);
    std::string shown = std::string(kCountMark) + std::to_string(count1);
    if (sizes == 2) shown += "." + std::to_string(count2);
    return shown;
}

std::string ToggleCountPitch(const BarRows& rows, BarSlot slot) {
    IronRow* row = rows.Row(slot);
    if (!row) return std::string(kPitchMark);
    row->PitchMode = PitchAllowed(slot) && row->PitchMode == kCount ? kPitch : kCount;
    return std::string(row->PitchMode == kPitch ? kPitchMark : kCountMark);
}

void StoreBarDiameters(const BarRows& rows, int32_t dia1, int32_t dia2, BarSlot slot) {
    IronRow* row = rows.Row(slot);
    if (!row) return;
    row->Dia1 = dia1;
    row->Dia2 = dia2;
    row->NumberKind = dia1 == 0 && dia2 == 0 ? 0 : dia1 > 0 && dia2 > 0 ? 2 : 1;
}

void StoreBarCounts(const BarRows& rows, int32_t count1, int32_t count2, BarSlot slot) {
    if (IronRow* row = rows.Row(slot)) {
        row->Number1 = count1;
        row->Number2 = count2;
    }
}

void SetCountPitchFlag(const BarRows& rows, BarSlot slot, uint8_t flag) {
    if (IronRow* row = rows.Row(slot)) row->PitchMode = flag;
}

}  // namespace tesk
