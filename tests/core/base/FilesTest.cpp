#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "support/CommitFile.h"
#include "support/FullDisk.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

TEST(Files, FindsNamesWithoutRegardToCase) {
    test::TempDir dir;
    dir.Write("color.tes", "x");
    auto found = FindFileNoCase(dir.Path(), "Color.Tes");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename(), "color.tes");
    EXPECT_FALSE(FindFileNoCase(dir.Path(), "Colour.tes"));
    EXPECT_EQ(ResolveFileNoCase(dir.Path(), "COLOR.TES").filename(), "color.tes");
    EXPECT_EQ(ResolveFileNoCase(dir.Path(), "New.tes").filename(), "New.tes");
    EXPECT_FALSE(FindFileNoCase(dir.Path() / "missing", "a"));
}

TEST(Files, FloorFileNames) {
    EXPECT_EQ(FloorFileName("Fsz", 1), "Fsz1.tes");
    EXPECT_EQ(FloorFileName("FixAll", 100), "FixAll100.tes");
}

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    test::TempDir dir;
    dir.Write("a.tes", "old contents");
    WriteFileAtomic(dir / "a.tes", std::string("new\0bytes", 9));
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), std::string("new\0bytes", 9));
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// A write that runs out of room (here: the file-size limit, which holds for root too) must
// leave the old file as it was and no temporary behind.
TEST(Files, FailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    dir.Write("a.tes", "old");
    {
        test::FullDisk disk(1000);
        EXPECT_THROW(WriteFileAtomic(dir / "a.tes", std::string(100000, 'x')), FileError);
    }
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), "old");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(Files, FileSetRenamesOnlyWhenEveryFileWasWritten) {
    test::TempDir dir;
    dir.Write("a.tes", "old a");
    {
        AtomicFileSet set;
        set.Add(dir / "a.tes", "new a");
        EXPECT_THROW(set.Add(dir / "no-such-folder" / "b.tes", "new b"), FileError);
    }
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), "old a");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);

    AtomicFileSet set;
    set.Add(dir / "a.tes", "new a");
    set.Add(dir / "b.tes", "new b");
    set.Commit();
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), "new a");
    EXPECT_EQ(ReadWholeFile(dir / "b.tes"), "new b");
}

// A file added as a head and a body holds the one after the other; a body that runs out of
// room fails the set as a whole file would, leaving the old files and no temporaries.
TEST(Files, FileSetWritesAHeadAndItsBodyAsOneFile) {
    test::TempDir dir;
    dir.Write("a.tes", "old a");
    {
        AtomicFileSet set;
        set.Add(dir / "a.tes", std::string("\3\0\0\0", 4), "xyz");
        set.Add(dir / "b.tes", "", "body only");
        set.Commit();
    }
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), std::string("\3\0\0\0xyz", 7));
    EXPECT_EQ(ReadWholeFile(dir / "b.tes"), "body only");
    {
        test::FullDisk disk(1000);
        AtomicFileSet set;
        set.Add(dir / "b.tes", "new b");
        EXPECT_THROW(set.Add(dir / "a.tes", "head", std::string(100000, 'x')), FileError);
    }
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), std::string("\3\0\0\0xyz", 7));
    EXPECT_EQ(ReadWholeFile(dir / "b.tes"), "body only");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 2);
}

// A temporary that is no longer whole when the set commits (here: the last one vanished)
// stops the commit before any file is replaced.
TEST(Files, FileSetPutsBackWhatItReplacedWhenALaterRenameFails) {
    test::TempDir dir;
    dir.Write("a.tes", "old a");
    AtomicFileSet set;
    set.Add(dir / "a.tes", "new a");
    set.Add(dir / "new.tes", "new file");
    set.Add(dir / "c.tes", "new c");
    for (auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename().string().starts_with(".c.tes")) fs::remove(e.path());
    EXPECT_THROW(set.Commit(), FileError);
    EXPECT_EQ(ReadWholeFile(dir / "a.tes"), "old a");
    EXPECT_FALSE(fs::exists(dir / "new.tes"));
    EXPECT_FALSE(fs::exists(dir / "c.tes"));
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporaries or backups left
}

