#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/app/FileInOut.h"
#include "core/app/SecondMenu.h"
#include "core/base/Files.h"
#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstRecords.h"
#include "core/project/HeadData.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "support/CommitFile.h"
#include "support/LockedFolder.h"
#include "support/ReadOnlyMedium.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// The window side of the main menu, as a test sees it.
class FakeHost : public MainMenuHost {
  public:
    int ShowProjectDialog(ProjectDialogPage page, std::string_view caption) override {
        dialogs.push_back(std::string(caption));
        int result = dialog ? dialog(page) : kDialogCancelled;
        AppState().FileDialogResult = result;
        return result;
    }
    void SetTitle(const std::string& t) override { title = t; }
    void ShowMainPanel(bool v) override { panel = v; }
    void EnableSave(bool s, bool sa) override {
        save = s;
        saveAs = sa;
    }
    void AddHistory(const fs::path& folder) override { history.push_back(folder); }
    void SetHistoryActive(bool active) override { historyActive.push_back(active); }

    std::function<int(ProjectDialogPage)> dialog;
    std::vector<std::string> dialogs;
    std::string title;
    bool panel = false, save = false, saveAs = false;
    std::vector<fs::path> history;
    std::vector<bool> historyActive;
};

const std::string kBase = "実寸・定尺積算（TeskQD7W）・メインメニュー";

ProjectHeaderRecord Header(const char* name, int below, int above, int ph) {
    ProjectHeaderRecord h;
    h.Name = name;
    h.FloorsBelow = below;
    h.FloorsAbove = above;
    h.PenthouseFloors = ph;
    return h;
}

std::string Encode(const ProjectHeaderRecord& h) {
    RecordWriter w;
    h.Write(w);
    return w.Take();
}

// A stored project folder: marker, header and one more file.
fs::path MakeProject(const test::TempDir& root, const char* folder, const ProjectHeaderRecord& h) {
    fs::path p = root / folder;
    fs::create_directories(p);
    root.Write(std::string(folder) + "/Bukken.tes", Encode(h));
    root.Write(std::string(folder) + "/物件名.Txt", Utf8ToSjis(h.Name) + "\r\n");
    root.Write(std::string(folder) + "/Grid.tes", "grid");
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (auto& e : fs::directory_iterator(p)) fs::last_write_time(e.path(), old);
    return p;
}

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRegistry(&registry);
        logic.Start(prog.Path());
    }
    void TearDown() override { InstallRegistry(nullptr); }

    test::TempDir prog, root;
    InMemoryRegistry registry;
    FakeHost host;
    MainMenuLogic logic{host};
};

TEST_F(MainMenuTest, FirstNewAsksNothingAndNamesNoProject) {
    test::ScriptedMessages msgs;
    EXPECT_EQ(host.title, kBase);
    EXPECT_FALSE(host.panel);
    logic.New();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(host.title, kBase + "  （  ）");
    EXPECT_TRUE(host.panel);
    EXPECT_FALSE(host.save);
    EXPECT_TRUE(host.saveAs);
    EXPECT_TRUE(fs::is_directory(prog / "Tmp"));
    EXPECT_EQ(AppState().ProjectFolder, prog.Path());
    EXPECT_EQ(Building().FloorCount, 1);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[2], "D13");
    EXPECT_EQ(Defaults().ZatsuNames[0], "雑１");
}

TEST_F(MainMenuTest, LeftoverWorkFilesOfAnInterruptedRunBecomeTheNewProject) {
    test::ScriptedMessages msgs;
    prog.Write("Tmp/Bukken.tes", Encode(Header("中断した物件", 0, 3, 0)));
    logic.New();
    EXPECT_EQ(host.title, kBase + "  （ 中断した物件 ）");
    EXPECT_EQ(Building().FloorCount, 4);
    EXPECT_EQ(Building().FloorNames[4], "3F/RG");
    EXPECT_TRUE(fs::exists(prog / "Tmp" / "Bukken.tes"));
}

