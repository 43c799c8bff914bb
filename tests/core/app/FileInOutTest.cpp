#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app/FileInOut.h"
#include "core/base/Archive.h"
#include "core/base/Files.h"
#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"
#include "support/CommitFile.h"
#include "support/FullDisk.h"
#include "support/LockedFolder.h"
#include "support/RawArchive.h"
#include "support/ReadOnlyMedium.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const std::string kMarker = kMarkerFileName;
const std::string kArchive = kArchiveFileName;
constexpr const char* kLoadFailed =
    "ワークファイルの作成に失敗しました。\r\r物件の存在するドライブの領域が\r\r足りない可能性があります。\r"
    "\r";
constexpr const char* kSaveFailed =
    "データの保存に失敗しました。\r\r物件の存在するドライブの領域が\r\r足りない可能性があります。\r\r";
constexpr const char* kUnfinished =
    "この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。";
constexpr const char* kBadName = "フォルダー名に使用できない文字が含まれています。";
// n times 家, three bytes each in UTF-8, the form a folder name takes on disk.
std::string Kanji(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += "家";
    return s;
}
constexpr const char* kForeignFiles =
    "このフォルダーには物件以外のファイルがあります。\r\rこのフォルダーに保存しますか。";

using test::ReadFile;
using test::WriteFile;

void WriteFiles(const fs::path& dir, const Files& files) {
    fs::create_directories(dir);
    for (const auto& [name, bytes] : files) WriteFile(dir / name, bytes);
}

// Every file directly in the folder, hidden ones included, so that leftovers show.
Files ReadFiles(const fs::path& dir) {
    Files out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) out[e.path().filename().string()] = ReadFile(e.path());
    return out;
}

std::string MarkerBytes(const std::string& name) { return Utf8ToSjis(name) + "\r\n"; }

// A project folder: the marker with the name and the given files.
void MakeProject(const fs::path& dir, const std::string& name, const Files& files) {
    WriteFiles(dir, files);
    WriteFile(dir / kMarker, MarkerBytes(name));
}

std::string HeaderBytes(const std::string& name) {
    ProjectHeaderRecord h;
    h.Name = name;
    RecordWriter w;
    h.Write(w);
    return w.Take();
}

void Age(const fs::path& p, int seconds) {
    fs::last_write_time(p, fs::last_write_time(p) - std::chrono::seconds(seconds));
}

// Bytes that do not compress.
std::string Noise(std::size_t n) {
    std::string out(n, '\0');
    uint32_t x = 2463534242u;
    for (auto& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return out;
}

// File times are as coarse as the kernel clock: a stored project made in a test is dated
// back, so that the work files written after it differ in time as they would in use.
void AgeAll(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) Age(e.path(), 1000);
}

Files With(Files files, const std::string& name, const std::string& bytes) {
    files[name] = bytes;
    return files;
}

using test::FullDisk;

class Storage : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRegistry(&registry);
        prog = root / "prog";
        fs::create_directories(prog / "Tmp");
        auto& st = AppState();
        st.ProgDir = prog;
        st.WorkDir = prog / "Tmp";
        st.ProjectFolder = st.SaveFolder = prog;
    }
    void TearDown() override { InstallRegistry(nullptr); }

    // The open project is `folder` with its work folder holding `files` (and a marker).
    void OpenProjectState(const fs::path& folder, const std::string& name, const Files& files) {
        auto& st = AppState();
        st.ProjectFolder = st.SaveFolder = folder;
        st.WorkDir = folder / "Tmp";
        st.ProjectName = name;
        MakeProject(st.WorkDir, name, files);
    }

    FileFormLogic Dialog(FileFormPage page) {
        FileFormLogic logic([this](const fs::path& f) { history.push_back(f); });
        logic.FormShow(page);
        return logic;
    }

    test::TempDir root;
    test::ScriptedMessages msgs;
    InMemoryRegistry registry;
    fs::path prog;
    std::vector<fs::path> history;
};

// ---- the marker file ----

TEST_F(Storage, BukkenWriteWritesTheHeaderNameAsMarker) {
    struct Case {
        const char* what;
        Files files;
        std::string headerBefore;
        std::string marker;
    } cases[] = {
        {"header file read first", {{"Bukken.tes", HeaderBytes("新築工事")}}, "前の物件", "新築工事"},
        {"header in another spelling", {{"BUKKEN.TES", HeaderBytes("ｶﾅ邸")}}, "", "ｶﾅ邸"},
        {"no header file keeps the record", {}, "前の物件", "前の物件"},
        {"short header file keeps the record", {{"Bukken.tes", "short"}}, "前の物件", "前の物件"},
        {"empty name", {}, "", ""},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        WriteFiles(dir.Path(), c.files);
        dir.Write("Paradox.lck", "x");
        dir.Write("pdoxusrs.lck", "x");
        dir.Write("物件名.TXT", "old spelling\r\n");
        Building().ProjectHeader.Name = c.headerBefore;
        ASSERT_TRUE(Bukken_Write(dir.Path())) << c.what;
        Files expected = c.files;
        expected["物件名.TXT"] = MarkerBytes(c.marker);
        EXPECT_EQ(ReadFiles(dir.Path()), expected) << c.what;
        EXPECT_EQ(Building().ProjectHeader.Name, c.marker) << c.what;
    }
}

TEST_F(Storage, BukkenWriteFailsWhereNoMarkerCanBeWritten) {
    EXPECT_FALSE(Bukken_Write(root / "missing"));
    EXPECT_FALSE(Bukken_Write({}));  // not into the current folder
}

// ---- the change test ----

