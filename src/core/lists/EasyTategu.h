#pragma once
// Batch openings of one floor: EasyTategu<floor>.tes, a count and one record per entered row,
// in the order of the window's rows. The wall calculation reads the same files.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"

namespace tesk {

inline constexpr const char* kEasyTateguFilePrefix = "EasyTategu";
inline constexpr const char* kEasyTateguBrokenMessage = "建具一括入力データが壊れています。";

// The window's grid grows row by row without a limit of its own; a count beyond this is taken
// as damage rather than as rows.
inline constexpr std::size_t kEasyTateguMaxRows = 10000;

// One reinforcing row: diameter indexes into the bar table (0 none) and total counts.
struct EasyTateguBars {
    int32_t Dia1 = 0;
    int32_t Dia2 = 0;
    int32_t Count1 = 0;
    int32_t Count2 = 0;
};

enum EasyTateguBarKind { kEasyVertical = 0, kEasyHorizontal = 1, kEasyDiagonal = 2 };

struct EasyTateguRecord {
    static constexpr std::size_t Size = 76;

    std::string TateguName;  // string[6], normally a name of Tateg.tes
    std::string WallName;    // string[6], normally a wall entry
    std::string Position;    // string[1], "1".."9" or "A".."F"
    int32_t Places = 0;
    std::array<EasyTateguBars, 3> Bars{};  // by EasyTateguBarKind
    std::string LengthMode;                // string[1], "1".."3"
    uint8_t DeductConcrete = 0;
    uint8_t DeductFormwork = 0;
    uint8_t DeductRebar = 0;
    std::string Kept;  // the record's bytes as read, for the bytes behind its texts; empty for a new one

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The floor's rows; empty when its file is missing. A broken file is refused with
// kEasyTateguBrokenMessage and gives an empty list (and `broken` true, where given); one that
// cannot be read throws FileError.
std::vector<EasyTateguRecord> EasyTategu_Read(const std::filesystem::path& workDir, int floor,
                                              bool* broken = nullptr);
// Replaces the floor's file with the rows; throws FileError (the old file is kept then).
void EasyTategu_Write(const std::filesystem::path& workDir, int floor,
                      const std::vector<EasyTateguRecord>& rows);

// The names of the opening types, in file order; empty when Tateg.tes is missing, and empty
// after kTateguBrokenMessage when it is broken.
std::vector<std::string> EasyTategu_NameRead(const std::filesystem::path& workDir);

// The multipliers of the vertical, horizontal and diagonal counts for a position "1".."9" or
// "A".."F"; nullopt for any other text, whose multipliers stay as they were.
std::optional<std::array<int32_t, 3>> EasyTategu_PositionTimes(std::string_view position);

// A diameter cell of the grid, read over rows 1..20 of the bar table; a "." is not split on,
// so "D13.D10" is the two names it holds and "D13.10" a name and the short form of the second.
struct EasyTateguDia {
    std::string Text;  // as BarDiaName shows the pair
    int32_t Dia1 = 0;
    int32_t Dia2 = 0;
};
EasyTateguDia EasyTategu_DiaParse(std::string_view text);
// The two counts of a count cell ("本5", "本3.2") under the row's diameters: with two
// diameters a single count is split, the larger half first (本5 gives 3 and 2); a part that
// is no integer counts as 0, without a message.
std::array<int32_t, 2> EasyTategu_CountParse(std::string_view text, int32_t dia1, int32_t dia2);
// "本", then count 1 when above 0, then "." and count 2 when both are above 0.
std::string EasyTategu_CountText(int32_t count1, int32_t count2);

}  // namespace tesk
