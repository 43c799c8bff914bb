#include "core/app/FileInOut.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/base/Archive.h"
#include "core/base/BaseSub.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/project/HeadData.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLoadFailedText =
    "ワークファイルの作成に失敗しました。\r\r物件の存在するドライブの領域が\r\r足りない可能性があります。\r"
    "\r";
constexpr const char* kSaveFailedText =
    "データの保存に失敗しました。\r\r物件の存在するドライブの領域が\r\r足りない可能性があります。\r\r";
constexpr const char* kEnterNameText = "フォルダー名称を入力して下さい";
constexpr const char* kBadNameText = "フォルダー名に使用できない文字が含まれています。";
// The recent list never holds more entries than this; a damaged count reads no further.
constexpr long kMaxHistoryEntries = 32;

// Closes the progress window however the work ends.
class ProgressWindow {
  public:
    ProgressWindow(std::string_view message, bool gauge) { Progress().Open(message, gauge); }
    ~ProgressWindow() { Progress().Close(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
};

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return s;
}

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    return s;
}

bool EqualNoCase(const std::string& a, const std::string& b) { return LowerAscii(a) == LowerAscii(b); }

fs::path StripSlash(const fs::path& p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string LastComponent(const fs::path& p) { return StripSlash(p).filename().string(); }

std::optional<fs::path> FindMarker(const fs::path& folder) {
    if (folder.empty()) return std::nullopt;
    return FindFileNoCase(folder, AppState().MarkerFileName);
}

bool IsProjectFolder(const fs::path& folder) { return FindMarker(folder).has_value(); }

// The first line of the folder's marker file; nullopt when the folder is no project folder.
std::optional<std::string> MarkerFirstLine(const fs::path& folder) {
    auto marker = FindMarker(folder);
    if (!marker) return std::nullopt;
    std::string bytes = TryReadWholeFile(*marker).value_or(std::string());
    return SjisToUtf8(bytes.substr(0, bytes.find_first_of("\r\n")));
}

std::optional<fs::file_time_type> FileTime(const fs::path& p) {
    std::error_code ec;
    auto t = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return t;
}

int64_t FileSize(const fs::path& p) {
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    return ec ? 0 : static_cast<int64_t>(n);
}

int64_t TotalSize(const std::vector<fs::path>& files) {
    int64_t total = 0;
    for (const auto& f : files) total += FileSize(f);
    return total;
}

bool IsArchiveName(const fs::path& p) { return EqualNoCase(p.filename().string(), kArchiveFileName); }

// One folder name, nothing that could leave the chosen folder or that a folder name cannot
// hold, and only characters that survive the Shift-JIS project files. Blanks at either end
// are refused: some file systems drop them, and a name of blanks only looks empty.
bool IsValidFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFileNameBytes) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return false;
        if (std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return IsSjisEncodable(name);
}

// parent/name when that names a folder directly inside `parent`.
std::optional<fs::path> FolderInside(const fs::path& parent, const std::string& name) {
    if (parent.empty() || !IsValidFolderName(name)) return std::nullopt;
    const fs::path base = StripSlash(parent);
    fs::path target = base / fs::path(name);
    if (target.parent_path() != base || target.filename() != fs::path(name)) return std::nullopt;
    return target;
}

// Clears a work folder when there is one; false only when it could not be cleared.
bool ClearWorkFolderIfAny(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::exists(fs::symlink_status(folder, ec))) return true;
    return ClearWorkFolder(folder);
}

void ShowError(std::string_view text) {
    Messages().Beep();
    Messages().Error(text);
}

// A load or store that failed where the folder refuses writes says so; else the disk is
// taken to be full.
void ShowStoreError(const fs::path& folder, const char* fullText) {
    if (!ShowIfNotWritable(folder)) ShowError(fullText);
}

bool ArchiverOk(int code) {
    if (code == kLhaOk) return true;
    Messages().Error(UnlhaErrorText(code));
    return false;
}