TEST_F(Storage, ChangeTestComparesFileTimes) {
    using Arrange = void (*)(const fs::path& work, const fs::path& project);
    struct Case {
        const char* what;
        Arrange arrange;
        bool saved;
        bool archived;
    } cases[] = {
        {"everything stored", [](const fs::path&, const fs::path&) {}, true, true},
        {"a copy is missing", [](const fs::path&, const fs::path& p) { fs::remove(p / "a.tes"); }, false,
         true},
        {"a copy is older", [](const fs::path&, const fs::path& p) { Age(p / "a.tes", 100); }, false, true},
        {"a copy is newer than its work file",
         [](const fs::path& w, const fs::path&) { Age(w / "a.tes", 100); }, true, true},
        {"the archive is older than a work file",
         [](const fs::path&, const fs::path& p) { Age(p / kArchive, 100); }, true, false},
        {"the archive is missing", [](const fs::path&, const fs::path& p) { fs::remove(p / kArchive); }, true,
         false},
        {"a changed RangeMax file counts only for the archive",
         [](const fs::path& w, const fs::path&) { Age(w / "RangeMaxNew2.tes", -100); }, true, false},
        {"a missing RangeMax copy does not count",
         [](const fs::path&, const fs::path& p) { fs::remove(p / "RangeMaxNew2.tes"); }, true, true},
        {"copies named in another case",
         [](const fs::path&, const fs::path& p) { fs::rename(p / "a.tes", p / "A.TES"); }, true, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const fs::path work = dir / "work", project = dir / "project";
        WriteFiles(work, {{"a.tes", "1234"}, {"RangeMaxNew2.tes", "123456"}, {".hidden", "never compared"}});
        Age(work / ".hidden", -1000);
        WriteFiles(project, {{"a.tes", "1234"}, {"RangeMaxNew2.tes", "123456"}, {kArchive, "lzh"}});
        c.arrange(work, project);
        EXPECT_EQ(IsWorkSaved(work, project), c.saved) << c.what;
        EXPECT_EQ(IsWorkArchived(work, project), c.archived) << c.what;
    }
    EXPECT_EQ(msgs.progressMessages.back(), "デ ー タ を チ ェ ッ ク 中 で す");
    EXPECT_EQ(msgs.progressMaximum, 10);
    EXPECT_EQ(msgs.progressValues.back(), 10);
    EXPECT_FALSE(msgs.progressOpen);
}

TEST_F(Storage, ChangeTestCreatesAMissingProjectFolder) {
    WriteFiles(root / "work", {{"a.tes", "x"}});
    EXPECT_FALSE(IsWorkSaved(root / "work", root / "new" / "project"));
    EXPECT_TRUE(fs::is_directory(root / "new" / "project"));
    WriteFiles(root / "empty", {});
    EXPECT_TRUE(IsWorkSaved(root / "empty", root / "p2"));
}

// ---- plain copies ----

TEST_F(Storage, PlainSaveCopiesChangedFilesAndRemovesWhatIsGone) {
    const fs::path work = root / "work", project = root / "project";
    MakeProject(work, "物件",
                {{"same.tes", "work"},
                 {"newer.tes", "new"},
                 {"older.tes", "work"},
                 {"added.tes", "add"},
                 {kArchive, "work archive"},
                 {".hidden", "h"}});
    WriteFiles(work / "sub", {{"x.tes", "x"}});
    MakeProject(project, "物件",
                {{"same.tes", "kept"},
                 {"newer.tes", "old"},
                 {"older.tes", "stored"},
                 {"gone.tes", "stale"},
                 {kArchive, "stored archive"}});
    // Equal times count as the same file whatever the bytes; a stored copy that is newer
    // than the work file is copied back all the same.
    fs::last_write_time(project / "same.tes", fs::last_write_time(work / "same.tes"));
    Age(project / "newer.tes", 100);
    Age(work / "older.tes", 100);

    ASSERT_TRUE(CopyProjectFiles(work, project, StoreMode::Save));
    EXPECT_EQ(ReadFiles(project), (Files{{kMarker, MarkerBytes("物件")},
                                         {"same.tes", "kept"},
                                         {"newer.tes", "new"},
                                         {"older.tes", "work"},
                                         {"added.tes", "add"}}));
    EXPECT_FALSE(fs::exists(project / "sub"));
    EXPECT_FALSE(fs::exists(work / kArchive));
    EXPECT_EQ(fs::last_write_time(project / "older.tes"), fs::last_write_time(work / "older.tes"));
    EXPECT_TRUE(IsWorkSaved(work, project));
    EXPECT_EQ(msgs.progressMessages.front(), "デ ー タ を 保 存 中 で す");
}

TEST_F(Storage, LoadCreatesTheWorkFolderWithWritableCopiesOfReadOnlyFiles) {
    const fs::path project = root / "project", work = project / "Tmp";
    MakeProject(project, "物件", {{"a.tes", "aaa"}, {"ro.tes", "read only"}});
    fs::permissions(project / "ro.tes", fs::perms::owner_read);
    ASSERT_TRUE(CopyProjectFiles(project, work, StoreMode::Load));
    EXPECT_EQ(ReadFiles(work), ReadFiles(project));
    EXPECT_EQ(fs::status(project / "ro.tes").permissions(), fs::perms::owner_read);
    EXPECT_NE(fs::status(work / "ro.tes").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(msgs.progressMessages.front(), "デ ー タ を 読 込 中 で す");
    EXPECT_EQ(msgs.progressMaximum, 3 + 9 + static_cast<int64_t>(MarkerBytes("物件").size()));
    EXPECT_FALSE(msgs.progressOpen);
}

// A folder without a marker is the user's: a store adds the project and deletes nothing but
// an archive, which a plain store must not leave to be opened instead of the saved files.
TEST_F(Storage, StoresIntoAFolderOfTheUsersDeleteNothing) {
    const fs::path work = root / "work", folder = root / "mine";
    MakeProject(work, "物件", {{"a.tes", "a"}});
    const Files mine{{"letter.doc", "dear"}, {"a.bak", "b"}, {kArchive, "my own archive"}};
    for (bool archive : {false, true}) {
        fs::remove_all(folder);
        WriteFiles(folder, mine);
        ASSERT_TRUE(archive ? ArchiveProject(work, folder, StoreMode::Save)
                            : CopyProjectFiles(work, folder, StoreMode::Save));
        Files now = ReadFiles(folder);
        for (const auto& [name, bytes] : mine)
            if (name != kArchive) {
                EXPECT_EQ(now[name], bytes) << name << " archive " << archive;
            }
        EXPECT_EQ(now[kMarker], MarkerBytes("物件"));
        if (!archive) {
            EXPECT_EQ(now["a.tes"], "a");
            EXPECT_FALSE(now.contains(kArchive));
        }
    }
}

// A store that runs out of disk leaves every stored file as it was or as it is now, never
// half written, and removes nothing of the stored project.
TEST_F(Storage, PlainSaveOnAFullDiskKeepsTheStoredProject) {
    const fs::path work = root / "work", project = root / "project";
    const std::string bigNew(100000, 'n'), bigOld(100000, 'o');
    MakeProject(work, "物件", {{"a.tes", "new a"}, {"big.tes", bigNew}, {"z.tes", "new z"}});
    const Files stored{
        {kMarker, MarkerBytes("物件")}, {"a.tes", "old a"},   {"big.tes", bigOld}, {"z.tes", "old z"},
        {"gone.tes", "stale"},          {kArchive, "archive"}};
    WriteFiles(project, stored);
    bool copied;
    {
        FullDisk disk(1000);
        copied = CopyProjectFiles(work, project, StoreMode::Save);
    }
    EXPECT_FALSE(copied);
    const Files now = ReadFiles(project), current = ReadFiles(work);
    ASSERT_EQ(now.size(), stored.size());
    for (const auto& [name, bytes] : now) {
        const auto newer = current.find(name);
        EXPECT_TRUE(bytes == stored.at(name) || (newer != current.end() && bytes == newer->second)) << name;
    }
    EXPECT_EQ(now.at("big.tes"), bigOld);
    EXPECT_FALSE(msgs.progressOpen);
}

// ---- the archive ----

TEST_F(Storage, ArchiveSaveLeavesOnlyMarkerAndArchive) {
    const fs::path work = root / "work", project = root / "project";
    const Files files{
        {"a.tes", "aaa"}, {"Bukken.tes", HeaderBytes("物件")}, {"big.tes", std::string(5000, 'x')}};
    MakeProject(work, "物件", files);
    MakeProject(project, "古い", {{"a.tes", "old"}, {"old.tes", "gone"}});
    WriteFiles(project / "Tmp", {{"w.tes", "subfolders stay"}});

    ASSERT_TRUE(ArchiveProject(work, project, StoreMode::Save));
    const Files now = ReadFiles(project);
    EXPECT_EQ(now.size(), 2u);
    EXPECT_EQ(now.at(kMarker), MarkerBytes("物件"));
    EXPECT_EQ(now.at(kArchive), ReadFile(work / kArchive));
    EXPECT_TRUE(fs::exists(project / "Tmp" / "w.tes"));
    EXPECT_TRUE(IsWorkArchived(work, project));
    EXPECT_EQ(msgs.progressMessages.front(), "デ ー タ を 圧 縮 保 存 中 で す");

    std::vector<std::string> names;
    ASSERT_EQ(LhaListArchive(project / kArchive, names), 0);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bukken.tes", "a.tes", "big.tes", kMarker}));

    // Loading it back gives the work files; a plain store then removes the archive again.
    const fs::path again = root / "again";
    ASSERT_TRUE(ArchiveProject(project, again, StoreMode::Load));
    EXPECT_EQ(ReadFiles(again), With(files, kMarker, MarkerBytes("物件")));
    ASSERT_TRUE(CopyProjectFiles(work, project, StoreMode::Save));
    EXPECT_EQ(ReadFiles(project), With(files, kMarker, MarkerBytes("物件")));
    EXPECT_FALSE(fs::exists(work / kArchive));
}

// The stored project is touched only once the new archive reads back and both files are
// copied beside it; a failure before leaves it whole.
TEST_F(Storage, FailedArchiveSaveKeepsTheStoredProject) {
    using Arrange = void (*)(const fs::path& work, const fs::path& project);
    struct Case {
        const char* what;
        Arrange arrange;
        rlim_t fileLimit;
        std::string error;  // empty: not checked
    } cases[] = {
        {"a work file the archive cannot hold",
         [](const fs::path& w, const fs::path&) { WriteFile(w / "😀.tes", "x"); }, RLIM_INFINITY,
         UnlhaErrorText(kLhaErrorFileOpen)},
        {"the archive cannot be put in place",
         [](const fs::path&, const fs::path& p) {
             WriteFiles(p / kArchive, {{"in the way", "x"}});
         },
         RLIM_INFINITY, ""},
        {"the disk is full",
         [](const fs::path& w, const fs::path&) { WriteFile(w / "noise.tes", Noise(60000)); }, 20000, ""},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const fs::path work = dir / "work", project = dir / "project";
        MakeProject(work, "物件", {{"a.tes", "new"}});
        MakeProject(project, "物件", {{"a.tes", "old"}, {"b.tes", "old b"}});
        c.arrange(work, project);
        const Files before = ReadFiles(project);
        msgs.shown.clear();
        bool stored;
        {
            FullDisk disk(c.fileLimit);
            stored = ArchiveProject(work, project, StoreMode::Save);
        }
        EXPECT_FALSE(stored) << c.what;
        EXPECT_EQ(ReadFiles(project), before) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(msgs.LastText(), c.error) << c.what;
        }
        EXPECT_FALSE(msgs.progressOpen) << c.what;
    }
}

TEST_F(Storage, ArchiveLoadOfADamagedArchiveFails) {
    const fs::path project = root / "project";
    MakeProject(project, "物件", {{kArchive, "this is no archive"}});
    EXPECT_FALSE(ArchiveProject(project, project / "Tmp", StoreMode::Load));
    EXPECT_EQ(msgs.LastText(), UnlhaErrorText(kLhaErrorFileStyle));
    EXPECT_FALSE(msgs.progressOpen);
}

// ---- the dialog: showing the pages ----

TEST_F(Storage, OpenPageStartsAtTheLastProjectOrTheNewestExistingRecentFolder) {
    fs::create_directories(root / "h0");
    fs::create_directories(root / "h2");
    MakeProject(root / "last", "前回の物件", {});
    struct Case {
        const char* what;
        Files values;
        fs::path last;
        fs::path folder;
    } cases[] = {
        {"no history", {}, {}, prog},
        {"newest existing entry wins",
         {{"Count", "3"},
          {"H0", (root / "h0").string()},
          {"H1", (root / "nope").string()},
          {"H2", (root / "h2").string()}},
         {},
         root / "h0"},
        {"missing entries are skipped",
         {{"Count", "3"}, {"H0", (root / "nope").string()}, {"H2", (root / "h2").string()}},
         {},
         root / "h2"},
        {"the count is read as a number", {{"Count", "x2"}, {"H2", (root / "h2").string()}}, {}, root / "h2"},
        {"a damaged count", {{"Count", "-"}, {"H0", (root / "h0").string()}}, {}, root / "h0"},
        {"the last project comes first",
         {{"Count", "1"}, {"H0", (root / "h0").string()}},
         root / "last",
         root / "last"},
    };
    for (const auto& c : cases) {
        registry.DeleteKey("TeskMenu");
        for (const auto& [name, value] : c.values) registry.WriteString("TeskMenu\\HistoryFile", name, value);
        AppState().LastProjectFolder = c.last;
        AppState().FileDialogResult = kDialogDone;
        FileFormLogic logic = Dialog(tbs_Page10);
        EXPECT_EQ(logic.OpenPageFolder, c.folder) << c.what;
        EXPECT_EQ(AppState().FileDialogResult, kDialogCancelled) << c.what;
        const bool project = c.folder == root / "last";
        EXPECT_EQ(logic.pn_File11.text, project ? "前回の物件" : "") << c.what;
        EXPECT_EQ(logic.pn_File12.text, project ? "last" : "") << c.what;
    }
}

TEST_F(Storage, SavePagesStartAtTheProjectOrTheProgramFolder) {
    MakeProject(root / "site" / "P1", "工事Ａ", {});
    OpenProjectState(root / "site" / "P1", "工事Ａ", {});
    FileFormLogic save = Dialog(tbs_Page20);
    EXPECT_EQ(save.SavePageFolder, root / "site" / "P1");
    EXPECT_EQ(save.pn_File21.text, "工事Ａ");
    EXPECT_EQ(save.pn_File22.text, "P1");
    FileFormLogic saveAs = Dialog(tbs_Page30);
    EXPECT_EQ(saveAs.SaveAsPageFolder, root / "site");
    EXPECT_EQ(saveAs.pn_File31.text, "工事Ａ");
    EXPECT_EQ(saveAs.ed_File31, "工事Ａ");
    EXPECT_EQ(saveAs.lbl_File31.text, "");

    // An unnamed project saves from the program folder.
    auto& st = AppState();
    st.ProjectFolder = st.SaveFolder = prog;
    st.WorkDir = prog / "Tmp";
    st.ProjectName = "";
    EXPECT_EQ(Dialog(tbs_Page30).SaveAsPageFolder, prog);
    EXPECT_EQ(Dialog(tbs_Page30).lbl_File31.text, "");
    st.SaveFolder.clear();
    EXPECT_EQ(Dialog(tbs_Page20).SavePageFolder, prog);
    EXPECT_TRUE(msgs.shown.empty());
}

// ---- the dialog: choosing folders and names ----

TEST_F(Storage, ChoosingAFolderOnTheOpenPage) {
    MakeProject(root / "p", "ビル新築", {});
    fs::create_directories(root / "plain");
    FileFormLogic logic = Dialog(tbs_Page10);
    logic.ChooseOpenFolder(root / "p");
    EXPECT_EQ(logic.OpenPageFolder, root / "p");
    EXPECT_EQ(logic.pn_File11.text, "ビル新築");
    EXPECT_FALSE(logic.pn_File11.alert);
    EXPECT_EQ(logic.pn_File12.text, "p");
    logic.ChooseOpenFolder(root / "plain/");
    EXPECT_EQ(logic.pn_File11.text, "物件データが存在しません。");
    EXPECT_TRUE(logic.pn_File11.alert);
    EXPECT_EQ(logic.pn_File12.text, "plain");
}

TEST_F(Storage, NameTestOfTheSaveAsPage) {
    const fs::path site = root / "site";
    MakeProject(site / "ある", "ＡＢＣＤＥＦＧＨＩＪ", {});
    MakeProject(site / "odd", "aＡＢＣＤＥＦＧＨＩ", {});
    MakeProject(site / "short", "短い", {});
    struct Case {
        const char* what;
        fs::path chosen;  // empty: the name was typed
        std::string name;
        std::string label;
        bool alert;
        bool beep;
    } cases[] = {
        {"fresh name", {}, "新しい", "", false, false},
        {"empty name", {}, "", "フォルダー名称を入力して下さい", true, true},
        {"existing project, cut to 16 bytes",
         {},
         "ある",
         "すでに物件が存在しています。（ ＡＢＣＤＥＦＧＨ ）",
         true,
         false},
        {"a cut never splits a character",
         {},
         "odd",
         "すでに物件が存在しています。（ aＡＢＣＤＥＦＧ ）",
         true,
         false},
        {"short project name", {}, "short", "すでに物件が存在しています。（ 短い ）", true, false},
        {"folder separator", {}, "a/b", kBadName, true, true},
        {"parent folder", {}, "..", kBadName, true, true},
        {"spaces only", {}, "   ", kBadName, true, true},
        {"leading space", {}, " 新しい", kBadName, true, true},
        {"trailing space", {}, "新しい ", kBadName, true, true},
        {"a space inside", {}, "新 しい", "", false, false},
        {"255 bytes", {}, Kanji(85), "", false, false},
        {"256 bytes", {}, Kanji(85) + "a", kBadName, true, true},
        {"a project folder chosen", site / "ある", "x", "このフォルダーには保存できません", true, true},
        {"a plain folder chosen", site, "ある", "すでに物件が存在しています。（ ＡＢＣＤＥＦＧＨ ）", true,
         false},
    };
    for (const auto& c : cases) {
        FileFormLogic logic = Dialog(tbs_Page30);
        logic.SaveAsPageFolder = site;
        msgs.beeps = 0;
        if (c.chosen.empty()) {
            logic.NameChanged(c.name);
        } else {
            logic.ed_File31 = c.name;
            logic.ChooseSaveAsFolder(c.chosen);
            EXPECT_EQ(logic.SaveAsPageFolder, c.chosen) << c.what;
        }
        EXPECT_EQ(logic.lbl_File31.text, c.label) << c.what;
        EXPECT_EQ(logic.lbl_File31.alert, c.alert) << c.what;
        EXPECT_EQ(msgs.beeps > 0, c.beep) << c.what;
    }
}

// ---- the dialog: open ----

TEST_F(Storage, OpenRefusesFoldersThatHoldNoProject) {
    MakeProject(root / "p" / "Tmp", "作業", {});
    MakeProject(root / "p" / "tmp2" / "TMP", "作業", {});
    fs::create_directories(root / "plain");
    WriteFiles(prog / "Tmp", {{"unsaved.tes", "still here"}});
    struct Case {
        fs::path folder;
        const char* error;
    } cases[] = {
        {root / "p" / "Tmp", "このフォルダーは使用できません。\r\r"},
        {root / "p" / "tmp2" / "TMP/", "このフォルダーは使用できません。\r\r"},
        {root / "plain", "この場所には物件が存在しません。\r\r"},
        {root / "missing", "この場所には物件が存在しません。\r\r"},
        {{}, "この場所には物件が存在しません。\r\r"},
    };
    for (const auto& c : cases) {
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.OpenPageFolder = c.folder;
        msgs.beeps = 0;
        EXPECT_FALSE(logic.Open()) << c.folder;
        EXPECT_EQ(msgs.LastText(), c.error) << c.folder;
        EXPECT_EQ(msgs.beeps, 1) << c.folder;
        EXPECT_EQ(AppState().WorkDir, prog / "Tmp");
        EXPECT_EQ(AppState().SaveFolder, prog);
        EXPECT_EQ(AppState().FileDialogResult, kDialogCancelled);
    }
    EXPECT_EQ(ReadFiles(prog / "Tmp"), (Files{{"unsaved.tes", "still here"}}));
}

TEST_F(Storage, OpenLoadsAPlainOrArchivedProjectAndClearsThePreviousWorkFolder) {
    const Files files{{"a.tes", "aaa"}, {"Bukken.tes", HeaderBytes("ビル")}};
    MakeProject(root / "plain", "ビル", files);
    MakeProject(root / "work", "ビル", files);
    ASSERT_TRUE(ArchiveProject(root / "work", root / "packed", StoreMode::Save));
    for (const char* name : {"plain", "packed"}) {
        const fs::path folder = root / name;
        OpenProjectState(root / "previous", "前", {{"old.tes", "x"}});
        history.clear();
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.ChooseOpenFolder(folder);
        ASSERT_TRUE(logic.Open()) << name;
        const auto& st = AppState();
        EXPECT_EQ(st.FileDialogResult, kDialogDone) << name;
        EXPECT_EQ(st.ProjectFolder, folder);
        EXPECT_EQ(st.SaveFolder, folder);
        EXPECT_EQ(st.WorkDir, folder / "Tmp");
        EXPECT_EQ(st.ProjectName, "ビル");
        EXPECT_EQ(st.LastProjectFolder, folder);
        EXPECT_EQ(history, std::vector<fs::path>{folder});
        EXPECT_EQ(ReadFiles(folder / "Tmp"), With(files, kMarker, MarkerBytes("ビル"))) << name;
        EXPECT_FALSE(fs::exists(root / "previous" / "Tmp")) << name;
    }
}

// An archive save cut short after its commit was recorded: the open finishes it and loads
// the new archive, not the old plain files, and leaves no temporary behind.
TEST_F(Storage, OpenFinishesASaveACrashLeftBehind) {
    const Files files{{"a.tes", "new"}, {"Bukken.tes", HeaderBytes("ビル")}};
    MakeProject(root / "work", "ビル", files);
    ASSERT_TRUE(ArchiveProject(root / "work", root / "packed", StoreMode::Save));
    const fs::path folder = root / "project";
    MakeProject(folder, "ビル", {{"a.tes", "old"}, {"b.tes", "old b"}});
    const fs::path temp = folder / ".TeskData.Lzh.tmp42";
    fs::copy_file(root / "packed" / kArchive, temp);
    WriteFile(folder / ".b.tes.tmp7", "a temporary of a save that never committed");
    WriteFile(folder / kCommitFileName,
              test::CommitFileBytes({{temp.filename(), kArchive}}, {"a.tes", "b.tes"}, true));

    FileFormLogic logic = Dialog(tbs_Page10);
    logic.ChooseOpenFolder(folder);
    ASSERT_TRUE(logic.Open());
    EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
    EXPECT_EQ(ReadFiles(folder / "Tmp"), With(files, kMarker, MarkerBytes("ビル")));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{kArchive, kMarker}));
}

