#pragma once
// The shiyo files: this project's copy in the work folder and the shared copy in the
// program folder, the reading of two older generations of the rule file, and the question
// sequences of opening and closing the shiyo window.
//
// Reads skip a missing file and take what a short file holds. A file whose indexes point
// outside their tables is refused as a whole with a message, and its tables stay as they were.
// The window's loads and saves set AppState().SpecFolder first.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Files.h"
#include "core/shiyo/ShiyoData.h"

namespace tesk {

inline constexpr const char* kShiyoTypeFile = "ShiyoTypeNew.tes";
inline constexpr const char* kShiyoNameFile = "ShiyoNameReg3X.tes";
inline constexpr const char* kShiyoNameFileOld = "ShiyoNameReg.tes";
inline constexpr const char* kShiyoKikakuFile = "ShiyoKikaku3XX.tes";
inline constexpr const char* kShiyoKikakuFile3X = "ShiyoKikaku3X.tes";
inline constexpr const char* kShiyoKikakuFileTei = "ShiyoKikakuNew2Tei.tes";
inline constexpr const char* kShiyoGradeListFile = "ShiyoListBox.tes";
inline constexpr const char* kShiyoJointFile = "ShiyoFgHokyo3X.tes";
inline constexpr const char* kShiyoJointFileOld = "ShiyoFgHokyo.tes";
inline constexpr const char* kShiyoBigColumnFile = "ShiyoBigCFormula3X.tes";
inline constexpr const char* kShiyoBigColumnFileOld = "ShiyoBigCFormula.tes";
inline constexpr const char* kShiyoEGFile = "ShiyoEGSet.tes";

inline constexpr std::size_t kShiyoKikakuSize = 1957040;
inline constexpr std::size_t kShiyoKikaku3XSize = 1921840;
inline constexpr std::size_t kShiyoKikakuTeiSize = 1127640;

inline constexpr const char* kShiyoBrokenMessage = "仕様データが壊れています。";
inline constexpr const char* kShiyoOverwriteRefused =
    "読み込めなかった仕様データのファイルがあります。\r\nこのデータで上書きしますか？";

enum class ShiyoSource : int32_t { Shared = 2, Project = 3 };

// The rule file of each generation. The readers take the rule records, the page names and
// the symbol blocks that the bytes hold; the older generations are converted to the current
// records. Throw RecordError on a weld row outside the bar table.
void ReadShiyoKikaku(std::string_view bytes, ShiyoData& data);
void ReadShiyoKikaku3X(std::string_view bytes, ShiyoData& data);
void ReadShiyoKikakuTei(std::string_view bytes, ShiyoData& data);
std::string WriteShiyoKikaku(const ShiyoData& data);

// The symbol names of the five shiyo sets, ten each in order: the names that the formulas
// of the member lists' additional parts know.
std::array<std::string, kShiyoSpecCount * kSymbolCount> SpecSymbolNamesOf(const ShiyoData& data);

// Writing: every file of a set is written whole, and all of them change together or not at
// all. Throws FileError.
void SaveShiyoTypeFiles(const ShiyoData& data, const std::filesystem::path& folder);
void SaveShiyoKikakuFiles(const ShiyoData& data, const FootingJointTable& joints,
                          const std::filesystem::path& folder);
// Both sets in one.
void SaveShiyoFiles(const ShiyoData& data, const FootingJointTable& joints,
                    const std::filesystem::path& folder);

// Reading; false when a file was refused.
bool ReadShiyoTypeFiles(ShiyoData& data, const std::filesystem::path& folder);
// Empties every rule record, the symbol tables and the marker names first (not the page names).
bool ReadShiyoKikakuFiles(ShiyoData& data, FootingJointTable& joints, const std::filesystem::path& folder);

// The grade list box at opening: "規格なし", the saved list, then the grades of the input
// defaults that are not yet listed.
std::vector<std::string> BuildGradeList(const std::vector<std::string>& saved,
                                        const std::array<std::string, 101>& barGradeNames);

struct ShiyoFolders {
    std::filesystem::path work, prog;
    std::string projectName;
};

// The copies whose files were refused when they were loaded: a save over them asks first.
struct ShiyoRefused {
    bool work = false, prog = false;
};

// The loading part of opening the window: makes sure both folders hold the current rule
// file, asks which copy to load when the project has its own, and loads it into `data` (a
// fresh shiyo). Returns the source loaded; `refused` learns whether its files were refused.
ShiyoSource OpenShiyo(ShiyoData& data, FootingJointTable& joints, const ShiyoFolders& folders,
                      const std::array<std::string, 101>& barGradeNames, ShiyoRefused* refused = nullptr);

// Closing the window: asks whether to save into the project's folder, then whether to save
// as the shared copy. A save that fails is reported and the other one still offered.
void CloseShiyo(const ShiyoData& data, const FootingJointTable& joints, const ShiyoFolders& folders,
                const ShiyoRefused& refused = {});

// The load and save buttons. A load asks first and reports a missing copy; it returns the new
// source, or nullopt when nothing was loaded.
std::optional<ShiyoSource> LoadShiyoCopy(ShiyoData& data, FootingJointTable& joints,
                                         const ShiyoFolders& folders, ShiyoSource which,
                                         ShiyoRefused* refused = nullptr);
void SaveShiyoCopy(const ShiyoData& data, const FootingJointTable& joints, const ShiyoFolders& folders,
                   ShiyoSource which, const ShiyoRefused& refused = {});

}  // namespace tesk
