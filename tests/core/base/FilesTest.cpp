#include "core/base/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteFileAtomic(dir / "a.tes", std::string(100000, 'x')), FileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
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

// A rename that fails after others succeeded (here: the last temporary vanished) must put
// back the files already replaced.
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