TEST_F(Storage, OpenAfterAnUnfinishedRun) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        const fs::path folder = root / "p";
        fs::remove_all(folder);
        MakeProject(folder, "物件", {{"a.tes", "stored"}});
        MakeProject(folder / "Tmp", "物件", {{"a.tes", "unsaved"}, {"extra.tes", "left over"}});
        OpenProjectState(root / "previous", "前", {{"old.tes", "x"}});
        AppState().LastProjectFolder = root / "elsewhere";
        history.clear();
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.OpenPageFolder = folder;
        msgs.Answer({answer});
        ASSERT_TRUE(logic.Open());
        EXPECT_EQ(msgs.shown.back().text, kUnfinished);
        EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesNo);
        const auto& st = AppState();
        EXPECT_EQ(st.FileDialogResult, kDialogDone);
        EXPECT_EQ(st.SaveFolder, folder);
        EXPECT_EQ(st.WorkDir, folder / "Tmp");
        EXPECT_FALSE(fs::exists(root / "previous" / "Tmp"));
        const Files work = ReadFiles(folder / "Tmp");
        if (answer == MsgResult::Yes) {
            EXPECT_EQ(work.at("a.tes"), "unsaved");
            EXPECT_EQ(work.count("extra.tes"), 1u);
            EXPECT_TRUE(history.empty());
            EXPECT_EQ(st.LastProjectFolder, root / "elsewhere");
        } else {
            EXPECT_EQ(work, ReadFiles(folder));
            EXPECT_EQ(history, std::vector<fs::path>{folder});
            EXPECT_EQ(st.LastProjectFolder, folder);
        }
    }
}

