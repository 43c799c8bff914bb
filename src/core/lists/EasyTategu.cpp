#include "core/lists/EasyTategu.h"

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/Tategu.h"

namespace tesk {
namespace {

constexpr std::size_t kNameBytes = 6;
constexpr std::size_t kCharBytes = 1;
constexpr std::size_t kPositionOffset = 14;
constexpr std::size_t kLengthModeOffset = 68;
constexpr std::size_t kPadBytes = 3;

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

std::string_view KeptBytes(const std::string& kept, std::size_t offset, std::size_t n) {
    if (kept.size() != EasyTateguRecord::Size) return {};
    return std::string_view(kept).substr(offset, n);
}

}  // namespace

void EasyTateguRecord::Read(RecordReader& in) {
    Kept = std::string(in.ReadBytes(Size));
    RecordReader r(Kept);
    TateguName = r.ReadShortString(kNameBytes);
    WallName = r.ReadShortString(kNameBytes);
    Position = r.ReadShortString(kCharBytes);
    Places = r.ReadInt32();
    for (auto& b : Bars) {
        b.Dia1 = r.ReadInt32();
        b.Dia2 = r.ReadInt32();
        b.Count1 = r.ReadInt32();
        b.Count2 = r.ReadInt32();
    }
    LengthMode = r.ReadShortString(kCharBytes);
    DeductConcrete = r.ReadByte();
    DeductFormwork = r.ReadByte();
    DeductRebar = r.ReadByte();
}

void EasyTateguRecord::Write(RecordWriter& out) const {
    WriteKeptShortString(out, TateguName, KeptBytes(Kept, 0, kNameBytes + 1), kNameBytes);
    WriteKeptShortString(out, WallName, KeptBytes(Kept, kNameBytes + 1, kNameBytes + 1), kNameBytes);
    WriteKeptShortString(out, Position, KeptBytes(Kept, kPositionOffset, kCharBytes + 1), kCharBytes);
    out.WriteInt32(Places);
    for (const auto& b : Bars) {
        out.WriteInt32(b.Dia1);
        out.WriteInt32(b.Dia2);
        out.WriteInt32(b.Count1);
        out.WriteInt32(b.Count2);
    }
    WriteKeptShortString(out, LengthMode, KeptBytes(Kept, kLengthModeOffset, kCharBytes + 1), kCharBytes);
    out.WriteByte(DeductConcrete);
    out.WriteByte(DeductFormwork);
    out.WriteByte(DeductRebar);
    out.WriteZeros(kPadBytes);
}

std::vector<EasyTateguRecord> EasyTategu_Read(const std::filesystem::path& workDir, int floor) {
    auto path = FindFileNoCase(workDir, FloorFileName(kEasyTateguFilePrefix, floor));
    if (!path) return {};
    std::string bytes = ReadWholeFile(*path);
    try {
        RecordReader in(bytes);
        return ReadList<EasyTateguRecord>(in, kEasyTateguMaxRows);
    } catch (const RecordError&) {
        Messages().Error(kEasyTateguBrokenMessage);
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

}  // namespace tesk