// Every file of the folder with its bytes, hidden ones too.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = ReadWholeFile(e.path());
    return out;
}

using test::CommitFileBytes;

// A crash leaves a commit file: complete, the commit is finished (also its renames that were
// done and its removals); cut short, the old files stand. Stray temporaries go either way;
// other hidden files stay.
TEST(Files, RecoveryFinishesACompleteCommitAndUndoesAnIncompleteOne) {
    for (bool complete : {true, false}) {
        test::TempDir dir;
        const fs::path d = dir.Path();
        dir.Write("a.tes", "old a");
        dir.Write("b.tes", "new b");  // renamed before the crash
        dir.Write("gone.tes", "old gone");
        dir.Write(".a.tes.tmp123", "new a");
        dir.Write(".c.tes.tmp9", "new c");
        dir.Write(".x.tes.tmp77", "a stray temporary of an earlier crash");
        dir.Write(".keep", "not ours");
        std::string journal =
            CommitFileBytes({{".a.tes.tmp123", "a.tes"}, {".b.tes.tmp5", "b.tes"}, {".c.tes.tmp9", "c.tes"}},
                            {"gone.tes"}, complete);
        if (!complete) journal.resize(journal.size() - 3);  // cut inside the last entry
        dir.Write(kCommitFileName, journal);
        EXPECT_TRUE(RecoverFolder(d));
        using Files = std::map<std::string, std::string>;
        const Files expected =
            complete
                ? Files{{"a.tes", "new a"}, {"b.tes", "new b"}, {"c.tes", "new c"}, {".keep", "not ours"}}
                : Files{{"a.tes", "old a"},
                        {"b.tes", "new b"},
                        {"gone.tes", "old gone"},
                        {".keep", "not ours"}};
        EXPECT_EQ(Snapshot(d), expected) << complete;
    }
}

// A commit file that came with a folder from elsewhere is carried out only when each entry is
// a plain file of the folder and each temporary a set's own: else nothing of it is done, it
// stays with its temporaries, and the user is told once which folder holds it.
TEST(Files, RecoveryCarriesOutNoCommitFileThatReachesBeyondItsFolder) {
    for (const auto& c : test::HostileCommits()) {
        test::TempDir root;
        const fs::path folder = root / "proj", outside = root / "outside";
        fs::create_directories(folder);
        root.Write("proj/a.tes", "old a");
        c.arrange(folder, outside);
        const auto before = test::TreeListing(root.Path());
        test::ScriptedMessages msgs;
        EXPECT_FALSE(RecoverFolder(folder)) << c.what;
        EXPECT_FALSE(RecoverFolder(folder)) << c.what;
        EXPECT_EQ(test::TreeListing(root.Path()), before) << c.what;
        EXPECT_EQ(msgs.Texts(), std::vector<std::string>{std::string(kDataDamagedMessage) + folder.string()})
            << c.what;
    }
}

// The names of the program's own bookkeeping are never project files.
TEST(Files, CommitFilesAndTemporariesAreKnownByName) {
    for (const char* name : {".tesk-commit", ".TESK-COMMIT", ".a.tes.tmp1", ".TeskData.Lzh.tmp123456789"})
        EXPECT_TRUE(IsCommitFileOrTemp(name)) << name;
    for (const char* name : {"a.tes", ".tesk-commit2", ".a.tes.tmp", ".a.tes.tmpx", "a.tes.tmp1", ".keep"})
        EXPECT_FALSE(IsCommitFileOrTemp(name)) << name;
}