// The open project's work folder holds a marker after every save; opening the same project
// again reloads it without taking it for an unfinished run.
TEST_F(Storage, ReopeningTheOpenProjectReloadsIt) {
    const fs::path folder = root / "p";
    MakeProject(folder, "物件", {{"a.tes", "stored"}});
    OpenProjectState(folder, "物件", {{"a.tes", "unsaved"}});
    FileFormLogic logic = Dialog(tbs_Page10);
    logic.OpenPageFolder = folder;
    ASSERT_TRUE(logic.Open());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(ReadFile(folder / "Tmp" / "a.tes"), "stored");
}

// Opening the open project again takes the stored files over its work folder: a file that the
// earlier open changed (even to the stored time and length), one it added (a run's mark among
// them), one under another case of a stored name, a subfolder, a hidden file and a link all
// give way, so that the folder holds exactly the project's files; a file that holds its
// stored bytes is left as it lies.
TEST_F(Storage, ReopeningLeavesExactlyTheProjectsFilesInTheWorkFolder) {
    const fs::path folder = root / "p", work = folder / "Tmp";
    MakeProject(folder, "物件", {{"a.tes", "stored"}, {"Level1.tes", "results"}, {"Grid.tes", "grid"}});
    AgeAll(folder);
    auto open = [&] {
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.OpenPageFolder = folder;
        ASSERT_TRUE(logic.Open());
        EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
    };
    open();
    ASSERT_EQ(ReadFiles(work), ReadFiles(folder));
    struct stat grid {};
    ASSERT_EQ(::stat((work / "Grid.tes").c_str(), &grid), 0);

    WriteFile(work / "Level1.tes", "RESULTS");
    fs::last_write_time(work / "Level1.tes", fs::last_write_time(folder / "Level1.tes"));
    fs::rename(work / "a.tes", work / "A.TES");
    WriteFile(work / kRunUnfinishedFile, "R");
    WriteFile(work / "Level2.tes", "stale");
    fs::create_directories(work / "sub");
    WriteFile(work / "sub" / "Level3.tes", "stale");
    WriteFile(work / ".hidden", "stale");
    fs::create_symlink(folder / "Grid.tes", work / "Link.tes");
    open();

    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Grid.tes", "Level1.tes", "a.tes", kMarker}));
    EXPECT_EQ(ReadFiles(work), ReadFiles(folder));
    struct stat now {};
    ASSERT_EQ(::stat((work / "Grid.tes").c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, grid.st_ino);
    EXPECT_TRUE(IsWorkSaved(work, folder));
}

// The modes of every stored file, so that a change to any of them shows.
std::map<std::string, fs::perms> Modes(const fs::path& dir) {
    std::map<std::string, fs::perms> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = e.status().permissions();
    return out;
}

// An open reads the stored project and changes nothing of it, the modes of files set read-only
// in a writable project folder included; the work copies are the program's to write.
TEST_F(Storage, OpenLeavesTheStoredFilesModesAndGivesWritableCopies) {
    const fs::path folder = root / "p", work = folder / "Tmp";
    MakeProject(folder, "物件", {{"ro.tes", "r"}, {"owner.tes", "o"}, {"group.tes", "g"}, {"rw.tes", "w"}});
    fs::permissions(folder / "ro.tes",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder / "owner.tes", fs::perms::owner_read);
    fs::permissions(folder / "group.tes",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
    const auto modes = Modes(folder);
    const Files stored = ReadFiles(folder);
    for (bool again : {false, true}) {  // a first open, then the reopen of the open project
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.OpenPageFolder = folder;
        ASSERT_TRUE(logic.Open());
        ASSERT_EQ(AppState().FileDialogResult, kDialogDone) << again;
        EXPECT_EQ(Modes(folder), modes) << again;
        EXPECT_EQ(ReadFiles(folder), stored) << again;
        for (const auto& [name, mode] : Modes(work))
            EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none) << name << again;
    }
}

// A work folder that is a link is replaced by a real folder before a load writes or removes
// anything: the plain and the archive load, and the reopen of the open project whose work
// folder became a link, leave the folder it leads to as it was.
TEST_F(Storage, LoadsIntoAWorkFolderThatIsALinkNeverReachWhatItLeadsTo) {
    enum class Load { Copy, Archive, Reopen };
    for (Load load : {Load::Copy, Load::Archive, Load::Reopen}) {
        const std::string name = "p" + std::to_string(static_cast<int>(load));
        const fs::path folder = root / name, work = folder / "Tmp", scratch = root / (name + "-scratch");
        const Files files{{"a.tes", "aaa"}};
        MakeProject(folder, "物件", files);
        if (load == Load::Archive) {
            MakeProject(root / "w", "物件", files);
            ASSERT_TRUE(ArchiveProject(root / "w", folder, StoreMode::Save));
        }
        if (load == Load::Reopen) OpenProjectState(folder, "物件", {});
        fs::remove_all(work);
        WriteFiles(scratch, {{"a.tes", "mine"}, {"letter.doc", "dear"}, {".hidden", "h"}});
        WriteFiles(scratch / "sub", {{"more.txt", "more"}});
        fs::create_directory_symlink(scratch, work);
        const auto before = test::TreeListing(scratch);
        if (load == Load::Reopen) {
            FileFormLogic logic = Dialog(tbs_Page10);
            logic.OpenPageFolder = folder;
            ASSERT_TRUE(logic.Open());
            EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
        } else {
            EXPECT_TRUE(load == Load::Copy ? CopyProjectFiles(folder, work, StoreMode::Load)
                                           : ArchiveProject(folder, work, StoreMode::Load));
        }
        EXPECT_EQ(test::TreeListing(scratch), before) << name;
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(work))) << name;
        EXPECT_EQ(ReadFiles(work), With(files, kMarker, MarkerBytes("物件"))) << name;
    }
}

