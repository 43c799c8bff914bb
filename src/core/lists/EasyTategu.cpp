#include "core/lists/EasyTategu.h"

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/Tategu.h"

namespace tesk {
namespace {

constexpr std::size_t kNameBytes = 6;
constexpr std::size_t kCharBytes = 1;
constexpr std::size_t kPadBytes = 3;
constexpr int32_t kDiaRows = 20;  // the window offers the first 20 bars only

// Multipliers by position: "1".."9" as the keypad lays them out, then the strips "A".."F".
constexpr std::array<std::array<int32_t, 3>, 15> kPositionTimes{{
    {1, 1, 1},  // 1
    {2, 1, 2},  // 2
    {1, 1, 1},  // 3
    {1, 2, 2},  // 4
    {2, 2, 4},  // 5
    {1, 2, 2},  // 6
    {1, 1, 1},  // 7
    {2, 1, 2},  // 8
    {1, 1, 1},  // 9
    {0, 1, 0},  // A
    {0, 2, 0},  // B
    {0, 1, 0},  // C
    {1, 0, 0},  // D
    {2, 0, 0},  // E
    {1, 0, 0},  // F
}};

int32_t CountOf(std::string_view part) { return ParseInt32(Trim(part)).value_or(0); }

}  // namespace

template <class IO>
void EasyTateguRecord::Fields(IO& io) {
    io.ShortString(TateguName, kNameBytes);
    io.ShortString(WallName, kNameBytes);
    io.ShortString(Position, kCharBytes);
    io.Field(Places);
    for (auto& b : Bars) {
        io.Field(b.Dia1);
        io.Field(b.Dia2);
        io.Field(b.Count1);
        io.Field(b.Count2);
    }
    io.ShortString(LengthMode, kCharBytes);
    io.Field(DeductConcrete);
    io.Field(DeductFormwork);
    io.Field(DeductRebar);
    io.Zeros(kPadBytes);  // written as 0 whatever was read
}

void EasyTateguRecord::Read(RecordReader& in) { ReadKeptFields(in, *this); }
void EasyTateguRecord::Write(RecordWriter& out) const { WriteKeptFields(out, *this); }

std::vector<EasyTateguRecord> EasyTategu_Read(const std::filesystem::path& workDir, int floor, bool* broken) {
    if (broken) *broken = false;
    auto path = FindFileNoCase(workDir, FloorFileName(kEasyTateguFilePrefix, floor));
    if (!path) return {};
    std::string bytes = ReadWholeFile(*path);
    try {
        RecordReader in(bytes);
        return ReadList<EasyTateguRecord>(in, kEasyTateguMaxRows);
    } catch (const RecordError&) {
        Messages().Error(kEasyTateguBrokenMessage);
        if (broken) *broken = true;
        return {};
    }
}

void EasyTategu_Write(const std::filesystem::path& workDir, int floor,
                      const std::vector<EasyTateguRecord>& rows) {
    RecordWriter out;
    WriteList(out, rows);
    WriteFileAtomic(ResolveFileNoCase(workDir, FloorFileName(kEasyTateguFilePrefix, floor)), out.Bytes());
}

std::vector<std::string> EasyTategu_NameRead(const std::filesystem::path& workDir) {
    std::vector<std::string> names;
    try {
        for (auto& t : ReadTategFile(workDir)) names.push_back(std::move(t.Name));
    } catch (const RecordError&) {
        Messages().Error(kTateguBrokenMessage);
    }
    return names;
}

std::optional<std::array<int32_t, 3>> EasyTategu_PositionTimes(std::string_view position) {
    if (position.size() != 1) return std::nullopt;
    const char c = position[0];
    if (c >= '1' && c <= '9') return kPositionTimes[c - '1'];
    if (c >= 'A' && c <= 'F') return kPositionTimes[9 + (c - 'A')];
    return std::nullopt;
}

EasyTateguDia EasyTategu_DiaParse(std::string_view text) {
    const DiaPair p = ReadDiaText(text, kDiaRows, false);
    return {DiaPairText(p), p.dia1, p.dia2};
}

std::array<int32_t, 2> EasyTategu_CountParse(std::string_view typed, int32_t dia1, int32_t dia2) {
    if (typed.empty()) return {0, 0};
    std::string text(typed);
    constexpr std::string_view kHon = "本";
    if (auto hon = text.find(kHon); hon != std::string::npos) text.replace(hon, kHon.size(), "  ");
    std::array<int32_t, 2> c{0, 0};
    const bool two = dia1 > 0 && dia2 > 0;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        c = {CountOf(std::string_view(text).substr(0, dot)), CountOf(std::string_view(text).substr(dot + 1))};
        if (dia1 == 0 && dia2 == 0) return {0, 0};
        if (!(two && c[0] > 0 && c[1] == 0)) return c;
    } else {
        c[0] = CountOf(text);
        if (!two) return c;
    }
    c[1] = c[0] / 2;
    c[0] -= c[1];
    return c;
}

std::string EasyTategu_CountText(int32_t count1, int32_t count2) {
    std::string s = "本";
    if (count1 > 0) s += std::to_string(count1);
    if (count1 > 0 && count2 > 0) s += "." + std::to_string(count2);
    return s;
}

}  // namespace tesk
