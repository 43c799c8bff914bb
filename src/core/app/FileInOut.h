#pragma once
// Project storage: the marker file that makes a folder a project folder, loading a project
// into its work folder and storing it back (plain copies or one archive), the test for
// unstored changes, and the headless half of the project dialog with its open, save and
// save-as pages. The dialog window only shows what FileFormLogic holds and forwards clicks.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace tesk {

enum class StoreMode { Load = 1, Save = 2 };

// The question when a project's work folder is left from a run that did not end normally.
inline constexpr const char* kUnfinishedRunText =
    "この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。";

// When the folder that holds `path` (or would hold it) refuses writes, a beep and an error box
// that name it; false (nothing shown) otherwise.
bool ShowIfNotWritable(const std::filesystem::path& path);

// True when both name the same folder (a final "/" or a link aside).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// Writes the marker file of `folder` from the project header (read first from the folder's
// Bukken.tes when there is one) and removes the database lock files. False when the marker
// could not be written.
bool Bukken_Write(const std::filesystem::path& folder);

// True when every project file of the work folder has a stored copy in `project` that is not
// older (files whose path holds "RangeMax" are not compared). Creates `project` when missing.
bool IsWorkSaved(const std::filesystem::path& work, const std::filesystem::path& project);
// True when the archive of `project` exists and is not older than any work file.
bool IsWorkArchived(const std::filesystem::path& work, const std::filesystem::path& project);

// Load: project folder -> work folder. Save: work folder -> project folder. Copies every
// project file whose copy is missing or has another time, deletes the copies whose original
// is gone (never in a target that was not a project folder) and removes the archive from
// both folders, all as one commit (see AtomicFileSet), after finishing any commit a crash
// left in either folder. A load leaves the work folder holding exactly the project's files:
// a copy of the same time stays only when it holds the same bytes under the same name, and
// whatever else the folder held goes (subfolders, hidden files and links too).
bool CopyProjectFiles(const std::filesystem::path& source, const std::filesystem::path& target,
                      StoreMode mode);
// Load: extracts `folder1`'s archive into `folder2`. Save: packs the work folder `folder1`
// into its own archive, copies it into the project folder `folder2`, checks that the copy
// there reads back whole, and only then puts it and the marker in place and deletes the
// other project files, as one commit.
bool ArchiveProject(const std::filesystem::path& folder1, const std::filesystem::path& folder2,
                    StoreMode mode);

// Finishes or undoes what a crash left in a project folder and its work folder (see
// RecoverFolder; a work folder that is a link is left alone); run before a project folder is
// opened.
void RecoverProjectFolder(const std::filesystem::path& folder);

enum FileFormPage { tbs_Page10, tbs_Page20, tbs_Page30 };  // open, save, save as

// A panel or label text; `alert` shows it white on red.
struct PanelText {
    std::string text;
    bool alert = false;
};

class FileFormLogic {
  public:
    // Called with a project folder after a successful open or save as (the recent list).
    using AddHistoryFn = std::function<void(const std::filesystem::path&)>;

    explicit FileFormLogic(AddHistoryFn addHistory = {}) : addHistory_(std::move(addHistory)) {}

    // The dialog is shown on `page`: its result starts as cancelled and the page is filled.
    void FormShow(FileFormPage page);
    // A folder chosen in the tree of the open, save or save-as page.
    void ChooseOpenFolder(const std::filesystem::path& folder);
    void ChooseSaveFolder(const std::filesystem::path& folder);
    void ChooseSaveAsFolder(const std::filesystem::path& folder);
    // The user edited the new folder's name on the save-as page.
    void NameChanged(const std::string& name);

    // The buttons; each returns true when the dialog closes. Open clears the previous work
    // folder (AppState().WorkDir) only once another project is taken, so a refused or
    // cancelled open keeps the current project.
    bool Open();
    bool Save(bool archive);
    bool SaveAs(bool archive);
    bool Cancel();
    // The dialog closes in any way: without a decision of a button the result is cancelled.
    void FormClose();

    FileFormPage Page() const { return page_; }
    std::filesystem::path OpenPageFolder, SavePageFolder, SaveAsPageFolder;
    PanelText pn_File11, pn_File12, pn_File21, pn_File22, pn_File31, lbl_File31;
    std::string ed_File31;

  private:
    // `edited`: after a key or a folder choice (else the first test when the page shows).
    void NameTest(bool edited, bool folderChosen);
    void Decide(int result);

    AddHistoryFn addHistory_;
    FileFormPage page_ = tbs_Page10;
    bool decided_ = false;
};

}  // namespace tesk