TEST_F(Storage, CancelKeepsTheCurrentProject) {
    MakeProject(root / "p", "物件", {{"a.tes", "x"}});
    OpenProjectState(root / "current", "今の物件", {{"unsaved.tes", "work"}});
    const ProjectState before = AppState();
    FileFormLogic logic = Dialog(tbs_Page10);
    logic.ChooseOpenFolder(root / "p");
    EXPECT_TRUE(logic.Cancel());
    logic.FormClose();
    const auto& st = AppState();
    EXPECT_EQ(st.FileDialogResult, kDialogCancelled);
    EXPECT_EQ(st.WorkDir, before.WorkDir);
    EXPECT_EQ(st.SaveFolder, before.SaveFolder);
    EXPECT_EQ(st.ProjectName, "今の物件");
    EXPECT_EQ(ReadFile(root / "current" / "Tmp" / "unsaved.tes"), "work");
    EXPECT_FALSE(fs::exists(root / "p" / "Tmp"));
}

TEST_F(Storage, ClosingWithoutAButtonIsCancelled) {
    MakeProject(root / "p", "物件", {});
    FileFormLogic first = Dialog(tbs_Page10);
    first.OpenPageFolder = root / "p";
    ASSERT_TRUE(first.Open());
    first.FormClose();
    EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
    FileFormLogic second = Dialog(tbs_Page10);
    second.FormClose();
    EXPECT_EQ(AppState().FileDialogResult, kDialogCancelled);
}

