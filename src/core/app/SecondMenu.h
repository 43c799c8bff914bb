#pragma once
// What the main menu does with the open project: start-up, New, Open, open recent, Save,
// Save as, Exit and the save question. The window implements MainMenuHost and forwards its
// menu commands here, so every flow runs and is tested without a display.

#include <filesystem>
#include <string>
#include <string_view>

namespace tesk {

enum class ProjectDialogPage { Open, Save, SaveAs };

class MainMenuHost {
  public:
    virtual ~MainMenuHost() = default;
    // Shows the project dialog modally; returns AppState().FileDialogResult.
    virtual int ShowProjectDialog(ProjectDialogPage page, std::string_view caption) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void ShowMainPanel(bool visible) = 0;
    virtual void EnableSave(bool save, bool saveAs) = 0;
    virtual void AddHistory(const std::filesystem::path& folder) = 0;
    // Off: the recent list is written to the registry and its menu items removed; on: it is
    // read back and shown.
    virtual void SetHistoryActive(bool active) = 0;
};

std::string MainTitle(bool withProject, std::string_view projectName);

// The program folder: TESKQD_HOME when set, else the executable's folder when it is writable,
// else $XDG_DATA_HOME/teskqd (~/.local/share/teskqd). Created when missing.
std::filesystem::path ResolveProgramFolder(const std::filesystem::path& executableFolder);

// Resets and loads the project-wide defaults for a new project.
void Data_Init();
// The same for an opened project, with the header check; false when the header was refused.
bool Data_Read();

class MainMenuLogic {
  public:
    explicit MainMenuLogic(MainMenuHost& host) : host_(host) {}

    // Start-up: project state for the program folder, colours; the first New follows.
    void Start(const std::filesystem::path& progDir);

    void New();
    void Open();
    void OpenRecent(const std::filesystem::path& folder);
    void Save();
    void SaveAs();
    // Exit's questions; true when the program may end. Then Shutdown() clears the work folder.
    bool ConfirmExit();
    void Shutdown();
    void ClearHistory();

    // The project header's name became the project name (after the header window).
    void TakeHeaderName();

    bool ProjectOpen() const { return projectOpen_; }

  private:
    bool CheckChangesAndAskToSave(bool exiting);
    void NewProject();
    void ReadHeaderFromWork();
    void UpdateTitle();
    // A load that failed: nothing of it may be saved over its source, so a new project follows.
    void FallBackToNew();

    MainMenuHost& host_;
    bool projectOpen_ = false;
};

}  // namespace tesk
