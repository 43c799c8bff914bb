// Every save path, killed at random moments in a child process: after the recovery an open
// runs, the stored folder holds the old set or the new one, never a mix or a stray
// temporary. And a save that meets a full disk (a file-size limit in a child) reports the
// failure with the old project untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app/FileInOut.h"
#include "core/base/Files.h"
#include "core/base/Registry.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszModel.h"
#include "core/project/InputDefaults.h"
#include "core/results/CalcMemoView.h"
#include "core/results/MemoPrintRun.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/FullDisk.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const std::string kMarker = kMarkerFileName;

void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Fixed file times, so that every trial makes the same archive; the work files are newer.
const fs::file_time_type kOldTime = fs::file_time_type::clock::now() - std::chrono::hours(48);
const fs::file_time_type kNewTime = kOldTime + std::chrono::hours(24);

void WriteFiles(const fs::path& dir, const Files& files, fs::file_time_type time = kOldTime) {
    for (const auto& [name, bytes] : files) {
        WriteFile(dir / name, bytes);
        fs::last_write_time(dir / name, time);
    }
}

// Every file of the folder, hidden ones too (subfolders are not looked into).
Files Snapshot(const fs::path& dir) {
    Files out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = ReadWholeFile(e.path());
    return out;
}

// `count` project files of some hundred bytes each, named after `tag`'s generation.
Files ProjectFiles(const std::string& tag, int count) {
    Files files;
    for (int i = 0; i < count; ++i)
        files["f" + std::to_string(i) + ".tes"] =
            tag + std::string(static_cast<std::size_t>(200 + 37 * i), 'a' + i % 26);
    return files;
}

// The folders live on a memory file system when there is one: the kill test is about the
// order of writes and renames, and many trials stay fast there.
class KillRoot {
  public:
    KillRoot() {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
        path_ =
            base / ("tesk-kill-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(path_);
    }
    ~KillRoot() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    KillRoot(const KillRoot&) = delete;
    KillRoot& operator=(const KillRoot&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// A save path: `arrange` makes the stored project and the work folder under a root, `save`
// stores (in a child: false or an exception is a failed save), `checked` is the folder whose
// files must be wholly old or wholly new, `recover` what an open runs first.
struct SavePath {
    const char* what;
    std::function<void(const fs::path& root)> arrange;
    std::function<bool(const fs::path& root)> save;
    fs::path checked;
    std::function<void(const fs::path& root)> recover;
};

void RecoverProject(const fs::path& folder) { RecoverProjectFolder(folder); }

// Runs `save` in a child; `beforeSave` runs in the child first. Returns the child's pid; the
// child writes one byte to `ready` just before it starts the save.
pid_t StartSave(const SavePath& p, const fs::path& root, int ready, const std::function<void()>& beforeSave) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    bool ok = false;
    try {
        if (beforeSave) beforeSave();
        char c = 1;
        if (::write(ready, &c, 1) != 1) ::_exit(3);
        ok = p.save(root);
    } catch (...) {
        ok = false;
    }
    ::_exit(ok ? 0 : 1);
}

// Runs the save to its end in a child; returns its exit status and the time it took.
std::pair<int, std::chrono::nanoseconds> RunSave(const SavePath& p, const fs::path& root,
                                                 const std::function<void()>& beforeSave = {}) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {-1, {}};
    pid_t pid = StartSave(p, root, pipeFds[1], beforeSave);
    char c;
    const bool started = ::read(pipeFds[0], &c, 1) == 1;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return {started && WIFEXITED(status) ? WEXITSTATUS(status) : -1, took};
}

// Starts the save in a child and kills it `ns` nanoseconds after it began; false when the
// child could not be started.
bool KillSaveAfter(const SavePath& p, const fs::path& root, long ns) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    pid_t pid = StartSave(p, root, pipeFds[1], {});
    char c;
    const bool started = ::read(pipeFds[0], &c, 1) == 1;
    const struct timespec wait = {ns / 1000000000, ns % 1000000000};
    ::nanosleep(&wait, nullptr);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return started;
}