// A load that fails gives result 7 and leaves nothing that a later save could write over
// the project it came from, also when it loads the open project again over its work folder.
TEST_F(Storage, FailedOpenLeavesNothingToSaveOverTheSource) {
    struct Case {
        const char* what;
        bool archived, reopened;
    } cases[] = {{"plain", false, false}, {"archived", true, false}, {"reopened", false, true}};
    for (const auto& c : cases) {
        const fs::path folder = root / c.what;
        const Files files{{"a.tes", "aaa"}, {"big.tes", std::string(100000, 'b')}, {"z.tes", "zzz"}};
        MakeProject(folder, "物件", files);
        if (c.archived) {
            MakeProject(root / "w", "物件", files);
            ASSERT_TRUE(ArchiveProject(root / "w", folder, StoreMode::Save));
        }
        const Files stored = ReadFiles(folder);
        if (c.reopened)
            OpenProjectState(folder, "物件", {{"big.tes", "changed"}});
        else
            OpenProjectState(root / "previous", "前", {});
        history.clear();
        FileFormLogic logic = Dialog(tbs_Page10);
        logic.OpenPageFolder = folder;
        {
            FullDisk disk(1000);
            ASSERT_TRUE(logic.Open()) << c.what;
        }
        const auto& st = AppState();
        EXPECT_EQ(st.FileDialogResult, kDialogFailed) << c.what;
        EXPECT_EQ(msgs.LastText(), kLoadFailed) << c.what;
        EXPECT_EQ(st.ProjectName, "") << c.what;
        EXPECT_TRUE(st.SaveFolder.empty()) << c.what;
        EXPECT_TRUE(st.WorkDir.empty()) << c.what;
        EXPECT_NE(st.LastProjectFolder, folder) << c.what;
        EXPECT_TRUE(history.empty()) << c.what;
        EXPECT_FALSE(fs::exists(folder / "Tmp")) << c.what;

        FileFormLogic save = Dialog(tbs_Page20);
        EXPECT_TRUE(save.Save(false));
        EXPECT_EQ(st.FileDialogResult, kDialogFailed) << c.what;
        EXPECT_EQ(ReadFiles(folder), stored) << c.what;
    }
}

// A project folder from elsewhere whose commit file reaches beyond it: neither the open nor a
// save of the opened project (plain or archived, with the commit file in the work folder too)
// touches anything outside, and the commit file is told once as damaged data.
TEST_F(Storage, HostileCommitFilesNeverReachOutsideOnOpenOrSave) {
    int n = 0;
    for (const auto& c : test::HostileCommits()) {
        const fs::path site = root / ("site" + std::to_string(++n)), folder = site / "proj";
        MakeProject(folder, "物件", {{"a.tes", "stored a"}});
        AgeAll(folder);
        c.arrange(folder, site / "outside");
        const auto outside = test::TreeListing(site / "outside");
        msgs.shown.clear();
        FileFormLogic open = Dialog(tbs_Page10);
        open.ChooseOpenFolder(folder);
        ASSERT_TRUE(open.Open()) << c.what;
        EXPECT_EQ(AppState().FileDialogResult, kDialogDone) << c.what;
        EXPECT_EQ(msgs.Texts(), std::vector<std::string>{std::string(kDataDamagedMessage) + folder.string()})
            << c.what;
        EXPECT_TRUE(fs::exists(folder / kCommitFileName)) << c.what;
        EXPECT_EQ(ReadFile(folder / "Tmp" / "a.tes"), "stored a") << c.what;

        c.arrange(folder / "Tmp", site / "outside");
        for (bool archive : {false, true}) {
            WriteFile(folder / "Tmp" / "a.tes", archive ? "archived a" : "saved a");
            FileFormLogic save = Dialog(tbs_Page20);
            ASSERT_TRUE(save.Save(archive)) << c.what;
            EXPECT_EQ(AppState().FileDialogResult, kDialogDone) << c.what << archive;
        }
        EXPECT_EQ(test::TreeListing(site / "outside"), outside) << c.what;
        std::vector<std::string> stored;
        ASSERT_EQ(LhaListArchive(folder / kArchive, stored), kLhaOk) << c.what;
        for (const auto& name : stored) EXPECT_FALSE(IsCommitFileOrTemp(name)) << c.what << " " << name;
    }
}