// The shared walk of IsWorkSaved and IsWorkArchived.
bool WorkUnchanged(const fs::path& work, const fs::path& project, bool againstArchive) {
    ProgressWindow progress("デ ー タ を チ ェ ッ ク 中 で す", true);
    std::error_code ec;
    fs::create_directories(project, ec);
    const auto files = PlainFiles(work);
    const FolderListing stored(project);
    Progress().SetMaximum(TotalSize(files));
    std::optional<fs::file_time_type> archiveTime;
    if (againstArchive)
        if (auto archive = stored.Find(kArchiveFileName)) archiveTime = FileTime(*archive);
    bool changed = false;
    int64_t done = 0;
    for (const auto& f : files) {
        const auto workTime = FileTime(f);
        if (againstArchive) {
            if (!archiveTime || !workTime || *archiveTime < *workTime) changed = true;
        } else if (f.string().find("RangeMax") == std::string::npos) {
            const auto copy = stored.Find(f.filename().string());
            const auto copyTime = copy ? FileTime(*copy) : std::nullopt;
            if (!copyTime || !workTime || *copyTime < *workTime) changed = true;
        }
        done += FileSize(f);
        Progress().SetProgress(done);
    }
    return !changed;
}

// Packs the work folder into its own archive and puts marker and archive into the project
// folder, with the removal of the project's other files, as one commit. The archive is
// checked as it lies in the project folder before the old one goes.
bool StoreArchive(const fs::path& work, const fs::path& project) {
    RecoverFolder(work);
    RecoverFolder(project);
    const FolderListing workNames(work), storedNames(project);
    const auto workFiles = workNames.PlainFiles();
    std::error_code ec;
    if (auto old = workNames.Find(kArchiveFileName)) fs::remove(*old, ec);
    const fs::path archive = work / kArchiveFileName;
    if (!ArchiverOk(LhaStoreFolder(archive, work))) return false;

    const std::string& markerName = AppState().MarkerFileName;
    const auto workMarker = workNames.Find(markerName);
    if (!workMarker) return false;
    const bool ownsProject = storedNames.Find(markerName).has_value();
    try {
        AtomicFileSet set;
        const fs::path storedArchive = set.AddCopy(archive, storedNames.Resolve(kArchiveFileName));
        std::vector<std::string> names;
        if (!ArchiverOk(LhaListArchive(storedArchive, names))) return false;
        const std::set<std::string> stored(names.begin(), names.end());
        for (const auto& f : workFiles)
            if (!IsArchiveName(f) && !stored.contains(f.filename().string())) return false;
        set.AddCopy(*workMarker, storedNames.Resolve(markerName));
        // Plain files left beside the archive are never loaded, so a failed removal is harmless.
        if (ownsProject)
            for (const auto& f : storedNames.PlainFiles())
                if (!IsArchiveName(f) && !EqualNoCase(f.filename().string(), markerName)) set.AddRemoval(f);
        set.Commit();
    } catch (const FileError&) {
        return false;
    }
    return true;
}