// The temporaries of a set still being written are no leftovers, and a commit left in a folder
// is finished before a new set writes there, so that it cannot later put older files back.
TEST(Files, ASetFinishesAnOldCommitFirstAndKeepsItsOwnTemporaries) {
    test::TempDir dir;
    const fs::path d = dir.Path();
    dir.Write("a.tes", "oldest a");
    dir.Write(".a.tes.tmp1", "older a");
    dir.Write(".b.tes.tmp2", "older b");
    dir.Write(kCommitFileName,
              CommitFileBytes({{".a.tes.tmp1", "a.tes"}, {".b.tes.tmp2", "b.tes"}}, {}, true));
    AtomicFileSet set;
    set.Add(d / "a.tes", "new a");
    EXPECT_EQ(dir.Read("b.tes"), "older b");
    EXPECT_TRUE(RecoverFolder(d));
    set.Add(d / "c.tes", "new c");
    set.AddRemoval(d / "b.tes");
    EXPECT_TRUE(set.Commit());
    EXPECT_EQ(Snapshot(d), (std::map<std::string, std::string>{{"a.tes", "new a"}, {"c.tes", "new c"}}));
}

// A copy that runs out of room (a file-size limit: writes past it fail with EFBIG) is a full
// disk; the old file stays and no temporary is left. The copy keeps the source's file time.
TEST(Files, CopyChecksEveryWriteAndKeepsTheFileTime) {
    test::TempDir dir;
    dir.Write("from.tes", std::string(100000, 'x'));
    dir.Write("to.tes", "old");
    std::optional<FileError::Kind> kind;
    try {
        test::FullDisk disk(1000);
        CopyFileAtomic(dir / "from.tes", dir / "to.tes");
    } catch (const FileError& e) {
        kind = e.kind();
    }
    EXPECT_EQ(kind, FileError::Kind::DiskFull);
    EXPECT_EQ(Snapshot(dir.Path()).size(), 2u);
    EXPECT_EQ(dir.Read("to.tes"), "old");

    const auto time = fs::file_time_type::clock::now() - std::chrono::hours(30);
    fs::last_write_time(dir / "from.tes", time);
    CopyFileAtomic(dir / "from.tes", dir / "to.tes");
    EXPECT_EQ(dir.Read("to.tes"), std::string(100000, 'x'));
    EXPECT_EQ(fs::last_write_time(dir / "to.tes"), time);
}

// One listing answers every name as FindFileNoCase does: any spelling, an exact one first,
// only files.
TEST(Files, FolderListingFindsNamesWithoutRegardToCase) {
    test::TempDir dir;
    dir.Write("Color.Tes", "1");
    dir.Write("COLOR.TES", "2");
    dir.Write("Other.tes", "3");
    dir.Write(".hidden", "4");
    fs::create_directories(dir / "Sub.tes");
    const FolderListing names(dir.Path());
    EXPECT_EQ(names.Find("COLOR.TES"), dir / "COLOR.TES");
    EXPECT_EQ(names.Find("Color.Tes"), dir / "Color.Tes");
    EXPECT_EQ(names.Find("other.TES"), dir / "Other.tes");
    EXPECT_EQ(names.Find("sub.tes"), std::nullopt);
    EXPECT_EQ(names.Resolve("new.tes"), dir / "new.tes");
    EXPECT_EQ(names.PlainFiles().size(), 3u);
}

// What a listing takes for a file: a link counts as what it leads to and is never plain, a
// hidden file is found but not plain, folders, pipes and dangling links are not files.
TEST(Files, AListingTakesWhatLeadsToAFileAndKeepsOnlyPlainFilesPlain) {
    test::TempDir dir;
    dir.Write("Plain.tes", "1");
    dir.Write(".Hidden.tes", "2");
    fs::create_directories(dir / "Sub.tes");
    fs::create_symlink(dir / "Plain.tes", dir / "Link.tes");
    fs::create_symlink(dir / "Missing.tes", dir / "Dangling.tes");
    fs::create_directory_symlink(dir / "Sub.tes", dir / "DirLink.tes");
    ASSERT_EQ(::mkfifo((dir / "Pipe.tes").c_str(), 0600), 0);
    const FolderListing names(dir.Path());
    const struct {
        const char* looked;
        const char* found;  // nullptr: not a file
    } cases[] = {
        {"plain.TES", "Plain.tes"}, {".hidden.tes", ".Hidden.tes"}, {"LINK.tes", "Link.tes"},
        {"dangling.tes", nullptr},  {"dirlink.tes", nullptr},       {"sub.tes", nullptr},
        {"pipe.tes", nullptr},      {"missing.tes", nullptr},
    };
    for (const auto& c : cases) {
        const auto expected = c.found ? std::optional<fs::path>(dir / c.found) : std::nullopt;
        EXPECT_EQ(names.Find(c.looked), expected) << c.looked;
    }
    EXPECT_EQ(names.PlainFiles(), std::vector<fs::path>{dir / "Plain.tes"});
    EXPECT_EQ(FolderListing(dir / "none").PlainFiles(), std::vector<fs::path>{});
}