// An archived project from elsewhere whose archive holds a commit file naming a file outside
// (and a temporary): the archive is refused as hostile, nothing of it lands in the work folder
// and the file outside stays.
TEST_F(Storage, AnArchiveHoldingACommitFileIsRefusedOnOpen) {
    const fs::path folder = root / "packed", outside = root / "outside";
    WriteFile(outside / "victim.tes", "the user's own file");
    MakeProject(folder, "物件", {});
    WriteFile(folder / kArchive,
              test::RawArchive({{Utf8ToSjis(kMarker), MarkerBytes("物件")},
                                {kCommitFileName, test::CommitFileBytes({}, {outside / "victim.tes"}, true)},
                                {".a.tes.tmp1", "evil"}}));
    FileFormLogic open = Dialog(tbs_Page10);
    open.ChooseOpenFolder(folder);
    ASSERT_TRUE(open.Open());
    EXPECT_NE(AppState().FileDialogResult, kDialogDone);
    const auto texts = msgs.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), UnlhaErrorText(kLhaErrorFileStyle)), texts.end());
    EXPECT_FALSE(fs::exists(folder / "Tmp" / kCommitFileName));
    EXPECT_EQ(ReadFile(outside / "victim.tes"), "the user's own file");
}

// ---- the dialog: save ----

TEST_F(Storage, SaveStoresPlainlyOrAsArchive) {
    const fs::path folder = root / "p";
    MakeProject(folder, "古い名前", {{"a.tes", "old"}, {"gone.tes", "x"}});
    AgeAll(folder);
    for (bool archive : {false, true}) {
        OpenProjectState(folder, "物件", {{"a.tes", "new"}, {"Bukken.tes", HeaderBytes("新しい名前")}});
        FileFormLogic logic = Dialog(tbs_Page20);
        logic.ChooseSaveFolder(root.Path());
        EXPECT_EQ(logic.SavePageFolder, root.Path());
        ASSERT_TRUE(logic.Save(archive));
        EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
        EXPECT_EQ(ReadFile(folder / "Tmp" / kMarker), MarkerBytes("新しい名前"));
        Files stored = ReadFiles(folder);
        EXPECT_EQ(stored.at(kMarker), MarkerBytes("新しい名前"));
        if (archive) {
            EXPECT_EQ(stored.size(), 2u);
            EXPECT_TRUE(IsWorkArchived(folder / "Tmp", folder));
        } else {
            EXPECT_EQ(stored, ReadFiles(folder / "Tmp"));
            EXPECT_TRUE(IsWorkSaved(folder / "Tmp", folder));
        }
    }
}

TEST_F(Storage, FailedSaveReportsIt) {
    const fs::path folder = root / "p";
    MakeProject(folder, "物件", {});
    WriteFiles(folder / "a.tes", {{"blocking", "a folder where the file should go"}});
    OpenProjectState(folder, "物件", {{"a.tes", "new"}});
    FileFormLogic logic = Dialog(tbs_Page20);
    ASSERT_TRUE(logic.Save(false));
    EXPECT_EQ(AppState().FileDialogResult, kDialogFailed);
    EXPECT_EQ(msgs.LastText(), kSaveFailed);
    EXPECT_EQ(AppState().SaveFolder, folder);
}

// A project on a medium that refuses writes (read-only, or a folder locked against changes):
// its open and a save into it say that the folder cannot be written, not that the disk may be
// full, and the stored files stay as they were.
TEST_F(Storage, AFolderThatCannotBeWrittenIsToldAsSuch) {
    enum class Medium { ReadOnly, Locked };
    for (Medium medium : {Medium::ReadOnly, Medium::Locked}) {
        const fs::path place = root / (medium == Medium::ReadOnly ? "cd" : "locked");
        const fs::path folder = place / "p";
        test::ReadOnlyMedium cd(place);
        if (medium == Medium::ReadOnly && !cd.mounted()) continue;  // no right to mount here
        MakeProject(folder, "物件", {{"a.tes", "stored"}});
        const Files stored = ReadFiles(folder);
        std::optional<test::LockedFolder> lock;
        if (medium == Medium::ReadOnly) {
            ASSERT_TRUE(cd.Seal());
        } else {
            lock.emplace(folder);
            if (!lock->locked()) continue;
        }
        const std::string expected = "フォルダに書き込めません。\r\r" + folder.string() + "\r\r";

        OpenProjectState(root / "previous", "前", {});
        FileFormLogic open = Dialog(tbs_Page10);
        open.OpenPageFolder = folder;
        ASSERT_TRUE(open.Open());
        EXPECT_EQ(AppState().FileDialogResult, kDialogFailed);
        EXPECT_EQ(msgs.LastText(), expected);

        OpenProjectState(root / "work", "物件", {{"a.tes", "changed"}});
        AppState().SaveFolder = folder;
        FileFormLogic save = Dialog(tbs_Page20);
        ASSERT_TRUE(save.Save(false));
        EXPECT_EQ(AppState().FileDialogResult, kDialogFailed);
        EXPECT_EQ(msgs.LastText(), expected);
        EXPECT_EQ(ReadFiles(folder), stored);
    }
}

// ---- the dialog: save as ----

