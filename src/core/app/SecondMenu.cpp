#include "core/app/SecondMenu.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/FileInOut.h"
#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/state/ColorSettings.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "core/upgrade/DefaultsUpgrade.h"
#include "core/upgrade/OldFiles.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr const char* kBaseTitle = "実寸・定尺積算（TeskQD7W）・メインメニュー";

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool ReadWorkHeader(const fs::path& workDir) {
    return ReadHeaderFile(workDir, Building().ProjectHeader) == HeaderRead::Read;
}

// The message, naming the file and what is wrong, when the header the open takes is there but
// damaged: such a project is not opened. A stored header that is no file never reaches the work
// folder, so it is looked at where the work folder holds none.
std::optional<std::string> DamagedHeader(const fs::path& project, const fs::path& workDir) {
    ProjectHeaderRecord header;
    std::string_view fault;
    HeaderRead read = ReadHeaderFile(workDir, header, fault);
    if (read == HeaderRead::Missing) read = ReadHeaderFile(project, header, fault);
    if (read != HeaderRead::Damaged) return std::nullopt;
    return std::string(kDataDamagedMessage) + kHeaderFile + "\r\n" + std::string(fault);
}

// Steps shared by a new and an opened project: input defaults, settings, names, header.
void ReadDefaults(bool newProject) {
    const ProjectState& st = AppState();
    SetMxRangeDefaults();
    for (int i = 1; i <= 100; ++i) Defaults().BarGradeNames[i].clear();
    RunConversion(MxRangeDataConvertForData, st.WorkDir);
    if (ReadRangeMax(st.WorkDir)) {
        ReadBarGrades(st.WorkDir);
    } else {
        RunConversion(MxRangeDataConvertForProg, st.ProgDir);
        ReadRangeMax(st.ProgDir);
        ReadBarGrades(st.ProgDir);
    }
    ResetBelowItemNames();
    if (newProject)
        for (int i = 1; i <= 3; ++i) Defaults().BelowItemUnits[i] = 3;
    if (!ReadBelowItems(st.WorkDir)) ReadBelowItems(st.ProgDir);
    ReadInputCondition(st.ProgDir);
    Defaults().ZatsuNames = {"雑１", "雑２", "雑３"};
    ReadZatsuNames(st.ProgDir);
    ReadZatsuNames(st.WorkDir);
    ReadWorkHeader(st.WorkDir);
}

}  // namespace

std::string MainTitle(bool withProject, std::string_view projectName) {
    std::string t = kBaseTitle;
    if (withProject) t += "  （ " + std::string(projectName) + " ）";
    return t;
}