TEST_F(MainMenuTest, ChangedProjectAsksToSaveAndCancelKeepsEverything) {
    logic.New();
    prog.Write("Tmp/Bukken.tes", Encode(Header("新築", 0, 2, 0)));
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::No, MsgResult::Cancel});
    logic.New();
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, "現在のデータを保存しますか。\r\r");
    EXPECT_EQ(msgs.shown[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(fs::exists(prog / "Tmp" / "Bukken.tes"));  // nothing cleared

    // Yes to saving an unnamed project opens the save-as page; a cancelled dialog stops New.
    msgs.Answer({MsgResult::Yes});
    logic.New();
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0], "物件に名前を付けて保存");
    EXPECT_TRUE(fs::exists(prog / "Tmp" / "Bukken.tes"));

    // No, then No again, asks again; then Yes discards.
    msgs.Answer({MsgResult::No, MsgResult::No, MsgResult::No, MsgResult::Yes});
    logic.New();
    EXPECT_FALSE(fs::exists(prog / "Tmp" / "Bukken.tes"));
}

TEST_F(MainMenuTest, CancelledOpenKeepsTheCurrentProject) {
    logic.New();
    prog.Write("Tmp/Bukken.tes", Encode(Header("作業中", 0, 1, 0)));
    logic.TakeHeaderName();
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::No, MsgResult::Yes});  // discard changes
    host.dialog = [](ProjectDialogPage) { return kDialogCancelled; };
    std::string title = host.title;
    logic.Open();
    EXPECT_EQ(host.dialogs.back(), "物件を開く");
    EXPECT_TRUE(fs::exists(prog / "Tmp" / "Bukken.tes"));
    EXPECT_EQ(host.title, title);
}

TEST_F(MainMenuTest, FailedOpenFallsBackToANewProject) {
    logic.New();
    test::ScriptedMessages msgs;
    host.dialog = [](ProjectDialogPage) {
        AppState().WorkDir.clear();
        AppState().ProjectFolder.clear();
        AppState().SaveFolder.clear();
        return kDialogFailed;
    };
    logic.Open();
    EXPECT_EQ(AppState().ProjectFolder, prog.Path());
    EXPECT_EQ(AppState().SaveFolder, prog.Path());
    EXPECT_EQ(host.title, kBase + "  （  ）");
    EXPECT_FALSE(host.save);
}

TEST_F(MainMenuTest, OpenRecentLoadsTheProjectAndItsHeader) {
    fs::path p = MakeProject(root, "ビルA", Header("ビルＡ新築工事", 1, 3, 1));
    logic.New();
    test::ScriptedMessages msgs;
    logic.OpenRecent(p);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    EXPECT_EQ(host.title, kBase + "  （ ビルＡ新築工事 ）");
    EXPECT_TRUE(host.save);
    EXPECT_EQ(AppState().WorkDir, p / "Tmp");
    EXPECT_TRUE(fs::exists(p / "Tmp" / "Grid.tes"));
    EXPECT_FALSE(fs::exists(prog / "Tmp"));  // the previous work folder is gone
    EXPECT_EQ(Building().FloorCount, 6);
    EXPECT_EQ(Building().FloorNames[5], "3F/PH1G");
    EXPECT_EQ(host.history, std::vector<fs::path>{p});
    EXPECT_EQ(AppState().LastProjectFolder, p);
}

// An opened project's first-generation defaults are its own, upgraded before they are read.
TEST_F(MainMenuTest, OpenUpgradesTheProjectsOlderDefaultsBeforeReadingThem) {
    fs::path p = MakeProject(root, "ビルB", Header("ビルB", 0, 2, 0));
    std::string first(344, '\0');
    first[5] = 3;
    first.replace(6, 3, "D99");
    root.Write("ビルB/RangeMax.tes", first);
    MxRangeRecord shared;
    shared.DiaNames[1] = "D10";
    prog.Write("RangeMaxNew2.tes", RecordImage(shared));
    logic.New();
    test::ScriptedMessages msgs;
    logic.OpenRecent(p);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[1], "D99");
    EXPECT_TRUE(fs::exists(p / "Tmp" / "RangeMaxNew2.tes"));
}