// While a scope keeps the folder's listing, a name in another spelling is found in it: the
// folder is not read again (a file made beside the commits stays unseen), the commits bring it
// up to date, and a listed file removed otherwise is seen gone.
TEST(Files, AKeptListingAnswersLookupsAndFollowsTheCommits) {
    test::TempDir dir;
    dir.Write("Color.Tes", "1");
    dir.Write("Gone.tes", "2");
    {
        const FolderListingScope kept(dir.Path());
        const FolderListingScope again(dir.Path() / "");  // the same folder, sharing the listing
        EXPECT_EQ(FindFileNoCase(dir.Path(), "color.tes"), dir / "Color.Tes");
        dir.Write("Late.TES", "3");
        EXPECT_EQ(FindFileNoCase(dir.Path(), "late.tes"), std::nullopt);
        EXPECT_EQ(FindFileNoCase(dir.Path(), "Late.TES"), dir / "Late.TES");  // its own spelling

        WriteFileAtomic(dir / "New.TES", "4");
        EXPECT_EQ(FindFileNoCase(dir.Path(), "new.tes"), dir / "New.TES");
        {
            AtomicFileSet set;
            set.Add(dir / "Pair1.TES", "5");
            set.Add(dir / "Pair2.TES", "6");
            set.AddRemoval(dir / "Color.Tes");
            ASSERT_TRUE(set.Commit());
        }
        EXPECT_EQ(ResolveFileNoCase(dir.Path(), "pair2.tes"), dir / "Pair2.TES");
        EXPECT_EQ(FindFileNoCase(dir.Path(), "COLOR.TES"), std::nullopt);
        fs::remove(dir / "Gone.tes");
        EXPECT_EQ(FindFileNoCase(dir.Path(), "GONE.TES"), std::nullopt);
    }
    EXPECT_EQ(FindFileNoCase(dir.Path(), "late.tes"), dir / "Late.TES");  // read again
}

// The folder may be named with a trailing separator or a "." and the name may be a whole path;
// a kept listing answers for every spelling of its folder.
TEST(Files, LookupsTakeAnySpellingOfTheFolder) {
    test::TempDir dir;
    dir.Write("Color.Tes", "1");
    EXPECT_EQ(FindFileNoCase(dir.Path() / "", "Color.Tes"), dir / "Color.Tes");
    EXPECT_EQ(FindFileNoCase(dir.Path() / "", "color.tes"), dir / "Color.Tes");
    EXPECT_EQ(FindFileNoCase(dir.Path() / "other", (dir / "Color.Tes").string()), dir / "Color.Tes");
    EXPECT_EQ(FindFileNoCase(dir.Path(), ""), std::nullopt);
    {
        const FolderListingScope kept(dir.Path() / ".");
        dir.Write("Late.tes", "2");  // made beside the commits: unseen in other spellings
        for (const fs::path& folder : {dir.Path(), dir.Path() / ".", dir.Path() / ""}) {
            EXPECT_EQ(FindFileNoCase(folder, "COLOR.TES"), folder / "Color.Tes") << folder;
            EXPECT_EQ(FindFileNoCase(folder, "late.TES"), std::nullopt) << folder;
            EXPECT_EQ(FindFileNoCase(folder, "Late.tes"), folder / "Late.tes") << folder;
        }
    }
}