class SaveKill : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRegistry(&registry);
        AppState() = ProjectState{};
        Building().ProjectHeader = ProjectHeaderRecord{};
    }
    void TearDown() override {
        InstallRegistry(nullptr);
        AppState() = ProjectState{};
        Building().ProjectHeader = ProjectHeaderRecord{};
    }

    // The open project: `folder` with its work folder.
    static void OpenState(const fs::path& folder) {
        auto& st = AppState();
        st.ProgDir = folder.parent_path();
        st.ProjectFolder = st.SaveFolder = folder;
        st.WorkDir = folder / kWorkFolderName;
        st.ProjectName = "物件";
    }

    // An old stored project and a work folder that changed most of it, lost one file and
    // gained one.
    static void ArrangeProject(const fs::path& folder) {
        Files old = ProjectFiles("old", 40);
        old[kMarker] = "古い\r\n";
        old["gone.tes"] = "only in the old project";
        WriteFiles(folder, old);
        Files now = ProjectFiles("new", 40);
        now.erase("f3.tes");
        now["f0.tes"] = old["f0.tes"];
        now["added.tes"] = "only in the new project";
        now[kMarker] = "物件\r\n";
        WriteFiles(folder / kWorkFolderName, now, kNewTime);
        OpenState(folder);
    }

    std::vector<SavePath> Paths() {
        const fs::path project = "proj";
        auto recoverProject = [project](const fs::path& root) { RecoverProject(root / project); };
        return {
            {"plain save", [project](const fs::path& r) { ArrangeProject(r / project); },
             [project](const fs::path& r) {
                 return CopyProjectFiles(r / project / kWorkFolderName, r / project, StoreMode::Save);
             },
             project, recoverProject},
            {"save as over another project",
             [project](const fs::path& r) {
                 ArrangeProject(r / project);
                 Files other = ProjectFiles("other", 30);
                 other[kMarker] = "他\r\n";
                 WriteFiles(r / "other", other);
             },
             [project, this](const fs::path& r) {
                 FileFormLogic logic;
                 logic.FormShow(tbs_Page30);
                 logic.ChooseSaveAsFolder(r);
                 logic.NameChanged("other");
                 msgs.Answer({MsgResult::Yes});
                 return logic.SaveAs(false) && AppState().FileDialogResult == kDialogDone;
             },
             "other", [](const fs::path& r) { RecoverProject(r / "other"); }},
            {"archive save", [project](const fs::path& r) { ArrangeProject(r / project); },
             [project](const fs::path& r) {
                 return ArchiveProject(r / project / kWorkFolderName, r / project, StoreMode::Save);
             },
             project, recoverProject},
            {"input defaults",
             [](const fs::path& r) {
                 WriteFiles(r / "work", {{kRangeMaxFile, "old range"},
                                         {kBarGradeFile, "old grades"},
                                         {kBelowItemFile, "old items"}});
             },
             [](const fs::path& r) {
                 WriteInputDefaults(r / "work");
                 return true;
             },
             "work", [](const fs::path& r) { RecoverFolder(r / "work"); }},
            {"slab list",
             [](const fs::path& r) {
                 WriteFiles(r / "work", {{kSlabLstFile, "old slabs"},
                                         {kSlabVoidFile, "old voids"},
                                         {kSecNumFile, "old counts"}});
             },
             [](const fs::path& r) {
                 test::ListGlobals globals{5, 1};
                 LstData d;
                 d.Slabs = {test::PatternRecord<SlabLstRecord>(1, "S1"),
                            test::PatternRecord<SlabLstRecord>(3, "S2")};
                 d.SlabVoids = {test::PatternRecord<SlabVoidPartRecord>(2)};
                 return WriteLstData(d, r / "work", kLstSlab);
             },
             "work", [](const fs::path& r) { RecoverFolder(r / "work"); }},
            {"floor plan",
             [](const fs::path& r) {
                 Files old;
                 for (const char* name : {"Fsz2.tes", "FszIron2.tes", "FszRa2.tes", "FszSR2.tes",
                                          "FszSRDetail2.tes", "FixAll2.tes", "FszVer.tes"})
                     old[name] = std::string("old ") + name;
                 WriteFiles(r / "work", old);
             },
             [](const fs::path& r) {
                 AppState().CurrentFloor = 2;
                 auto plan = std::make_unique<FszPlan>();
                 WriteFloorPlan(*plan, r / "work");
                 return true;
             },
             "work", [](const fs::path& r) { RecoverFolder(r / "work"); }},
        };
    }

    test::ScriptedMessages msgs;
    InMemoryRegistry registry;
};