// Removes what a folder holds besides its plain files (subfolders, hidden files, links); false
// when any of it stays.
bool DropAllButPlainFiles(const fs::path& folder) {
    std::vector<fs::path> others;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!IsPlainFile(*it)) others.push_back(it->path());
    if (ec) return false;
    for (const fs::path& p : others) {
        std::error_code sec;
        if (fs::is_directory(fs::symlink_status(p, sec))) {
            try {
                if (!DeleteFolderTree(p)) return false;
            } catch (const FileError&) {
                return false;
            }
        } else if (!fs::remove(p, sec) && sec) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Bukken_Write(const fs::path& folder) {
    if (folder.empty()) return false;  // no work folder yet: never write beside the program
    ReadHeaderFile(folder, Building().ProjectHeader);
    try {
        WriteFileAtomic(ResolveFileNoCase(folder, AppState().MarkerFileName),
                        Utf8ToSjis(Building().ProjectHeader.Name) + "\r\n");
    } catch (const FileError&) {
        return false;
    }
    std::error_code ec;
    for (const char* lock : {"Paradox.lck", "Pdoxusrs.lck"})
        if (auto f = FindFileNoCase(folder, lock)) fs::remove(*f, ec);
    return true;
}

bool IsWorkSaved(const fs::path& work, const fs::path& project) {
    return WorkUnchanged(work, project, false);
}

bool IsWorkArchived(const fs::path& work, const fs::path& project) {
    return WorkUnchanged(work, project, true);
}

bool CopyProjectFiles(const fs::path& source, const fs::path& target, StoreMode mode) {
    ProgressWindow progress(
        mode == StoreMode::Load ? "デ ー タ を 読 込 中 で す" : "デ ー タ を 保 存 中 で す", true);
    std::error_code ec;
    const bool load = mode == StoreMode::Load;
    // Folders carry no hidden attribute here, so a new work folder is only created; one that is
    // a link is never loaded into, lest the load empty what it leads to.
    if (!load)
        fs::create_directories(target, ec);
    else if (!MakeRealFolder(target))
        return false;
    RecoverFolder(source);
    RecoverFolder(target);
    if (load && !DropAllButPlainFiles(target)) return false;
    const FolderListing stored(target);
    // A target without a marker is a folder of the user's: nothing of it is deleted but the
    // archive.
    const bool ownsTarget = load || stored.Find(AppState().MarkerFileName).has_value();
    // A load leaves the work folder the project's files under their own names; a save matches
    // them without regard to case.
    auto key = [load](const std::string& name) { return load ? name : LowerAscii(name); };

    const auto files = PlainFiles(source);
    Progress().SetMaximum(TotalSize(files));
    int64_t done = 0;
    std::set<std::string> sourceNames;
    try {
        // The copies, the removal of what the source no longer holds and of the archive from
        // both folders are one commit: the target holds the old project or the new one.
        AtomicFileSet set;
        for (const auto& f : files) {
            const std::string name = f.filename().string();
            sourceNames.insert(key(name));
            if (IsArchiveName(f)) {
                set.AddRemoval(f);
            } else {
                const fs::path to = load ? target / name : stored.Resolve(name);
                const auto fromTime = FileTime(f), toTime = FileTime(to);
                bool same = fromTime && toTime && *fromTime == *toTime;
                // A work file stays only as the stored file's copy, byte for byte: nothing that
                // the earlier open changed may be read as the project's.
                if (same && load) same = FileHolds(to, ReadWholeFile(f));
                if (!same) set.AddCopy(f, to);
            }
            done += FileSize(f);
            Progress().SetProgress(done);
        }
        for (const auto& t : stored.PlainFiles())
            if (IsArchiveName(t) || (ownsTarget && !sourceNames.contains(key(t.filename().string()))))
                set.AddRemoval(t);
        return set.Commit();
    } catch (const FileError&) {
        return false;
    }
}

void RecoverProjectFolder(const fs::path& folder) {
    RecoverFolder(folder);
    // A work folder that is a link is replaced at the load; what it leads to is not recovered.
    if (IsRealFolder(folder / kWorkFolderName)) RecoverFolder(folder / kWorkFolderName);
}

bool ArchiveProject(const fs::path& folder1, const fs::path& folder2, StoreMode mode) {
    ProgressWindow progress(
        mode == StoreMode::Load ? "デ ー タ を 読 込 中 で す" : "デ ー タ を 圧 縮 保 存 中 で す", false);
    if (mode == StoreMode::Save) {
        std::error_code ec;
        fs::create_directories(folder2, ec);
        return StoreArchive(folder1, folder2);
    }
    // Folders carry no hidden attribute here; the extracted work folder stays as it is.
    if (!MakeRealFolder(folder2)) return false;
    return ArchiverOk(LhaExtractArchive(ResolveFileNoCase(folder1, kArchiveFileName), folder2));
}

// ---- the project dialog ----

namespace {

void FillFolderPanels(const fs::path& folder, PanelText& name, PanelText& folderName) {
    if (auto line = MarkerFirstLine(folder)) {
        name = {*line, false};
        folderName = {LastComponent(folder), false};
    } else {
        name = {};
        folderName = {};
    }
}

fs::path RecentStartFolder() {
    fs::path start = AppState().ProgDir;
    long count =
        std::strtol(KeepNumeric(RegReadString("\\TeskMenu\\HistoryFile\\Count")).c_str(), nullptr, 10);
    if (count > kMaxHistoryEntries) count = kMaxHistoryEntries;
    for (long n = count; n >= 0; --n) {
        const std::string held = RegReadString("\\TeskMenu\\HistoryFile\\H" + std::to_string(n));
        std::error_code ec;
        if (!held.empty() && fs::is_directory(held, ec)) start = held;
    }
    return start;
}

}  // namespace

bool ShowIfNotWritable(const fs::path& path) {
    const auto refusing = path.empty() ? std::nullopt : FolderRefusingWrites(path);
    if (refusing) ShowError(std::string(kNotWritableMessage) + "\r\r" + refusing->string() + "\r\r");
    return refusing.has_value();
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return StripSlash(a.lexically_normal()) == StripSlash(b.lexically_normal());
}

void FileFormLogic::Decide(int result) {
    AppState().FileDialogResult = result;
    decided_ = true;
}

void FileFormLogic::FormShow(FileFormPage page) {
    auto& st = AppState();
    page_ = page;
    decided_ = false;
    st.FileDialogResult = kDialogCancelled;
    switch (page) {
        case tbs_Page10:
            OpenPageFolder = st.LastProjectFolder.empty() ? RecentStartFolder() : st.LastProjectFolder;
            FillFolderPanels(OpenPageFolder, pn_File11, pn_File12);
            break;
        case tbs_Page20:
            SavePageFolder = st.SaveFolder.empty() ? st.ProgDir : st.SaveFolder;
            FillFolderPanels(SavePageFolder, pn_File21, pn_File22);
            break;
        case tbs_Page30: {
            const bool named = !st.ProjectFolder.empty() && !SameFolder(st.ProjectFolder, st.ProgDir);
            SaveAsPageFolder = named ? StripSlash(st.ProjectFolder).parent_path() : st.ProgDir;
            pn_File31 = {st.ProjectName, false};
            ed_File31 = st.ProjectName;
            NameTest(false, false);
            break;
        }
    }
}

void FileFormLogic::ChooseOpenFolder(const fs::path& folder) {
    OpenPageFolder = folder;
    if (auto line = MarkerFirstLine(folder))
        pn_File11 = {*line, false};
    else
        pn_File11 = {"物件データが存在しません。", true};
    pn_File12 = {LastComponent(folder), false};
}

void FileFormLogic::ChooseSaveFolder(const fs::path& folder) { SavePageFolder = folder; }

void FileFormLogic::ChooseSaveAsFolder(const fs::path& folder) {
    SaveAsPageFolder = folder;
    NameTest(true, true);
}

void FileFormLogic::NameChanged(const std::string& name) {
    ed_File31 = name;
    NameTest(true, false);
}

void FileFormLogic::NameTest(bool edited, bool folderChosen) {
    const std::string& name = ed_File31;
    if (edited && name.empty()) {
        Messages().Beep();
        lbl_File31 = {kEnterNameText, true};
        return;
    }
    if (folderChosen && IsProjectFolder(SaveAsPageFolder)) {
        Messages().Beep();
        lbl_File31 = {"このフォルダーには保存できません", true};
        return;
    }
    if (!name.empty() && !IsValidFolderName(name)) {
        if (edited) Messages().Beep();
        lbl_File31 = {kBadNameText, true};
        return;
    }
    const auto target = FolderInside(SaveAsPageFolder, name);
    const auto existing = target ? MarkerFirstLine(*target) : std::nullopt;
    if (existing)
        lbl_File31 = {"すでに物件が存在しています。（ " + SjisCut(*existing, 16) + " ）", true};
    else
        lbl_File31 = {};
}

bool FileFormLogic::Open() {
    auto& st = AppState();
    const fs::path folder = StripSlash(OpenPageFolder);
    if (UpperAscii(LastComponent(folder)) == "TMP") {
        ShowError("このフォルダーは使用できません。\r\r");
        return false;
    }
    RecoverProjectFolder(folder);
    if (!IsProjectFolder(folder)) {
        ShowError("この場所には物件が存在しません。\r\r");
        return false;
    }
    const fs::path work = folder / kWorkFolderName;
    // The open project's own work folder holds a marker after every save; it is no leftover.
    const bool reopening = !st.WorkDir.empty() && SameFolder(st.WorkDir, work);
    // A work folder that is a link holds nobody's unfinished work of this project.
    if (!reopening && IsRealFolder(work) && IsProjectFolder(work) &&
        Messages().Ask(kUnfinishedRunText, MsgButtons::YesNo) == MsgResult::Yes) {
        ClearWorkFolderIfAny(st.WorkDir);
        st.ProjectFolder = st.SaveFolder = folder;
        st.WorkDir = work;
        Decide(kDialogDone);
        return true;
    }

    // The previous project is given up only now that another one is taken; a declined
    // leftover goes too, so that the load starts from an empty work folder. The open project's
    // own work folder takes its stored files over what it holds, which leaves it exactly those;
    // an archive is extracted into an empty one.
    const bool archived = FileExistsNoCase(folder, kArchiveFileName);
    const bool over = reopening && !archived;
    if (!over) ClearWorkFolderIfAny(st.WorkDir);
    const bool cleared = over || ClearWorkFolderIfAny(work);
    st.ProjectFolder = st.SaveFolder = folder;
    st.WorkDir = work;
    bool loaded = cleared;
    if (loaded)
        loaded = archived ? ArchiveProject(folder, work, StoreMode::Load)
                          : CopyProjectFiles(folder, work, StoreMode::Load);
    if (loaded) {
        st.ProjectName = MarkerFirstLine(folder).value_or(std::string());
        if (addHistory_) addHistory_(folder);
        st.LastProjectFolder = folder;
        Decide(kDialogDone);
        return true;
    }
    // Nothing half-loaded may stay to be taken for the project or saved over its source.
    if (cleared) ClearWorkFolderIfAny(work);
    st.ProjectName.clear();
    st.ProjectFolder.clear();
    st.SaveFolder.clear();
    st.WorkDir.clear();
    Decide(kDialogFailed);
    ShowStoreError(folder / kWorkFolderName, kLoadFailedText);
    return true;
}

bool FileFormLogic::Save(bool archive) {
    auto& st = AppState();
    bool saved = !st.SaveFolder.empty() && Bukken_Write(st.WorkDir);
    if (saved)
        saved = archive ? ArchiveProject(st.WorkDir, st.SaveFolder, StoreMode::Save)
                        : CopyProjectFiles(st.WorkDir, st.SaveFolder, StoreMode::Save);
    if (saved) {
        Decide(kDialogDone);
    } else {
        Decide(kDialogFailed);
        ShowStoreError(st.SaveFolder, kSaveFailedText);
    }
    return true;
}

bool FileFormLogic::SaveAs(bool archive) {
    auto& st = AppState();
    const std::string& name = ed_File31;
    if (name.empty()) {
        Messages().Beep();
        lbl_File31 = {kEnterNameText, true};
        return false;
    }
    const auto target = FolderInside(SaveAsPageFolder, name);
    if (!target) {
        ShowError(kBadNameText);
        return false;
    }
    if (UpperAscii(name) == "TMP") {
        ShowError("このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。");
        return false;
    }
    // A project inside a work folder would go when that work folder is cleared.
    if (UpperAscii(LastComponent(SaveAsPageFolder)) == "TMP") {
        ShowError("このフォルダーは使用できません。\r\r");
        return false;
    }
    if (IsProjectFolder(SaveAsPageFolder)) {
        ShowError(
            "このフォルダーは物件フォルダーです。\r\r物件フォルダーには保存できません。\r\r他のフォルダーを指"
            "定して下さい。");
        return false;
    }
    if (IsProjectFolder(*target)) {
        const char* text = archive ? "この物件はすでに存在しています。\r\r上書きしますか。上書きすると以前の"
                                     "データは削除されます。"
                                   : "この物件はすでに存在しています。\r\r上書きしますか。\r\r上書きすると以"
                                     "前のデータは削除されます。";
        if (Messages().Ask(text, MsgButtons::YesNo) != MsgResult::Yes) return false;
    } else if (!PlainFiles(*target).empty()) {
        if (Messages().Ask(
                "このフォルダーには物件以外のファイルがあります。\r\rこのフォルダーに保存しますか。",
                MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    }

    const fs::path oldProject = st.ProjectFolder, oldSave = st.SaveFolder;
    st.ProjectFolder = st.SaveFolder = *target;
    bool saved = Bukken_Write(st.WorkDir);
    if (saved)
        saved = archive ? ArchiveProject(st.WorkDir, *target, StoreMode::Save)
                        : CopyProjectFiles(st.WorkDir, *target, StoreMode::Save);
    if (saved) {
        if (addHistory_) addHistory_(*target);
        st.LastProjectFolder = *target;
        Decide(kDialogDone);
    } else {
        // The open project stays where it was stored before.
        st.ProjectFolder = oldProject;
        st.SaveFolder = oldSave;
        Decide(kDialogFailed);
        ShowStoreError(*target, kSaveFailedText);
    }
    return true;
}

bool FileFormLogic::Cancel() {
    Decide(kDialogCancelled);
    return true;
}

void FileFormLogic::FormClose() {
    if (!decided_) AppState().FileDialogResult = kDialogCancelled;
}

}  // namespace tesk