// The open-recent of a folder from elsewhere whose commit file reaches beyond it opens the
// project and leaves everything outside the folder as it was.
TEST_F(MainMenuTest, OpenRecentCarriesOutNoHostileCommitFile) {
    int n = 0;
    for (const auto& c : test::HostileCommits()) {
        const std::string name = "H" + std::to_string(++n);
        fs::path p = MakeProject(root, name.c_str(), Header("他所の物件", 0, 2, 0));
        c.arrange(p, root / (name + "-outside"));
        const auto outside = test::TreeListing(root / (name + "-outside"));
        logic.New();
        test::ScriptedMessages msgs;
        logic.OpenRecent(p);
        EXPECT_EQ(msgs.Texts(), std::vector<std::string>{std::string(kDataDamagedMessage) + p.string()})
            << c.what;
        EXPECT_EQ(host.title, kBase + "  （ 他所の物件 ）") << c.what;
        EXPECT_EQ(test::TreeListing(root / (name + "-outside")), outside) << c.what;
    }
}

// A header of another size than its record (cut short, or grown), or with a floor height
// that is no number, is damaged: after project A
// the open of B says so, naming the file and what is wrong, and ends as a failed open, with nothing of A's
// kept as B's and nothing of B's work folder left to save over it.
TEST_F(MainMenuTest, OpenOfAProjectWithAHeaderOfTheWrongSizeFails) {
    const std::string header = Encode(Header("Ｂ棟", 0, 2, 0));
    ProjectHeaderRecord noNumber = Header("Ｂ棟", 0, 2, 0);
    noNumber.FloorHeights[2] = std::numeric_limits<float>::quiet_NaN();  // a height that is no number
    const std::pair<std::string, const char*> cases[] = {
        {header.substr(0, 50), kHeaderWrongLength},
        {header + "x", kHeaderWrongLength},
        {Encode(noNumber), kHeaderNotANumber},
    };
    for (const auto& [damaged, fault] : cases) {
        for (bool recent : {true, false}) {
            fs::path a = MakeProject(root, "A", Header("Ａ棟", 1, 5, 1));
            fs::path b = MakeProject(root, "B", Header("Ｂ棟", 0, 2, 0));
            root.Write("B/Bukken.tes", damaged);
            logic.New();
            logic.OpenRecent(a);
            ASSERT_EQ(host.title, kBase + "  （ Ａ棟 ）");
            test::ScriptedMessages msgs;
            if (recent) {
                logic.OpenRecent(b);
            } else {
                host.dialog = [b](ProjectDialogPage) {
                    EXPECT_TRUE(CopyProjectFiles(b, b / "Tmp", StoreMode::Load));
                    auto& st = AppState();
                    st.ProjectFolder = st.SaveFolder = b;
                    st.WorkDir = b / "Tmp";
                    return kDialogDone;
                };
                msgs.Answer({MsgResult::No, MsgResult::Yes});  // discard A's changes, if asked
                logic.Open();
            }
            EXPECT_EQ(msgs.LastText(), std::string(kDataDamagedMessage) + kHeaderFile + "\r\n" + fault)
                << recent << damaged.size();
            EXPECT_EQ(host.title, kBase + "  （  ）") << recent;
            EXPECT_EQ(AppState().ProjectFolder, prog.Path()) << recent;
            EXPECT_EQ(Building().ProjectHeader.Name, "") << recent;
            EXPECT_EQ(Building().FloorCount, 1) << recent;
            EXPECT_FALSE(fs::exists(b / "Tmp")) << recent;
            EXPECT_EQ(root.Read("B/物件名.Txt"), Utf8ToSjis("Ｂ棟") + "\r\n") << recent;
            host.dialog = nullptr;
            fs::remove_all(a);
            fs::remove_all(b);
        }
    }
}

// Opens the folder through the recent list or through the project dialog's logic.
void OpenThrough(bool recent, MainMenuLogic& logic, FakeHost& host, const fs::path& folder) {
    if (recent) {
        logic.OpenRecent(folder);
        return;
    }
    host.dialog = [folder](ProjectDialogPage) {
        FileFormLogic dialog;
        dialog.FormShow(tbs_Page10);
        dialog.ChooseOpenFolder(folder);
        dialog.Open();
        return AppState().FileDialogResult;
    };
    logic.Open();
    host.dialog = nullptr;
}