TEST_F(SaveKill, EveryKilledSaveLeavesTheOldOrTheNewSet) {
    constexpr int kTrials = 100;
    KillRoot root;
    std::mt19937 rng(12);
    for (const auto& p : Paths()) {
        // The old set, and the new one from a save that ran to its end.
        const fs::path whole = root.Path() / "whole";
        p.arrange(whole);
        const Files before = Snapshot(whole / p.checked);
        // The kills spread over twice the save's time, taken as the fastest of a few whole
        // runs: one slow run on a busy machine would put every kill after the commit.
        std::chrono::nanoseconds took = std::chrono::nanoseconds::max();
        Files after;
        for (int run = 0; run < 5; ++run) {
            fs::remove_all(whole);
            p.arrange(whole);
            const auto [status, time] = RunSave(p, whole);
            ASSERT_EQ(status, 0) << p.what;
            took = std::min(took, time);
            p.recover(whole);
            after = Snapshot(whole / p.checked);
        }
        ASSERT_NE(before, after) << p.what;
        fs::remove_all(whole);

        int old = 0, neu = 0, mixed = 0;
        std::uniform_int_distribution<long> delay(0, 2 * took.count());
        for (int trial = 0; trial < kTrials; ++trial) {
            const fs::path dir = root.Path() / ("t" + std::to_string(trial));
            p.arrange(dir);
            ASSERT_TRUE(KillSaveAfter(p, dir, trial % 10 == 0 ? 0 : delay(rng)));  // some kills at once

            p.recover(dir);
            const Files now = Snapshot(dir / p.checked);
            if (now == before)
                ++old;
            else if (now == after)
                ++neu;
            else
                ++mixed;
            fs::remove_all(dir);
        }
        EXPECT_EQ(mixed, 0) << p.what << ": " << old << " old, " << neu << " new";
        // Some kills fell before the commit; how many after depends on the machine's load.
        EXPECT_GT(old, 0) << p.what;
        RecordProperty(std::string(p.what) + " new", neu);
    }
}

// A save that meets a full disk (the file-size limit: each write past it fails) reports the
// failure, and the stored project is the old one, file for file.
TEST_F(SaveKill, ASaveOnAFullDiskFailsAndKeepsTheOldProject) {
    KillRoot root;
    for (const auto& p : Paths()) {
        if (p.checked != "proj" && p.checked != "other") continue;  // the project stores
        for (rlim_t limit : {100, 300, 2000}) {
            const fs::path dir = root.Path() / "full";
            // One file too large for the limit among files that fit; made first, as a folder
            // of a memory file system lists it last.
            WriteFile(dir / "proj" / kWorkFolderName / "big.tes", std::string(5000, 'b'));
            p.arrange(dir);
            const Files before = Snapshot(dir / p.checked);
            // The limit holds for the rest of the child's life.
            const auto [status, took] = RunSave(p, dir, [limit] { new test::FullDisk(limit); });
            EXPECT_EQ(status, 1) << p.what << " limit " << limit;
            p.recover(dir);
            EXPECT_EQ(Snapshot(dir / p.checked), before) << p.what << " limit " << limit;
            fs::remove_all(dir);
        }
    }
}

// ---- the calculation run ----

constexpr int kRunFloors = 8;

// A calculation in a child: the column and base-column engines over every floor of the
// project in `work`, with the window's controls at opening.
SavePath CalcRunPath(const fs::path& work, const fs::path& prog) {
    return {"calculation run",
            {},
            [work, prog](const fs::path&) {
                test::CalcRunner runner(work, prog);
                if (!runner.Opened()) return false;
                RegisterBaseColumnEngine(runner.Menu());
                RegisterColumnEngine(runner.Menu());
                return runner.Run(1, 1, 1).End == CalcRunEnd::Completed;
            },
            {},
            {}};
}

// What the run leaves, as the memo, the prints, the CSV buttons and the result editor see it:
// the files of the work folder after the recovery an open runs, or nullopt when they refuse the
// results, each with the run's message.
std::optional<Files> ResultsShown(const fs::path& work) {
    RecoverFolder(work);
    test::ScriptedMessages msgs;
    const bool conditions = ReadRunConditions(work, "no condition", "no condition 2").has_value();
    auto w = std::make_unique<CalcWork>();
    w->CalcType = kMemberColumn;
    w->CalcFloor = 2;
    const bool memo = LoadLevelFiles(*w, work);
    if (!RunUnfinished(work)) {
        EXPECT_TRUE(conditions && memo) << msgs.LastText();
        return Snapshot(work);
    }
    EXPECT_FALSE(conditions || memo);
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>(2, kNotCalculatedMessage));
    return std::nullopt;
}