fs::path ResolveProgramFolder(const fs::path& executableFolder) {
    fs::path dir;
    if (const char* home = std::getenv("TESKQD_HOME"); home && *home) {
        dir = home;
    } else if (::access(executableFolder.c_str(), W_OK) == 0) {
        dir = executableFolder;
    } else if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        dir = fs::path(data) / "teskqd";
    } else {
        const char* h = std::getenv("HOME");
        dir = fs::path(h ? h : ".") / ".local" / "share" / "teskqd";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void Data_Init() {
    ReadDefaults(true);
    BuildFloorNames(Building().ProjectHeader.FloorsBelow, Building().ProjectHeader.FloorsAbove,
                    Building().ProjectHeader.PenthouseFloors);
    ReadFloorNames(AppState().WorkDir);
}

bool Data_Read() {
    ReadDefaults(false);
    const ProjectState& st = AppState();
    auto inRange = [](int32_t n) { return n >= 0 && n <= 9999; };
    bool readable = inRange(Building().ProjectHeader.FloorsBelow) &&
                    inRange(Building().ProjectHeader.FloorsAbove) &&
                    inRange(Building().ProjectHeader.PenthouseFloors);
    // Counts that pass the floor tables are refused too, with the header window's range message.
    bool ok = readable && HeaderFloorCountsValid(Building().ProjectHeader);
    if (ok) {
        BuildFloorNames(Building().ProjectHeader.FloorsBelow, Building().ProjectHeader.FloorsAbove,
                        Building().ProjectHeader.PenthouseFloors);
        ReadFloorNames(st.WorkDir);
    } else {
        Messages().Beep();
        Messages().Error(readable ? kFloorCountsRangeMessage
                                  : "物件概要データに異常があります\r\r物件概要を再度入力して下さい。\r");
        std::error_code ec;
        if (auto path = FindFileNoCase(st.WorkDir, kHeaderFile)) fs::remove(*path, ec);
        Building().ProjectHeader = ProjectHeaderRecord{};
    }
    AppState().WallTypeMode = 0;
    if (auto path = FindFileNoCase(st.WorkDir, "Kabe7391.tes")) {
        if (auto bytes = TryReadWholeFile(*path); bytes && bytes->size() >= 4) {
            RecordReader in(*bytes);
            AppState().WallTypeMode = in.ReadInt32();
        }
    }
    return ok;
}

void MainMenuLogic::Start(const fs::path& progDir) {
    ProjectState& st = AppState();
    st.ProgDir = progDir;
    st.WorkDir.clear();
    st.ProjectFolder.clear();
    st.SaveFolder.clear();
    st.MarkerFileName = kMarkerFileName;
    projectOpen_ = false;
    host_.SetTitle(MainTitle(false, ""));
    host_.ShowMainPanel(false);
    host_.EnableSave(false, false);
    ReadColorSettings(progDir);
    AppState().PlanDataDirty = 1;
}

void MainMenuLogic::UpdateTitle() { host_.SetTitle(MainTitle(true, AppState().ProjectName)); }

void MainMenuLogic::ReadHeaderFromWork() {
    if (ReadWorkHeader(AppState().WorkDir)) AppState().ProjectName = Building().ProjectHeader.Name;
}

void MainMenuLogic::TakeHeaderName() {
    AppState().ProjectName = Building().ProjectHeader.Name;
    UpdateTitle();
}

bool MainMenuLogic::CheckChangesAndAskToSave(bool exiting) {
    if (!projectOpen_) return true;
    ProjectState& st = AppState();
    bool unchanged = Exists(st.SaveFolder / kArchiveFileName) ? IsWorkArchived(st.WorkDir, st.SaveFolder)
                                                              : IsWorkSaved(st.WorkDir, st.SaveFolder);
    if (unchanged) return true;
    const char* discard = exiting ? "データを保存せずにプログラムを終了します。\r\rこのまま終了すると、現在変"
                                    "更中のデータは削除されます。"
                                    "\r\rデータを保存せずに､ プログラムを終了しますか。\r\r"
                                  : "データを保存せずに他の物件を読み込みます。\r\rこのまま他の物件を読み込む"
                                    "と、現在変更中のデータは削除"
                                    "されます。\r\rデータを保存せずに､ 他の物件を読み込ますか。\r\r";
    for (;;) {
        if (Messages().Ask("現在のデータを保存しますか。\r\r", MsgButtons::YesNo) == MsgResult::Yes) {
            bool named = st.ProjectFolder != st.ProgDir;
            int result = host_.ShowProjectDialog(named ? ProjectDialogPage::Save : ProjectDialogPage::SaveAs,
                                                 named ? "上書き保存" : "物件に名前を付けて保存");
            return result == kDialogDone;
        }
        switch (Messages().Ask(discard, MsgButtons::YesNoCancel)) {
            case MsgResult::Yes:
                return true;
            case MsgResult::No:
                continue;
            default:
                return false;
        }
    }
}

void MainMenuLogic::NewProject() {
    ProjectState& st = AppState();
    if (!st.WorkDir.empty()) ClearWorkFolder(st.WorkDir);
    st.ProjectFolder = st.ProgDir;
    st.SaveFolder = st.ProgDir;
    st.WorkDir = st.ProgDir / kWorkFolderName;
    st.ProjectName.clear();
    Building().ProjectHeader = ProjectHeaderRecord{};
    MakeRealFolder(st.WorkDir);
    ReadHeaderFromWork();
    UpdateTitle();
    projectOpen_ = true;
    host_.ShowMainPanel(true);
    host_.EnableSave(false, true);
    Data_Init();
}

void MainMenuLogic::New() {
    if (!CheckChangesAndAskToSave(false)) return;
    NewProject();
}

void MainMenuLogic::FallBackToNew() {
    // The work folder holds a partial copy: drop it, so that no later Save can write it over
    // the project it came from.
    NewProject();
}

void MainMenuLogic::Open() {
    if (!CheckChangesAndAskToSave(false)) return;
    int result = host_.ShowProjectDialog(ProjectDialogPage::Open, "物件を開く");
    if (result == kDialogCancelled) return;  // the current project stays as it was
    if (result != kDialogDone) {
        FallBackToNew();
        return;
    }
    if (const auto damaged = DamagedHeader(AppState().ProjectFolder, AppState().WorkDir)) {
        Messages().Beep();
        Messages().Error(*damaged);
        FallBackToNew();
        return;
    }
    ReadHeaderFromWork();
    UpdateTitle();
    projectOpen_ = true;
    host_.ShowMainPanel(true);
    host_.EnableSave(true, true);
    Data_Read();
}

void MainMenuLogic::OpenRecent(const fs::path& folder) {
    if (!CheckChangesAndAskToSave(false)) return;
    ProjectState& st = AppState();
    RecoverProjectFolder(folder);
    if (!Exists(folder / st.MarkerFileName)) {
        host_.AddHistory(folder);
        Messages().Beep();
        Messages().Error("物件が、見つかりません。\r\r");
        NewProject();
        return;
    }
    fs::path previousWork = st.WorkDir;
    fs::path work = folder / kWorkFolderName;
    // The open project's own work folder is no leftover: what the save question let go is
    // dropped, and the project loads again from its stored files.
    const bool reopening = !previousWork.empty() && SameFolder(previousWork, work);
    // A work folder that is a link holds nobody's unfinished work of this project.
    bool resume = !reopening && IsRealFolder(work) && Exists(work / st.MarkerFileName) &&
                  Messages().Ask(kUnfinishedRunText, MsgButtons::YesNo) == MsgResult::Yes;
    if (!previousWork.empty() && !reopening) ClearWorkFolder(previousWork);
    st.ProjectFolder = folder;
    st.SaveFolder = folder;
    st.WorkDir = work;
    bool loaded = true;
    if (!resume) {
        // The open project's own work folder takes its stored files over what it holds, which
        // leaves it exactly those; an archive is extracted into an empty one.
        const bool archived = Exists(folder / kArchiveFileName);
        if (Exists(work) && (archived || !reopening)) ClearWorkFolder(work);
        loaded = archived ? ArchiveProject(folder, work, StoreMode::Load)
                          : CopyProjectFiles(folder, work, StoreMode::Load);
    }
    host_.AddHistory(folder);
    const bool marked = loaded && Exists(work / st.MarkerFileName);
    const auto damaged = marked ? DamagedHeader(folder, work) : std::nullopt;
    if (!marked || damaged) {
        // A project on a medium that refuses writes is not damaged: its work folder cannot be made.
        if (loaded || !ShowIfNotWritable(work)) {
            Messages().Beep();
            Messages().Error(damaged ? *damaged : kDataDamagedMessage);
        }
        FallBackToNew();
        return;
    }
    std::ifstream marker(work / st.MarkerFileName, std::ios::binary);
    std::string line;
    std::getline(marker, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    st.ProjectName = SjisToUtf8(line);
    projectOpen_ = true;
    host_.ShowMainPanel(true);
    host_.EnableSave(true, true);
    ReadHeaderFromWork();
    st.LastProjectFolder = st.ProjectFolder;
    UpdateTitle();
    Data_Read();
}

void MainMenuLogic::Save() {
    host_.ShowProjectDialog(ProjectDialogPage::Save, "上書保存");
    if (AppState().FileDialogResult == kDialogDone) host_.EnableSave(true, true);
}

void MainMenuLogic::SaveAs() {
    host_.ShowProjectDialog(ProjectDialogPage::SaveAs, "物件に名前を付けて保存");
    if (AppState().FileDialogResult == kDialogDone) {
        host_.EnableSave(true, true);
        UpdateTitle();
    }
}

bool MainMenuLogic::ConfirmExit() {
    if (!projectOpen_) return true;
    if (Messages().Ask("ＴＥＳＫを終了してよろしいですか。\r\r", MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    return CheckChangesAndAskToSave(true);
}

void MainMenuLogic::Shutdown() {
    if (!AppState().WorkDir.empty()) ClearWorkFolder(AppState().WorkDir);
}

void MainMenuLogic::ClearHistory() {
    if (Messages().Ask("\r履歴をクリアしてもよろしいですか。\r", MsgButtons::YesNo) != MsgResult::Yes) return;
    host_.SetHistoryActive(false);
    RegDeleteKeyPath("TeskMenu\\");
    host_.SetHistoryActive(true);
}

}  // namespace tesk