// A header that is a folder is damaged as a short one is: the open is refused, with the file
// named, and nothing is written into the stored project (no marker with an empty name above all).
TEST_F(MainMenuTest, OpenOfAProjectWhoseHeaderIsAFolderFails) {
    for (bool recent : {true, false}) {
        fs::path b = MakeProject(root, "B", Header("Ｂ棟", 0, 2, 0));
        fs::remove(b / "Bukken.tes");
        root.Write("B/Bukken.tes/inside.tes", "not a header");
        const auto stored = test::TreeListing(b);
        logic.New();
        test::ScriptedMessages msgs;
        msgs.Answer({MsgResult::No, MsgResult::Yes});  // discard the new project's changes, if asked
        OpenThrough(recent, logic, host, b);
        EXPECT_EQ(msgs.LastText(), std::string(kDataDamagedMessage) + kHeaderFile + "\r\n" + kHeaderNotAFile)
            << recent;
        EXPECT_EQ(AppState().ProjectFolder, prog.Path()) << recent;
        EXPECT_EQ(host.title, kBase + "  （  ）") << recent;
        EXPECT_FALSE(host.save) << recent;
        EXPECT_EQ(test::TreeListing(b), stored) << recent;
        fs::remove_all(b);
    }
}

// A work folder Tmp that arrives as a link (to a folder of the user's, to another project's
// folder, to nothing) or as a file is removed as what it is and made again as a real folder,
// through the recent list and the project dialog alike; a link is no unfinished work.
TEST_F(MainMenuTest, OpenRemovesAWorkFolderThatIsNoFolderAndNothingItLeadsTo) {
    enum class Tmp { LinkToScratch, LinkToProject, DanglingLink, File };
    int n = 0;
    for (Tmp kind : {Tmp::LinkToScratch, Tmp::LinkToProject, Tmp::DanglingLink, Tmp::File}) {
        for (bool recent : {true, false}) {
            const std::string name = "P" + std::to_string(++n);
            const fs::path p = MakeProject(root, name.c_str(), Header("リンク", 0, 2, 0));
            const fs::path scratch = root / (name + "-scratch");
            root.Write(name + "-scratch/mine.txt", "mine");
            root.Write(name + "-scratch/.hidden", "hidden");
            root.Write(name + "-scratch/.mine.txt.tmp3", "named as a leftover temporary");
            root.Write(name + "-scratch/sub/deeper/more.txt", "more");
            fs::create_directories(scratch / "empty");
            const fs::path other = MakeProject(root, (name + "-other").c_str(), Header("他の物件", 0, 1, 0));
            root.Write(name + "-other/.Grid.tes.tmp7", "named as a leftover temporary");
            switch (kind) {
                case Tmp::LinkToScratch:
                    fs::create_directory_symlink(scratch, p / "Tmp");
                    break;
                case Tmp::LinkToProject:
                    fs::create_directory_symlink(other, p / "Tmp");
                    break;
                case Tmp::DanglingLink:
                    fs::create_directory_symlink(root / (name + "-gone"), p / "Tmp");
                    break;
                case Tmp::File:
                    root.Write(name + "/Tmp", "no folder");
                    break;
            }
            const auto scratchBefore = test::TreeListing(scratch), otherBefore = test::TreeListing(other);
            logic.New();
            test::ScriptedMessages msgs;
            msgs.Answer({MsgResult::No, MsgResult::Yes});  // discard the new project's changes, if asked
            OpenThrough(recent, logic, host, p);
            for (const auto& shown : msgs.shown) {
                EXPECT_NE(shown.kind, MsgKind::Error) << name << ": " << shown.text;
                EXPECT_NE(shown.text, kUnfinishedRunText) << name;
            }
            EXPECT_EQ(host.title, kBase + "  （ リンク ）") << name;
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(p / "Tmp"))) << name;
            EXPECT_EQ(root.Read(name + "/Tmp/Grid.tes"), "grid") << name;
            EXPECT_EQ(test::TreeListing(scratch), scratchBefore) << name;
            EXPECT_EQ(test::TreeListing(other), otherBefore) << name;
            EXPECT_FALSE(fs::exists(root / (name + "-gone"))) << name;
        }
    }
}

