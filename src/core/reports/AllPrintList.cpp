#include "core/reports/AllPrintList.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The first line of the folder's marker file (an empty line gives an empty name); nullopt
// when there is none.
std::optional<std::string> MarkerName(const fs::path& folder, std::string_view markerFileName) {
    auto marker = FindFileNoCase(folder, markerFileName);
    if (!marker) return std::nullopt;
    std::string bytes = TryReadWholeFile(*marker).value_or(std::string());
    return SjisToUtf8(bytes.substr(0, bytes.find_first_of("\r\n")));
}

std::string LastComponent(std::string_view path) {
    auto pos = path.find_last_of("/\\");
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

// Whether the last component of the path is the work folder's name, in any case.
bool EndsInWorkFolder(std::string_view path) { return Lower(LastComponent(path)) == Lower(kWorkFolderName); }

}  // namespace

std::string Dir_Cnv(std::string_view path) {
    if (!path.empty() && IsSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}

std::string ProjectIdentity(std::string_view folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(Dir_Cnv(folder)), ec);
    if (ec) p = fs::path(Dir_Cnv(folder)).lexically_normal();
    std::string text = Dir_Cnv(p.string());
    if (EndsInWorkFolder(text))
        text = Dir_Cnv(text.substr(0, text.size() - std::string_view(kWorkFolderName).size()));
    return Lower(text);
}

bool IsProjectWorkFolder(std::string_view folder, std::string_view markerFileName) {
    const std::string d = Dir_Cnv(folder);
    return EndsInWorkFolder(d) && FindFileNoCase(fs::path(d).parent_path(), markerFileName).has_value();
}

AllPrintFolderInfo ChosenFolderInfo(std::string_view folder, std::string_view markerFileName) {
    AllPrintFolderInfo info;
    if (folder.find_first_of("/\\") != std::string_view::npos) info.FolderName = LastComponent(folder);
    if (auto name = MarkerName(fs::path(folder), markerFileName))
        info.ProjectName = std::move(*name);
    else
        info.Status = kAllPrintNoDataText;
    return info;
}

std::string AllPrintStartFolder(const fs::path& lastProjectFolder, const std::vector<std::string>& history) {
    if (!lastProjectFolder.empty()) return lastProjectFolder.string();
    for (const std::string& folder : history) {
        std::error_code ec;
        if (!folder.empty() && fs::is_directory(fs::path(folder), ec)) return folder;
    }
    return {};
}

std::string AllPrintList::SlotNumber(int row) { return ZeroPad(3, row); }

void AllPrintList::SetRow(int row) { row_ = std::clamp(row, 1, kAllPrintSlots); }

int AllPrintList::sgr_Prt_21_NextRow() const {
    for (int r = 1; r <= kAllPrintSlots; ++r)
        if (Slot(r).Name.empty() && Slot(r).Folder.empty()) return r;
    return 1;
}

bool AllPrintList::Directory_Check(std::string_view folder) const {
    const std::string id = ProjectIdentity(folder);
    for (int r = 1; r <= kAllPrintSlots; ++r)
        if (r != row_ && !Slot(r).Folder.empty() && ProjectIdentity(Slot(r).Folder) == id) return true;
    return false;
}

bool AllPrintList::Add(std::string_view allPrintFolder, std::string_view markerFileName) {
    const std::string d = Dir_Cnv(allPrintFolder);
    if (EndsInWorkFolder(d)) {
        Messages().Beep();
        Messages().Error(kAllPrintWorkFolderText);
        return false;
    }
    auto name = MarkerName(fs::path(d), markerFileName);
    if (!name) {
        Messages().Beep();
        Messages().Error(kAllPrintNoProjectText);
        return false;
    }
    std::string folder = d + "/";
    const fs::path work = fs::path(d) / kWorkFolderName;
    if (FileExistsNoCase(work, markerFileName) &&
        Messages().Ask(kAllPrintWorkDataText, MsgButtons::YesNo) == MsgResult::Yes) {
        name = MarkerName(work, markerFileName).value_or(std::string());
        folder = d + "/" + kWorkFolderName + "/";
    }
    if (Directory_Check(folder)) {
        Messages().Ask(kAllPrintListedText, MsgButtons::Ok, MsgResult::Ok);
        return false;
    }
    rows_[static_cast<std::size_t>(row_)] = {*name, folder};
    row_ = sgr_Prt_21_NextRow();
    return true;
}

void AllPrintList::Remove(int top, int bottom) {
    for (int r = std::max(top, 1); r <= std::min(bottom, kAllPrintSlots); ++r)
        rows_[static_cast<std::size_t>(r)] = {};
}

bool AllPrintList::AnyFilled() const {
    for (int r = 1; r <= kAllPrintSlots; ++r)
        if (Slot(r).Filled()) return true;
    return false;
}

}  // namespace tesk
