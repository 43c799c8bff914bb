#pragma once
// The reference list of the edges along which the slabs meet their supporting members, floor
// by floor as the slab engine filed them: the member, its connected length A, a width B and the
// area A x B. Lists are saved under a name as CSV files in the work folder; AvailableFN.tes
// keeps the names. Nothing here feeds the calculation.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

inline constexpr int32_t kEdgeListColumns = 8;
inline constexpr const char* kEdgeListDefaultName = "スラブ接続梁長活用";
inline constexpr const char* kEdgeListDefaultB = "0.25";
inline constexpr const char* kEdgeListBadNameMessage = "ファイル名に \\/:,;*?\"<>| は使用できません。";
inline constexpr const char* kEdgeListOverwriteQuestion = "上書きしてよろしいですか？";
inline constexpr const char* kEdgeListNoNameMessage = "ファイル名が選択されていません。";
inline constexpr const char* kEdgeListNotFoundMessage = "ファイルが見つかりません";
inline constexpr const char* kEdgeListNoNumberMessage = "数値ではない値があります。";
inline constexpr const char* kEdgeListNamesBrokenMessage = "保存したファイル名の一覧が壊れています：";
inline constexpr const char* kEdgeListNamesFile = "AvailableFN.tes";

// NO, floor, slab number, slab name, member name, A, B, A*B.
using EdgeRow = std::array<std::string, kEdgeListColumns>;
extern const EdgeRow kEdgeListHeaders;

// The edges of `floor` (0: floors 1..floorCount) whose slab has below-member item `item`
// (0: every edge; the edge files mark items 1..6 only, so 7..10 list nothing), numbered from 1,
// the slab's number and name on its first listed edge only, B = `b`, areas not yet computed.
// A damaged edge file is named and lists nothing.
std::vector<EdgeRow> ShowEdgeList(int32_t floorCount, int32_t floor, int32_t item, std::string_view b,
                                  const std::filesystem::path& workDir);

// A x B in single precision into column 7 of every row (0 where A or B is empty) and the total;
// nullopt, after the message naming the row, when a filled A or B is no number (nothing is
// changed then).
std::optional<std::string> RecalcEdgeAreas(std::vector<EdgeRow>& rows);

// The rows with both NO and A, then "総計" + `total`, as `<name>.csv` in the work folder. The
// name is refused with its message when it holds a character a file name cannot carry; an
// existing file is replaced only when the user agrees. False when nothing was written.
bool SaveEdgeList(const std::vector<EdgeRow>& rows, std::string_view total, std::string_view name,
                  const std::filesystem::path& workDir);

struct LoadedEdgeList {
    std::vector<EdgeRow> Rows;
    std::string Total;
};
// A list saved before, as it stands (nothing recomputed); nullopt after the message when no
// name is given or there is no such file.
std::optional<LoadedEdgeList> LoadEdgeList(std::string_view name, const std::filesystem::path& workDir);

// The names of the saved lists (AvailableFN.tes); none without the file. A count beyond what
// the file holds is reported and the names that are there are kept.
std::vector<std::string> ReadEdgeListNames(const std::filesystem::path& workDir);
// AvailableFN.tes replaced by the names, each cut to 100 bytes; false after the message.
bool WriteEdgeListNames(const std::vector<std::string>& names, const std::filesystem::path& workDir);

}  // namespace tesk