// A project on a medium that refuses writes (read-only, or a folder locked against changes) is
// not damaged: the recent list says that its folder cannot be written, and the stored files
// stay as they were.
TEST_F(MainMenuTest, OpenRecentOfAProjectThatCannotBeWrittenSaysSo) {
    for (bool readOnly : {true, false}) {
        const char* place = readOnly ? "cd" : "locked";
        test::ReadOnlyMedium cd(root / place);
        if (readOnly && !cd.mounted()) continue;  // no right to mount here
        const fs::path p = MakeProject(root, (std::string(place) + "/B").c_str(), Header("Ｂ棟", 0, 2, 0));
        const auto stored = test::TreeListing(p);
        std::optional<test::LockedFolder> lock;
        if (readOnly) {
            ASSERT_TRUE(cd.Seal());
        } else {
            lock.emplace(p);
            if (!lock->locked()) continue;
        }
        logic.New();
        test::ScriptedMessages msgs;
        logic.OpenRecent(p);
        EXPECT_EQ(msgs.Texts(),
                  std::vector<std::string>{"フォルダに書き込めません。\r\r" + p.string() + "\r\r"})
            << place;
        EXPECT_EQ(AppState().ProjectFolder, prog.Path()) << place;
        EXPECT_EQ(test::TreeListing(p), stored) << place;
    }
}

TEST_F(MainMenuTest, OpenRecentOfAMissingProjectSaysSoAndStartsNew) {
    logic.New();
    test::ScriptedMessages msgs;
    logic.OpenRecent(root / "gone");
    EXPECT_EQ(msgs.LastText(), "物件が、見つかりません。\r\r");
    EXPECT_EQ(AppState().ProjectFolder, prog.Path());
}

TEST_F(MainMenuTest, OpenRecentOffersTheWorkOfAnInterruptedRun) {
    fs::path p = MakeProject(root, "B", Header("B棟", 0, 2, 0));
    root.Write("B/Tmp/物件名.Txt", Utf8ToSjis("B棟") + "\r\n");
    root.Write("B/Tmp/Bukken.tes", Encode(Header("B棟", 0, 2, 0)));
    root.Write("B/Tmp/Unsaved.tes", "work");
    logic.New();
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::Yes});
    logic.OpenRecent(p);
    EXPECT_EQ(msgs.shown.at(0).text,
              "この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。");
    EXPECT_TRUE(fs::exists(p / "Tmp" / "Unsaved.tes"));
    EXPECT_FALSE(fs::exists(p / "Tmp" / "Grid.tes"));  // nothing copied over the leftover work
}

// The stored files come back over the work folder's, a change at the stored time and length
// too; what the earlier open added goes, and a file that holds its stored bytes is not copied
// again.
TEST_F(MainMenuTest, ReopeningTheOpenProjectAfterADiscardLoadsItsStoredFiles) {
    fs::path p = MakeProject(root, "E", Header("E棟", 0, 2, 0));
    logic.New();
    logic.OpenRecent(p);
    struct stat header {};
    ASSERT_EQ(::stat((p / "Tmp" / "Bukken.tes").c_str(), &header), 0);
    root.Write("E/Tmp/Grid.tes", "GRID");
    fs::last_write_time(p / "Tmp" / "Grid.tes", fs::last_write_time(p / "Grid.tes"));
    root.Write("E/Tmp/Added.tes", "new");
    root.Write("E/Tmp/sub/Added.tes", "new");
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::No, MsgResult::Yes});  // do not save, discard
    logic.OpenRecent(p);
    EXPECT_EQ(msgs.Texts().size(), 2u) << msgs.LastText();  // no question about unfinished work
    EXPECT_EQ(root.Read("E/Tmp/Grid.tes"), "grid");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(p / "Tmp")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bukken.tes", "Grid.tes", "物件名.Txt"}));
    struct stat now {};
    ASSERT_EQ(::stat((p / "Tmp" / "Bukken.tes").c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, header.st_ino);
    EXPECT_EQ(host.title, kBase + "  （ E棟 ）");
}