// The names of the files in which two snapshots differ, to show instead of the snapshots.
std::string Differences(const Files& a, const Files& b) {
    std::string out;
    for (const auto& [name, bytes] : a)
        if (auto it = b.find(name); it == b.end() || it->second != bytes) out += name + " ";
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) out += name + " ";
    return out;
}

class CalcKill : public SaveKill {
  protected:
    void SetUp() override {
        SaveKill::SetUp();
        fs::create_directories(prog);
        fs::create_directories(work);
        AppState().WorkDir = work;
        for (int f = 2; f <= kRunFloors; ++f) Building().ProjectHeader.FloorHeights[f] = 3.0f;
        test::WriteColumnFloorsProject(work, kRunFloors, 0.6f);
        ASSERT_EQ(RunSave(run, work).first, 0);
        test::WriteColumnFloorsProject(work, kRunFloors, 0.7f);
        fs::copy(work, arranged, fs::copy_options::recursive);
    }
    // The project of 0.6 m columns with the results of its run, and then its columns made
    // 0.7 m: the next run's results differ on every floor.
    void Arrange() const {
        fs::remove_all(work);
        fs::copy(arranged, work, fs::copy_options::recursive);
    }

    KillRoot root;
    const fs::path work = root.Path() / "work", prog = root.Path() / "prog",
                   arranged = root.Path() / "arranged";
    const SavePath run = CalcRunPath(work, prog);
};

// 100 kills at random moments of a run of eight floors: the results are those of the old run,
// or of the new one, or they are refused until the next complete run; never a mix.
TEST_F(CalcKill, EveryKilledRunLeavesOneRunsResultsOrNone) {
    constexpr int kTrials = 100;
    Arrange();
    const auto before = ResultsShown(work);
    ASSERT_TRUE(before);
    std::chrono::nanoseconds took = std::chrono::nanoseconds::max();
    std::optional<Files> after;
    for (int i = 0; i < 3; ++i) {
        Arrange();
        const auto [status, time] = RunSave(run, work);
        ASSERT_EQ(status, 0);
        took = std::min(took, time);
        after = ResultsShown(work);
        ASSERT_TRUE(after);
    }
    ASSERT_FALSE(Differences(*before, *after).empty());

    int old = 0, neu = 0, refused = 0, mixed = 0;
    std::mt19937 rng(45);
    std::uniform_int_distribution<long> delay(0, 2 * took.count());
    for (int trial = 0; trial < kTrials; ++trial) {
        Arrange();
        ASSERT_TRUE(KillSaveAfter(run, work, delay(rng)));
        const auto now = ResultsShown(work);
        if (!now) {
            ++refused;
        } else if (*now == *before) {
            ++old;
        } else if (*now == *after) {
            ++neu;
        } else {
            ++mixed;
            ADD_FAILURE() << "trial " << trial << " mixed: " << Differences(*now, *after) << "/ "
                          << Differences(*now, *before);
        }
    }
    EXPECT_EQ(mixed, 0) << old << " old, " << neu << " new, " << refused << " refused";
    EXPECT_GT(refused, 0) << "no kill fell inside the run";
    RecordProperty("calculation old", old);
    RecordProperty("calculation new", neu);
    RecordProperty("calculation refused", refused);
}

// A run that meets a full disk (the file-size limit: files up to it are written, larger ones
// fail) stops with its message, and its results are the old run's or refused; never a mix. A
// limit above every file lets it end with the new results.
TEST_F(CalcKill, ARunOnAFullDiskLeavesTheOldResultsOrNone) {
    Arrange();
    const auto before = ResultsShown(work);
    ASSERT_TRUE(before);
    ASSERT_EQ(RunSave(run, work).first, 0);
    const auto after = ResultsShown(work);
    ASSERT_TRUE(after);
    int stopped = 0;
    for (rlim_t limit : {0, 2000, 15000, 16000, 40000}) {
        Arrange();
        const auto [status, took] = RunSave(run, work, [limit] { new test::FullDisk(limit); });
        const auto now = ResultsShown(work);
        if (status == 0) {
            ASSERT_TRUE(now) << limit;
            EXPECT_EQ(Differences(*now, *after), "") << limit;
        } else {
            ++stopped;
            EXPECT_EQ(status, 1) << limit;
            if (now) {
                EXPECT_EQ(Differences(*now, *before), "") << limit;
            }
        }
    }
    EXPECT_GT(stopped, 0);
}

}  // namespace
}  // namespace tesk
