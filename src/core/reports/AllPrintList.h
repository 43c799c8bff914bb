#pragma once
// The list of projects whose totals the integrated print sums: 20 slots, each a project name
// and its folder (the project folder or its work folder, with a final "/").

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

inline constexpr int kAllPrintSlots = 20;

inline constexpr const char* kAllPrintWorkFolderText = "このフォルダーは使用できません。\r\r";
inline constexpr const char* kAllPrintNoProjectText = "この場所には物件が存在しません。\r\r";
inline constexpr const char* kAllPrintWorkDataText =
    "この物件は作業のデータが、存在します。\r\r作業中の物件を読込みますか。";
inline constexpr const char* kAllPrintListedText = "すでにこの物件は選択済です";
inline constexpr const char* kAllPrintNoDataText = "物件データが存在しません。";

struct AllPrintSlot {
    std::string Name;
    std::string Folder;
    bool Filled() const { return !Name.empty() && !Folder.empty(); }
};

// The path without one final separator; other paths come back unchanged.
std::string Dir_Cnv(std::string_view path);

// What names one project whatever way it was listed: the canonical folder, a final work
// folder component ("Tmp" in any case) removed, in lower case.
std::string ProjectIdentity(std::string_view folder);

// Whether the folder is the work folder of a project: "Tmp" in any case inside a folder that
// holds the marker file. The chooser does not offer it.
bool IsProjectWorkFolder(std::string_view folder, std::string_view markerFileName);

// What the chooser shows of a chosen folder: its last component, the project name from its
// marker file, and the status line (kAllPrintNoDataText when the folder holds no project).
struct AllPrintFolderInfo {
    std::string FolderName;
    std::string ProjectName;
    std::string Status;
};
AllPrintFolderInfo ChosenFolderInfo(std::string_view folder, std::string_view markerFileName);

// The folder the chooser opens at: the last project folder when there is one, else the
// existing folder of the recent list with the lowest index; empty when none.
std::string AllPrintStartFolder(const std::filesystem::path& lastProjectFolder,
                                const std::vector<std::string>& history);

class AllPrintList {
  public:
    // Slots 1..20; row 0 is the heading.
    const AllPrintSlot& Slot(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    // "001".."020".
    static std::string SlotNumber(int row);
    int Row() const { return row_; }
    void SetRow(int row);

    // The first slot with neither name nor folder; slot 1 when all are filled.
    int sgr_Prt_21_NextRow() const;
    // True when a slot other than the current one holds the same project.
    bool Directory_Check(std::string_view folder) const;
    // Adds the project of the chosen folder into the current slot, with the checks and the
    // work folder question; false when nothing was added.
    bool Add(std::string_view allPrintFolder, std::string_view markerFileName);
    // Clears the slots top..bottom; the others keep their places.
    void Remove(int top, int bottom);
    bool AnyFilled() const;

  private:
    std::array<AllPrintSlot, kAllPrintSlots + 1> rows_;
    int row_ = 1;
};

}  // namespace tesk