// The interrupted run was killed in a list save after the save was recorded: taking up its
// work finishes that save first.
TEST_F(MainMenuTest, OpenRecentFinishesASaveTheInterruptedRunLeft) {
    fs::path p = MakeProject(root, "B", Header("B棟", 0, 2, 0));
    root.Write("B/Tmp/物件名.Txt", Utf8ToSjis("B棟") + "\r\n");
    root.Write("B/Tmp/Bukken.tes", Encode(Header("B棟", 0, 2, 0)));
    root.Write("B/Tmp/List.tes", "old list");
    root.Write("B/Tmp/.List.tes.tmp3", "new list");
    root.Write("B/Tmp/.Count.tes.tmp4", "new count");
    root.Write(
        std::string("B/Tmp/") + kCommitFileName,
        test::CommitFileBytes({{".List.tes.tmp3", "List.tes"}, {".Count.tes.tmp4", "Count.tes"}}, {}, true));
    logic.New();
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::Yes});
    logic.OpenRecent(p);
    EXPECT_EQ(root.Read("B/Tmp/List.tes"), "new list");
    EXPECT_EQ(root.Read("B/Tmp/Count.tes"), "new count");
    for (const auto& e : fs::directory_iterator(p / "Tmp"))
        EXPECT_FALSE(e.path().filename().string().starts_with('.')) << e.path();
}

TEST_F(MainMenuTest, HeaderBeyondTheFloorTablesIsRefusedOnOpen) {
    fs::path p = MakeProject(root, "C", Header("C", 0, 10000, 0));
    logic.New();
    test::ScriptedMessages msgs;
    logic.OpenRecent(p);
    EXPECT_EQ(msgs.LastText(), "物件概要データに異常があります\r\r物件概要を再度入力して下さい。\r");
    EXPECT_FALSE(fs::exists(p / "Tmp" / "Bukken.tes"));
    EXPECT_TRUE(fs::exists(p / "Bukken.tes"));  // the stored project keeps it
}

TEST_F(MainMenuTest, HeaderWithMoreFloorsThanTheTablesIsRefusedOnOpen) {
    fs::path p = MakeProject(root, "D", Header("D", 10, 90, 0));  // 101 floors with the foundation
    logic.New();
    test::ScriptedMessages msgs;
    logic.OpenRecent(p);
    EXPECT_EQ(msgs.LastText(), kFloorCountsRangeMessage);
    EXPECT_FALSE(fs::exists(p / "Tmp" / "Bukken.tes"));
    EXPECT_EQ(Building().ProjectHeader.FloorsAbove, 0);
}

TEST_F(MainMenuTest, ExitAsksFirstAndClearsTheWorkFolder) {
    logic.New();
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::No});
    EXPECT_FALSE(logic.ConfirmExit());
    EXPECT_EQ(msgs.LastText(), "ＴＥＳＫを終了してよろしいですか。\r\r");
    msgs.Answer({MsgResult::Yes});
    EXPECT_TRUE(logic.ConfirmExit());  // nothing changed: no save question
    logic.Shutdown();
    EXPECT_FALSE(fs::exists(prog / "Tmp"));
}

TEST_F(MainMenuTest, ExitWithChangesAndACancelledSaveStaysOpen) {
    logic.New();
    prog.Write("Tmp/Bukken.tes", Encode(Header("X", 0, 1, 0)));
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::Yes, MsgResult::Yes});
    EXPECT_FALSE(logic.ConfirmExit());
    EXPECT_TRUE(fs::exists(prog / "Tmp" / "Bukken.tes"));
}

TEST_F(MainMenuTest, ClearHistoryEmptiesTheRegistryKey) {
    registry.WriteString("TeskMenu\\HistoryFile", "Count", "1");
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::Yes});
    logic.ClearHistory();
    EXPECT_EQ(host.historyActive, (std::vector<bool>{false, true}));
    EXPECT_FALSE(registry.HasKey("TeskMenu\\HistoryFile"));
}

TEST(ResolveProgramFolder, EnvironmentOverridesTheExecutableFolder) {
    test::TempDir a, b;
    ::setenv("TESKQD_HOME", (b / "home").c_str(), 1);
    EXPECT_EQ(ResolveProgramFolder(a.Path()), b / "home");
    EXPECT_TRUE(fs::is_directory(b / "home"));
    ::unsetenv("TESKQD_HOME");
    EXPECT_EQ(ResolveProgramFolder(a.Path()), a.Path());
}

}  // namespace
}  // namespace tesk