TEST_F(Storage, SaveAsRefusesNamesAndFolders) {
    const fs::path site = root / "site";
    MakeProject(root / "inproject", "物件", {});
    fs::create_directories(site);
    struct Case {
        const char* what;
        fs::path folder;
        std::string name;
        std::string error;  // empty: the status label asks for a name
    } cases[] = {
        {"empty name", site, "", ""},
        {"work folder name", site, "tmp",
         "このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。"},
        {"work folder name, upper case", site, "TMP",
         "このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。"},
        {"inside a work folder", root / "prog" / "Tmp", "new", "このフォルダーは使用できません。\r\r"},
        {"inside a project folder", root / "inproject", "new",
         "このフォルダーは物件フォルダーです。\r\r物件フォルダーには保存できません。\r\r他のフォルダーを指定"
         "して下さい。"},
        {"slash", site, "a/b", kBadName},
        {"backslash", site, "a\\b", kBadName},
        {"dot", site, ".", kBadName},
        {"dot dot", site, "..", kBadName},
        {"absolute path", site, "/etc", kBadName},
        {"control character", site, "a\tb", kBadName},
        {"reserved character", site, "a:b", kBadName},
        {"no Shift-JIS form", site, "家😀", kBadName},
        {"spaces only", site, " ", kBadName},
        {"leading space", site, " a", kBadName},
        {"trailing space", site, "a ", kBadName},
        {"over 255 bytes", site, Kanji(86), kBadName},
    };
    for (const auto& c : cases) {
        for (bool archive : {false, true}) {
            FileFormLogic logic = Dialog(tbs_Page30);
            logic.SaveAsPageFolder = c.folder;
            logic.ed_File31 = c.name;
            msgs.shown.clear();
            msgs.beeps = 0;
            EXPECT_FALSE(logic.SaveAs(archive)) << c.what;
            EXPECT_EQ(msgs.beeps, 1) << c.what;
            if (c.error.empty()) {
                EXPECT_TRUE(msgs.shown.empty()) << c.what;
                EXPECT_EQ(logic.lbl_File31.text, "フォルダー名称を入力して下さい") << c.what;
                EXPECT_TRUE(logic.lbl_File31.alert) << c.what;
            } else {
                EXPECT_EQ(msgs.LastText(), c.error) << c.what;
            }
            EXPECT_EQ(AppState().SaveFolder, prog) << c.what;
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(site), fs::directory_iterator()), 0);
    EXPECT_FALSE(fs::exists(prog / "Tmp" / "new"));
    EXPECT_FALSE(fs::exists(root / "inproject" / "new"));
}

TEST_F(Storage, SaveAsIntoANewFolder) {
    const fs::path site = root / "site";
    fs::create_directories(site);
    for (bool archive : {false, true}) {
        const std::string name = archive ? "圧縮" : "通常";
        WriteFiles(prog / "Tmp", {{"a.tes", "a"}, {"Bukken.tes", HeaderBytes("物件")}});
        history.clear();
        FileFormLogic logic = Dialog(tbs_Page30);
        logic.SaveAsPageFolder = site;
        logic.NameChanged(name);
        ASSERT_TRUE(logic.SaveAs(archive));
        const auto& st = AppState();
        EXPECT_EQ(st.FileDialogResult, kDialogDone);
        EXPECT_EQ(st.ProjectFolder, site / name);
        EXPECT_EQ(st.SaveFolder, site / name);
        EXPECT_EQ(st.WorkDir, prog / "Tmp");
        EXPECT_EQ(st.LastProjectFolder, site / name);
        EXPECT_EQ(history, std::vector<fs::path>{site / name});
        EXPECT_EQ(ReadFile(site / name / kMarker), MarkerBytes("物件"));
        EXPECT_EQ(fs::exists(site / name / kArchive), archive);
        EXPECT_EQ(fs::exists(site / name / "a.tes"), !archive);
        // Back to the unnamed project for the next round.
        AppState().ProjectFolder = AppState().SaveFolder = prog;
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Storage, SaveAsOverAnExistingProjectAsksFirst) {
    const fs::path site = root / "site";
    for (bool archive : {false, true}) {
        for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            fs::remove_all(site);
            MakeProject(site / "old", "古い物件", {{"a.tes", "old"}, {"only-old.tes", "x"}});
            AgeAll(site / "old");
            const Files before = ReadFiles(site / "old");
            WriteFiles(prog / "Tmp", {{"a.tes", "new"}, {"Bukken.tes", HeaderBytes("新しい")}});
            FileFormLogic logic = Dialog(tbs_Page30);
            logic.SaveAsPageFolder = site;
            logic.NameChanged("old");
            EXPECT_EQ(logic.lbl_File31.text, "すでに物件が存在しています。（ 古い物件 ）");
            msgs.Answer({answer});
            EXPECT_EQ(logic.SaveAs(archive), answer == MsgResult::Yes);
            EXPECT_EQ(msgs.shown.back().text, archive ? "この物件はすでに存在しています。\r\r上書きしますか。"
                                                        "上書きすると以前のデータは削除されます。"
                                                      : "この物件はすでに存在しています。\r\r上書きしますか。"
                                                        "\r\r上書きすると以前のデータは削除されます。");
            EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesNo);
            const Files now = ReadFiles(site / "old");
            if (answer == MsgResult::No) {
                EXPECT_EQ(now, before);
                EXPECT_EQ(AppState().SaveFolder, prog);
            } else {
                EXPECT_EQ(now.count("only-old.tes"), 0u);
                EXPECT_EQ(now.at(kMarker), MarkerBytes("新しい"));
                EXPECT_EQ(AppState().SaveFolder, site / "old");
                AppState().ProjectFolder = AppState().SaveFolder = prog;
            }
        }
    }
}

// Saving into a folder of the user's asks first and never deletes the user's files.
TEST_F(Storage, SaveAsIntoAFolderWithOtherFilesAsksFirst) {
    const fs::path site = root / "site";
    const Files mine{{"letter.doc", "dear"}, {"a.tes", "mine"}};
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        fs::remove_all(site);
        WriteFiles(site / "docs", mine);
        WriteFiles(prog / "Tmp", {{"b.tes", "project"}});
        FileFormLogic logic = Dialog(tbs_Page30);
        logic.SaveAsPageFolder = site;
        logic.NameChanged("docs");
        EXPECT_EQ(logic.lbl_File31.text, "");
        msgs.Answer({answer});
        EXPECT_EQ(logic.SaveAs(false), answer == MsgResult::Yes);
        EXPECT_EQ(msgs.shown.back().text, kForeignFiles);
        const Files now = ReadFiles(site / "docs");
        EXPECT_EQ(now.at("letter.doc"), "dear");
        if (answer == MsgResult::No) {
            EXPECT_EQ(now, mine);
        } else {
            EXPECT_EQ(now.at("b.tes"), "project");
            EXPECT_EQ(AppState().FileDialogResult, kDialogDone);
        }
    }
    // An empty folder asks nothing.
    fs::create_directories(site / "empty");
    AppState().ProjectFolder = AppState().SaveFolder = prog;
    FileFormLogic logic = Dialog(tbs_Page30);
    logic.SaveAsPageFolder = site;
    logic.NameChanged("empty");
    msgs.shown.clear();
    EXPECT_TRUE(logic.SaveAs(false));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Storage, FailedSaveAsKeepsTheProjectWhereItWas) {
    const fs::path site = root / "site";
    fs::create_directories(site);
    OpenProjectState(root / "p", "物件", {{"big.tes", std::string(100000, 'b')}});
    FileFormLogic logic = Dialog(tbs_Page30);
    logic.NameChanged("new");
    logic.SaveAsPageFolder = site;
    {
        FullDisk disk(1000);
        ASSERT_TRUE(logic.SaveAs(false));
    }
    const auto& st = AppState();
    EXPECT_EQ(st.FileDialogResult, kDialogFailed);
    EXPECT_EQ(msgs.LastText(), kSaveFailed);
    EXPECT_EQ(st.ProjectFolder, root / "p");
    EXPECT_EQ(st.SaveFolder, root / "p");
    EXPECT_TRUE(history.empty());
}

}  // namespace
}  // namespace tesk