// Files larger than any read buffer come back whole.
TEST(Files, AWholeFileIsReadToItsLastByte) {
    test::TempDir dir;
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    dir.Write("big.tes", bytes);
    EXPECT_EQ(TryReadWholeFile(dir / "big.tes"), bytes);
    EXPECT_EQ(ReadWholeFile(dir / "big.tes"), bytes);
    dir.Write("empty.tes", "");
    EXPECT_EQ(TryReadWholeFile(dir / "empty.tes"), std::string());
}

// A write of the bytes a file holds would change nothing.
TEST(Files, AFileHoldsExactlyItsBytes) {
    test::TempDir dir;
    dir.Write("a.tes", std::string("ab\0c", 4));
    EXPECT_TRUE(FileHolds(dir / "a.tes", std::string("ab\0c", 4)));
    EXPECT_FALSE(FileHolds(dir / "a.tes", "ab"));
    EXPECT_FALSE(FileHolds(dir / "a.tes", std::string("ab\0d", 4)));
    EXPECT_FALSE(FileHolds(dir / "b.tes", ""));
    dir.Write("empty.tes", "");
    EXPECT_TRUE(FileHolds(dir / "empty.tes", ""));
    fs::create_directories(dir / "sub.tes");
    EXPECT_FALSE(FileHolds(dir / "sub.tes", ""));
}

ino_t InodeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Under the mark a derived file is written over its old bytes (the same file, cut to its new
// length), a new one beside them, one that holds its bytes not at all; nothing else comes into
// the folder, and the mark goes only at the end.
TEST(Files, ADerivedRunWritesInPlaceUnderItsMark) {
    test::TempDir dir;
    dir.Write("a.tes", "older and longer");
    const ino_t a = InodeOf(dir / "a.tes");
    {
        DerivedFilesRun run(dir.Path(), DerivedKind::Results);
        EXPECT_TRUE(RunUnfinished(dir.Path()));
        EXPECT_TRUE(WriteDerivedFile(dir / "a.tes", "new"));
        EXPECT_TRUE(WriteDerivedFile(dir / "b.tes", "head+", "body"));
        EXPECT_FALSE(WriteDerivedFile(dir / "b.tes", "head+body"));
        EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"CalcUnfinished.tes", "a.tes", "b.tes"}));
        run.Finish();
        EXPECT_FALSE(RunUnfinished(dir.Path()));
        // Ended: a write after it is a commit again.
        EXPECT_TRUE(WriteDerivedFile(dir / "b.tes", "after"));
    }
    EXPECT_EQ(InodeOf(dir / "a.tes"), a);
    EXPECT_EQ(dir.Read("a.tes"), "new");
    EXPECT_EQ(dir.Read("b.tes"), "after");
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"a.tes", "b.tes"}));
}

// What the mark holds after a run: its kind goes only when it finishes, with the kinds it
// clears too; kinds of other runs stay (an empty mark stands for results), and a run inside
// another of the folder leaves the end to the outer one.
TEST(Files, AFinishedRunTakesOnlyItsKindsOffTheMark) {
    using K = DerivedKind;
    const struct {
        const char* what;
        const char* before;  // the mark's bytes, nullptr: none
        K kind;
        bool alsoStock, finished, nested;
        const char* after;
    } cases[] = {
        {"finished", nullptr, K::Results, false, true, false, nullptr},
        {"not finished", nullptr, K::Composite, false, false, false, "C"},
        {"its own old kind", "R", K::Results, false, true, false, nullptr},
        {"another kind stays", "C", K::Results, false, true, false, "C"},
        {"an empty mark is the results'", "", K::Composite, false, true, false, "R"},
        {"a kind it clears too", "SC", K::Results, true, true, false, "C"},
        {"another kind added", "S", K::Composite, false, false, false, "SC"},
        {"inside another run", nullptr, K::StockLengths, false, true, true, "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        if (c.before) dir.Write(kRunUnfinishedFile, c.before);
        std::optional<DerivedFilesRun> outer;
        if (c.nested) outer.emplace(dir.Path(), c.kind);
        {
            DerivedFilesRun run = c.alsoStock ? DerivedFilesRun(dir.Path(), c.kind, {K::StockLengths})
                                              : DerivedFilesRun(dir.Path(), c.kind);
            EXPECT_TRUE(RunUnfinished(dir.Path(), c.kind));
            WriteDerivedFile(dir / "a.tes", "a");
            if (c.finished) run.Finish();
        }
        EXPECT_EQ(RunUnfinished(dir.Path()), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(dir.Read(kRunUnfinishedFile), c.after);
        }
        if (outer) {
            outer->Finish();
            EXPECT_FALSE(RunUnfinished(dir.Path()));
        }
    }
}

// A derived file that fails to be written (the file-size limit) throws, and the folder stays
// marked however far the run got.
TEST(Files, AFailedDerivedWriteLeavesTheMark) {
    test::TempDir dir;
    dir.Write("a.tes", "old");
    {
        DerivedFilesRun run(dir.Path(), DerivedKind::Results);
        test::FullDisk disk(1000);
        try {
            WriteDerivedFile(dir / "a.tes", std::string(5000, 'x'));
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::DiskFull);
            EXPECT_EQ(e.path(), dir / "a.tes");
        }
    }
    EXPECT_TRUE(RunUnfinished(dir.Path()));
}

// Without a run of its folder a derived file is a commit of its own (a new file, the old one
// whole on a failure); under a run a name that leads to another file (a link, a second name) is
// replaced by a file of its own instead of being written through.
TEST(Files, ADerivedFileIsWrittenInPlaceOnlyUnderARunAndOnlyIntoItself) {
    const struct {
        const char* what;
        bool run;
        const char* link;  // "", "sym" or "hard": how a.tes leads to other.tes
    } cases[] = {{"no run", false, ""}, {"symbolic link", true, "sym"}, {"second name", true, "hard"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        dir.Write("other.tes", "other");
        if (std::string_view(c.link) == "sym")
            fs::create_symlink("other.tes", dir / "a.tes");
        else if (std::string_view(c.link) == "hard")
            fs::create_hard_link(dir / "other.tes", dir / "a.tes");
        else
            dir.Write("a.tes", "old");
        const ino_t before = InodeOf(dir / "a.tes");
        std::optional<DerivedFilesRun> run;
        if (c.run) run.emplace(dir.Path(), DerivedKind::Results);
        EXPECT_TRUE(WriteDerivedFile(dir / "a.tes", "new"));
        EXPECT_NE(InodeOf(dir / "a.tes"), before);
        EXPECT_EQ(dir.Read("a.tes"), "new");
        EXPECT_EQ(dir.Read("other.tes"), "other");
        if (!c.run) {
            test::FullDisk disk(1000);
            EXPECT_THROW(WriteDerivedFile(dir / "a.tes", std::string(5000, 'x')), FileError);
            EXPECT_EQ(dir.Read("a.tes"), "new");
            EXPECT_FALSE(RunUnfinished(dir.Path()));
        }
    }
}

TEST(Files, ReadingAMissingFileSaysSo) {
    test::TempDir dir;
    try {
        ReadWholeFile(dir / "none.tes");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    }
    EXPECT_FALSE(TryReadWholeFile(dir / "none.tes"));
}

TEST(Files, ReadIfPresentFindsAnySpellingAndTellsMissingFromEmpty) {
    test::TempDir dir;
    dir.Write("tategu.tes", std::string("a\0b", 3));
    dir.Write("Empty.tes", "");
    EXPECT_EQ(ReadIfPresent(dir.Path(), "TATEGU.TES"), std::string("a\0b", 3));
    EXPECT_EQ(ReadIfPresent(dir.Path(), "empty.tes"), std::string());
    EXPECT_EQ(ReadIfPresent(dir.Path(), "none.tes"), std::nullopt);
    // A folder of that name is no file.
    fs::create_directory(dir / "Sub.tes");
    EXPECT_EQ(ReadIfPresent(dir.Path(), "Sub.tes"), std::nullopt);
}

}  // namespace
}  // namespace tesk
