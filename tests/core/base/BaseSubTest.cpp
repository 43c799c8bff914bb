#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "support/CommitFile.h"
#include "support/LockedFolder.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::LockedFolder;

// Text --------------------------------------------------------------------------------------

TEST(BaseSubText, TrimTakesTheGivenBlanksFromBothEnds) {
    struct Case {
        std::string_view text, blanks, expected;
    };
    const Case cases[] = {
        {"  D13 ", " ", "D13"},
        {"\tD13 \t", " ", "\tD13 \t"},  // only blanks by default
        {"\tD 13 \t", " \t", "D 13"},
        {"\r\nTG1\x1f ", kBlankOrControl, "TG1"},
        {std::string_view("\0TG\0", 4), kBlankOrControl, "TG"},
        {"TG1\x7f", kBlankOrControl, "TG1\x7f"},  // DEL is no control character here
        {"   ", " ", ""},
        {"", " ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text, c.blanks), c.expected) << c.text;
}

TEST(BaseSubText, ToFullWidth) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"ｶﾞA1-ﾏﾞ", "ガＡ１－マ゛"},
        {"ガＡ１－マ゛漢字", "ガＡ１－マ゛漢字"},
        {"", ""},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ", "ガギグゲゴザジズゼゾダヂヅデドバビブベボ"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        // Letters next to the voiced ranges keep the mark apart.
        {"ｵﾞﾅﾞﾏﾟｯﾞｳﾞ", "オ゛ナ゛マ゜ッ゛ウ゛"},
        // ﾟ has no combined form on ｶ..ﾄ.
        {"ｶﾟﾄﾟ", "カ゜ト゜"},
        {"ﾞﾟxﾞ", "ﾞﾟｘﾞ"},
        {"ｶ", "カ"},
        {"｢ｱ｣", "｢ア｣"},
        {"[a]~\\", "「ａ」￣￥"},
        {"\t\r\n\x7f", "\t\r\n\x7f"},
        {"a\x80z", "ａ\x80ｚ"},
        {"😀ｱ", "😀ア"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToFullWidth(c.in), c.out) << c.in;
}

TEST(BaseSubText, ToFullWidthCoversEveryHalfWidthCharacter) {
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii += c;
    const std::string asciiWide =
        "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
        "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ「￥」＾＿"
        "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
    EXPECT_EQ(ToFullWidth(ascii), asciiWide);

    // Every half-width byte 0xA1..0xDD, as the text holds them.
    std::string kana;
    for (int b = 0xA1; b <= 0xDD; ++b) kana += SjisToUtf8(std::string(1, static_cast<char>(b)));
    const std::string kanaWide =
        "。｢｣、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
        "ヤユヨラリルレロワン";
    EXPECT_EQ(ToFullWidth(kana), kanaWide);

    // Everything produced has a Shift-JIS form, so it reaches the files unchanged.
    for (const auto& s : {asciiWide, kanaWide}) {
        EXPECT_TRUE(IsSjisEncodable(s));
        EXPECT_EQ(SjisToUtf8(Utf8ToSjis(s)), s);
    }
}

TEST(BaseSubText, KeepNumeric) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"-12-3.4", "-123.4"}, {"a-b", "-"},         {"", "0"},     {"abc", "0"},
        {"1.2.3", "1.2.3"},    {"5-", "5"},          {"--1", "-1"}, {"x-1", "-1"},
        {"１２3", "3"},        {"¥-1,234", "-1234"}, {"..", ".."},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepNumeric(c.in), c.out) << c.in;
}

TEST(BaseSubText, ZeroPad) {
    struct Case {
        int32_t n;
        double value;
        const char* out;
    } cases[] = {
        {3, 7, "007"},
        {2, 123, "23"},
        {3, -3, "0-3"},
        {5, 3.5, "003.5"},
        {4, 0.1, "00.1"},
        {3, 1.0 / 3, "333"},
        {1, 0, "0"},
        {0, 5, ""},
        {-2, 5, ""},
        {6, 1e20, "001E20"},
        {8, 0.00001, "00001E-5"},
        {10, 0.0001, "00000.0001"},
        {16, 123456789012345.0, "0123456789012345"},
        {3, -0.0, "000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZeroPad(c.n, c.value), c.out) << c.n << " " << c.value;
}

TEST(BaseSubText, FormatAmount) {
    struct Case {
        uint8_t blankIfZero;
        double value;
        double format;
        const char* out;
    } cases[] = {
        {0, 1234.5, 8.2, "  1,234.50"},
        {1, 0, 8.2, ""},
        {0, 0, 8.2, "      0.00"},
        {2, 0, 8.2, "      0.00"},
        {1, 5, 8.2, "      5.00"},
        {0, -1234.5, 8.2, "- 1,234.50"},
        {0, 1234567.891, 8.2, " 1,234,567.89"},
        // Halves round away from zero; the double nearest 1.005 lies just below its half,
        // that of 999.995 just above.
        {0, 0.125, 5.2, "   0.13"},
        {0, 2.5, 3.0, "  3"},
        {0, -2.5, 3.0, "- 3"},
        {0, 1.005, 4.2, "  1.00"},
        {0, 999.995, 6.2, " 1,000.00"},
        // A negative value that rounds to zero loses its sign.
        {0, -0.001, 5.2, "   0.00"},
        {0, 1.5, 10.15, "        1.500000000000000"},
        {0, 1, 1.25, " 1.000000000000000000"},
        {0, 9999999, 0, " 9,999,999"},
        {0, 1e20, 8, " 100,000,000,000,000,000,000"},
        {0, 0.000123, 3.5, " 0.00012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.blankIfZero, c.value, c.format), c.out) << c.value << " " << c.format;
}

TEST(BaseSubText, RightAlignAndTakeRight) {
    struct Case {
        const char* s;
        int32_t n;
        const char* aligned;
        const char* right;
    } cases[] = {
        {"abcdef", 4, "cdef", "cdef"},
        {"ab", 4, "  ab", "ab"},
        {"abc", 3, "abc", "abc"},
        {"", 2, "  ", ""},
        {"abc", 0, "", ""},
        {"abc", -2, "", ""},
        // Widths count Shift-JIS bytes; a double-byte character cut through is dropped.
        {"漢字", 4, "漢字", "漢字"},
        {"漢字", 3, "字", "字"},
        {"漢字", 5, " 漢字", "漢字"},
        {"aｱ漢", 3, "ｱ漢", "ｱ漢"},
        {"字a", 2, "a", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RightAlign(c.s, c.n), c.aligned) << c.s << " " << c.n;
        EXPECT_EQ(TakeRight(c.s, c.n), c.right) << c.s << " " << c.n;
    }
}

TEST(BaseSubText, FindPosAndLastPos) {
    struct Case {
        const char* needle;
        const char* text;
        int32_t first;
        int32_t last;
    } cases[] = {
        {"c", "abc", 3, 3},
        {"a", "abca", 1, 4},
        {"z", "abc", 0, 0},
        {"", "abc", 0, 0},
        {"a", "", 0, 0},
        {"ab", "xab ab", 2, 0},  // LastPos takes one character only
        {"字", "漢字", 3, 0},    // and never a double-byte one
        {"b", "漢b", 3, 3},
        {"ｱ", "ｱ漢ｱ", 1, 4},
        // The trail byte of ソ is 0x5C in Shift-JIS; it is no backslash.
        {"\\", "a\\ソ", 2, 2},
        {"\\", "ソ", 0, 0},
        {"\\", "ソ\\", 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindPos(c.needle, c.text), c.first) << c.needle << " in " << c.text;
        EXPECT_EQ(LastPos(c.needle, c.text), c.last) << c.needle << " in " << c.text;
    }
}

// Folders -----------------------------------------------------------------------------------

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<fs::path> all;
    for (const auto& e : fs::directory_iterator(dir)) all.push_back(e.path());
    return Names(all);
}

TEST(BaseSubFolders, PlainFilesLeaveOutHiddenFilesFoldersAndLinks) {
    test::TempDir dir;
    dir.Write("a.tes", "1");
    dir.Write("物件名.Txt", "2");
    dir.Write(".a.tes.tmp123", "3");
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "a.tes", dir / "link.tes");
    fs::create_directory_symlink(dir / "sub", dir / "linkdir");
    EXPECT_EQ(Names(PlainFiles(dir.Path())), (std::vector<std::string>{"a.tes", "物件名.Txt"}));
    EXPECT_TRUE(PlainFiles(dir / "missing").empty());
    EXPECT_TRUE(PlainFiles(dir / "a.tes").empty());
}

TEST(BaseSubFolders, MatchingPlainFiles) {
    test::TempDir dir;
    for (const char* name :
         {"Fsz1.tes", "FSZ2.TES", "Bukken.tes", "a.tesx", "noext", "物件名.Txt", ".Fsz3.tes"})
        dir.Write(name, "x");
    fs::create_directory(dir / "Fsz9.tes");
    fs::create_symlink(dir / "Bukken.tes", dir / "Link.tes");
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.*", {"Bukken.tes", "FSZ2.TES", "Fsz1.tes", "a.tesx", "noext", "物件名.Txt"}},
        {"*", {"Bukken.tes", "FSZ2.TES", "Fsz1.tes", "a.tesx", "noext", "物件名.Txt"}},
        {"*.tes", {"Bukken.tes", "FSZ2.TES", "Fsz1.tes"}},
        {"fsz*.TES", {"FSZ2.TES", "Fsz1.tes"}},
        {"Fsz?.tes", {"FSZ2.TES", "Fsz1.tes"}},
        {"?ukken.tes", {"Bukken.tes"}},
        {"*.tes*", {"Bukken.tes", "FSZ2.TES", "Fsz1.tes", "a.tesx"}},
        {"物件名.txt", {"物件名.Txt"}},
        {"物件?.txt", {"物件名.Txt"}},  // "?" is one character, not one byte
        {"noext.*", {"noext"}},
        {"*.t", {}},
        {"Fsz1", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(MatchingPlainFiles(dir.Path(), c.pattern)), c.names) << c.pattern;
}

TEST(BaseSubFolders, DiskFreeTextOf) {
    struct Case {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 Byte"},
        {1000, "1000 Byte"},
        {1024, "1024 Byte"},
        {1025, "1.001 KB"},
        {5000, "4.8828 KB"},
        // Ties go to the even neighbour (10312.5 and 10937.5 ten-thousandths).
        {1056, "1.0312 KB"},
        {1120, "1.0938 KB"},
        {1536000, "1.4648 MB"},
        {123456789012, "114.9781 GB"},
        {5368709120, "5 GB"},
        {2199023255552, "2 TB"},
        {3377699720527872, "3 PB"},
        {UINT64_MAX, "16 EB"},
    };
    for (const auto& c : cases) EXPECT_EQ(DiskFreeTextOf(c.bytes), c.text) << c.bytes;
}

TEST(BaseSubFolders, DiskFreeBytesOfMissingPathsIsThatOfTheirFolder) {
    test::TempDir dir;
    EXPECT_GT(DiskFreeBytes(dir.Path()), 0u);
    EXPECT_GT(DiskFreeBytes(dir / "not/there/yet.tes"), 0u);
}

TEST(BaseSubFolders, DeleteFolderTreeRemovesEverythingButFollowsNoLink) {
    test::TempDir dir;
    fs::create_directories(dir / "work/sub/deeper");
    fs::create_directories(dir / "work/empty");
    fs::create_directory(dir / "outside");
    dir.Write("outside/keep.txt", "keep");
    dir.Write("work/a.tes", "a");
    dir.Write("work/.hidden", "h");
    dir.Write("work/sub/b.tes", "b");
    dir.Write("work/sub/deeper/c", "c");
    fs::permissions(dir / "work/sub/b.tes", fs::perms::owner_read);
    fs::create_directory_symlink(dir / "outside", dir / "work/sub/linkdir");
    fs::create_symlink(dir / "outside/keep.txt", dir / "work/linkfile");

    EXPECT_TRUE(DeleteFolderTree(dir / "work"));
    EXPECT_FALSE(fs::exists(dir / "work"));
    EXPECT_EQ(dir.Read("outside/keep.txt"), "keep");
    EXPECT_TRUE(DeleteFolderTree(dir / "missing"));
}

TEST(BaseSubFolders, DeleteFolderTreeFailures) {
    test::TempDir dir;
    fs::create_directories(dir / "work/locked");
    fs::create_directories(dir / "work/other");
    dir.Write("work/locked/f.tes", "f");
    dir.Write("work/other/g.tes", "g");
    {
        LockedFolder lock(dir / "work/locked");
        LOCK_OR_SKIP(lock);
        EXPECT_FALSE(DeleteFolderTree(dir / "work"));
    }
    EXPECT_TRUE(fs::exists(dir / "work/locked/f.tes"));

    // Emptied but not removable: the folder's own failure is thrown.
    fs::create_directories(dir / "parent/victim");
    dir.Write("parent/victim/v.tes", "v");
    LockedFolder lock(dir / "parent");
    LOCK_OR_SKIP(lock);
    EXPECT_THROW(DeleteFolderTree(dir / "parent/victim"), FileError);
    EXPECT_TRUE(fs::is_directory(dir / "parent/victim"));
    EXPECT_FALSE(fs::exists(dir / "parent/victim/v.tes"));
}

// A folder given as a link, or a file where the folder should be, is taken as what it is:
// the deleting routines remove the link (or file) itself or leave it, MakeRealFolder puts a
// real folder in its place, and nothing of what a link leads to is touched.
TEST(BaseSubFolders, AFolderThatIsNoFolderIsNeverFollowed) {
    enum class After { Gone, RealFolder, AsItWas };
    const struct {
        const char* what;
        std::function<bool(const fs::path&)> run;
        After after;
    } calls[] = {
        {"DeleteFolderTree", [](const fs::path& p) { return DeleteFolderTree(p); }, After::Gone},
        {"ClearWorkFolder", [](const fs::path& p) { return ClearWorkFolder(p); }, After::Gone},
        {"MakeRealFolder", [](const fs::path& p) { return MakeRealFolder(p); }, After::RealFolder},
        {"DeleteMatchingFiles", [](const fs::path& p) { return DeleteMatchingFiles(p, "*", true); },
         After::AsItWas},
    };
    enum class At { LinkToFolder, DanglingLink, File };
    for (const auto& call : calls) {
        for (At at : {At::LinkToFolder, At::DanglingLink, At::File}) {
            test::TempDir dir;
            dir.Write("scratch/mine.txt", "mine");
            dir.Write("scratch/.hidden", "hidden");
            dir.Write("scratch/sub/deeper/more.txt", "more");
            fs::create_directories(dir / "p");
            const fs::path tmp = dir / "p/Tmp";
            if (at == At::LinkToFolder) fs::create_directory_symlink(dir / "scratch", tmp);
            if (at == At::DanglingLink) fs::create_directory_symlink(dir / "gone", tmp);
            if (at == At::File) dir.Write("p/Tmp", "no folder");
            const auto scratch = test::TreeListing(dir / "scratch"), before = test::TreeListing(dir / "p");
            test::ScriptedMessages ui;
            EXPECT_TRUE(call.run(tmp)) << call.what << static_cast<int>(at);
            EXPECT_TRUE(ui.shown.empty()) << call.what;
            EXPECT_EQ(test::TreeListing(dir / "scratch"), scratch) << call.what << static_cast<int>(at);
            EXPECT_FALSE(fs::exists(dir / "gone")) << call.what;
            switch (call.after) {
                case After::Gone:
                    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp))) << call.what << static_cast<int>(at);
                    break;
                case After::RealFolder:
                    EXPECT_TRUE(fs::is_directory(fs::symlink_status(tmp))) << static_cast<int>(at);
                    EXPECT_TRUE(fs::is_empty(tmp)) << static_cast<int>(at);
                    break;
                case After::AsItWas:
                    EXPECT_EQ(test::TreeListing(dir / "p"), before) << call.what << static_cast<int>(at);
                    break;
            }
        }
    }
}

constexpr const char* kClearMessage = "テ ン ポ ラ リ フ ァ イ ル を 削 除 中 で す";
constexpr const char* kClearFailed = "テンポラリファイルの\r\r削除に失敗しました。\r\r";

TEST(BaseSubFolders, ClearWorkFolderDeletesUnderTheProgressWindow) {
    test::TempDir dir;
    fs::create_directories(dir / "Tmp/sub");
    dir.Write("Tmp/a.tes", "abc");
    dir.Write("Tmp/b.tes", "abcde");
    dir.Write("Tmp/.c.tes.tmp1", "hidden!");
    dir.Write("Tmp/sub/d", "dd");
    fs::permissions(dir / "Tmp/b.tes", fs::perms::owner_read);

    test::ScriptedMessages ui;
    EXPECT_TRUE(ClearWorkFolder(dir / "Tmp"));
    EXPECT_FALSE(fs::exists(dir / "Tmp"));
    EXPECT_EQ(ui.progressMessages, (std::vector<std::string>{kClearMessage}));
    EXPECT_EQ(ui.progressMaximum, 8);
    EXPECT_EQ(ui.progressValues.size(), 2u);
    EXPECT_EQ(ui.progressValues.back(), 8);
    EXPECT_FALSE(ui.progressOpen);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(ui.beeps, 0);

    EXPECT_FALSE(ClearWorkFolder(dir / "Tmp"));
    EXPECT_EQ(ui.progressMessages.size(), 1u);
    EXPECT_TRUE(ui.shown.empty());
}

TEST(BaseSubFolders, ClearWorkFolderReportsEveryFailure) {
    enum class Lock { WorkFolder, SubFolder, Parent };
    for (Lock where : {Lock::WorkFolder, Lock::SubFolder, Lock::Parent}) {
        test::TempDir dir;
        fs::create_directories(dir / "p/Tmp/sub");
        dir.Write("p/Tmp/a.tes", "abc");
        dir.Write("p/Tmp/sub/b", "b");
        fs::path locked = where == Lock::WorkFolder  ? dir / "p/Tmp"
                          : where == Lock::SubFolder ? dir / "p/Tmp/sub"
                                                     : dir / "p";
        LockedFolder lock(locked);
        LOCK_OR_SKIP(lock);

        test::ScriptedMessages ui;
        EXPECT_FALSE(ClearWorkFolder(dir / "p/Tmp")) << locked;
        EXPECT_TRUE(fs::exists(dir / "p/Tmp"));
        ASSERT_EQ(ui.shown.size(), 1u) << locked;
        EXPECT_EQ(ui.shown[0].text, kClearFailed);
        EXPECT_EQ(ui.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(ui.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(ui.beeps, 1);
        EXPECT_FALSE(ui.progressOpen);
    }
}

TEST(BaseSubFolders, DeleteMatchingFiles) {
    for (bool showProgress : {true, false}) {
        test::TempDir dir;
        dir.Write("a.tes", "abc");
        dir.Write("B.TES", "abcde");
        dir.Write("c.txt", "c");
        dir.Write(".h.tes", "h");
        fs::create_directory(dir / "sub");
        dir.Write("sub/x.tes", "x");

        test::ScriptedMessages ui;
        EXPECT_TRUE(DeleteMatchingFiles(dir.Path(), "*.tes", showProgress));
        EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{".h.tes", "c.txt", "sub"}));
        EXPECT_TRUE(fs::exists(dir / "sub/x.tes"));
        if (showProgress) {
            EXPECT_EQ(ui.progressMessages, (std::vector<std::string>{"フ ァ イ ル を 削 除 中 で す"}));
            EXPECT_EQ(ui.progressMaximum, 8);
            EXPECT_EQ(ui.progressValues.back(), 8);
        } else {
            EXPECT_TRUE(ui.progressMessages.empty());
            EXPECT_TRUE(ui.progressValues.empty());
        }
        EXPECT_FALSE(ui.progressOpen);
        EXPECT_TRUE(ui.shown.empty());
    }
    test::TempDir dir;
    EXPECT_TRUE(DeleteMatchingFiles(dir / "missing", "*.*", false));
}

TEST(BaseSubFolders, DeleteMatchingFilesFailureLeavesTheFiles) {
    test::TempDir dir;
    dir.Write("a.tes", "abc");
    dir.Write("b.tes", "abcde");
    LockedFolder lock(dir.Path());
    LOCK_OR_SKIP(lock);
    test::ScriptedMessages ui;
    EXPECT_FALSE(DeleteMatchingFiles(dir.Path(), "*.*", true));
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.tes", "b.tes"}));
    EXPECT_EQ(ui.progressValues.back(), 8);  // the walk goes on to the end
    EXPECT_FALSE(ui.progressOpen);
    EXPECT_TRUE(ui.shown.empty());  // callers report
}

void SetTime(const fs::path& p, fs::file_time_type t) { fs::last_write_time(p, t); }

TEST(BaseSubFolders, CopyNewerFilesCopiesMissingAndOlderCopies) {
    test::TempDir src, dst;
    const auto base = fs::file_time_type::clock::now() - 10h + 123456789ns;
    struct File {
        const char* name;
        const char* source;
        const char* copy;  // nullptr: no copy in the target
        fs::file_time_type::duration copyAge;
        const char* expected;  // the copy's contents afterwards; nullptr: none
    } files[] = {
        {"new.tes", "new contents", "old", 1h, "new contents"},
        {"old.tes", "stale", "kept", -1h, "kept"},
        {"same.tes", "same", "kept", 0h, "kept"},
        {"fresh.tes", "fresh", nullptr, 0h, "fresh"},
        {"note.txt", "not matched", nullptr, 0h, nullptr},
        {".hid.tes", "hidden", nullptr, 0h, nullptr},
    };
    for (const auto& f : files) {
        src.Write(f.name, f.source);
        SetTime(src / f.name, base);
        if (f.copy) {
            dst.Write(f.name, f.copy);
            SetTime(dst / f.name, base - f.copyAge);
        }
    }
    // The copy of a differently spelt name is replaced in place.
    src.Write("Case.tes", "case");
    SetTime(src / "Case.tes", base);
    dst.Write("CASE.TES", "x");
    SetTime(dst / "CASE.TES", base - 1h);

    test::ScriptedMessages ui;
    EXPECT_TRUE(CopyNewerFiles(src.Path(), "*.tes", dst.Path(), true));
    for (const auto& f : files) {
        if (!f.expected) {
            EXPECT_FALSE(fs::exists(dst / f.name)) << f.name;
            continue;
        }
        EXPECT_EQ(dst.Read(f.name), f.expected) << f.name;
        if (std::string_view(f.expected) == f.source) {
            EXPECT_EQ(fs::last_write_time(dst / f.name), base) << f.name;
        }
    }
    EXPECT_EQ(dst.Read("CASE.TES"), "case");
    EXPECT_EQ(Listing(dst.Path()),
              (std::vector<std::string>{"CASE.TES", "fresh.tes", "new.tes", "old.tes", "same.tes"}));
    EXPECT_EQ(ui.progressMessages, (std::vector<std::string>{"フ ァ イ ル を コ ピ ー 中 で す"}));
    EXPECT_EQ(ui.progressMaximum, 12 + 5 + 4 + 5 + 4);
    EXPECT_EQ(ui.progressValues.back(), ui.progressMaximum);
    EXPECT_FALSE(ui.progressOpen);

    // Nothing is newer now.
    ui.progressMessages.clear();
    EXPECT_TRUE(CopyNewerFiles(src.Path(), "*.tes", dst.Path(), false));
    EXPECT_TRUE(ui.progressMessages.empty());
}

TEST(BaseSubFolders, CopyNewerFilesFailures) {
    test::TempDir src, dst;
    src.Write("a.tes", "abc");
    test::ScriptedMessages ui;
    EXPECT_FALSE(CopyNewerFiles(src.Path(), "*.*", dst / "missing", true));
    EXPECT_TRUE(ui.progressMessages.empty());

    dst.Write("a.tes", "old");
    SetTime(dst / "a.tes", fs::file_time_type::clock::now() - 5h);
    LockedFolder lock(dst.Path());
    LOCK_OR_SKIP(lock);
    EXPECT_FALSE(CopyNewerFiles(src.Path(), "*.*", dst.Path(), true));
    EXPECT_EQ(dst.Read("a.tes"), "old");
    EXPECT_EQ(ui.progressValues.back(), 3);
    EXPECT_FALSE(ui.progressOpen);
    EXPECT_TRUE(ui.shown.empty());
}

TEST(BaseSubFolders, CopyFileKeepTime) {
    test::TempDir dir;
    fs::create_directory(dir / "to");
    dir.Write("from.tes", std::string("data\0more", 9));
    const auto time = fs::file_time_type::clock::now() - 3h + 987654321ns;
    SetTime(dir / "from.tes", time);
    dir.Write("to/from.tes", "previous, longer contents");

    EXPECT_TRUE(CopyFileKeepTime(dir / "from.tes", dir / "to/from.tes"));
    EXPECT_EQ(dir.Read("to/from.tes"), std::string("data\0more", 9));
    EXPECT_EQ(fs::last_write_time(dir / "to/from.tes"), time);
    EXPECT_EQ(Listing(dir / "to"), (std::vector<std::string>{"from.tes"}));
}

TEST(BaseSubFolders, FailedCopyLeavesTheTargetAlone) {
    test::TempDir dir;
    fs::create_directories(dir / "to/folder.tes");
    dir.Write("from.tes", "new");
    dir.Write("to/a.tes", "old");
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"missing.tes", "to/a.tes"},
        {"to", "to/a.tes"},             // a folder is no file
        {"from.tes", "to/folder.tes"},  // nor can a file replace one
        {"from.tes", "nowhere/a.tes"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CopyFileKeepTime(dir / c.from, dir / c.to)) << c.from << " " << c.to;
        EXPECT_EQ(dir.Read("to/a.tes"), "old");
        EXPECT_EQ(Listing(dir / "to"), (std::vector<std::string>{"a.tes", "folder.tes"}));
    }
    LockedFolder lock(dir / "to");
    LOCK_OR_SKIP(lock);
    EXPECT_FALSE(CopyFileKeepTime(dir / "from.tes", dir / "to/a.tes"));
    EXPECT_EQ(dir.Read("to/a.tes"), "old");
}

// Registry ----------------------------------------------------------------------------------

class BaseSubRegistry : public ::testing::Test {
  protected:
    BaseSubRegistry() { InstallRegistry(&reg); }
    ~BaseSubRegistry() override { InstallRegistry(nullptr); }
    InMemoryRegistry reg;
};

TEST_F(BaseSubRegistry, ReadsByFullPath) {
    reg.WriteString("TeskMenu\\HistoryFile", "Count", "3");
    reg.WriteString("TeskMenu", "Top", "t");
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"\\TeskMenu\\HistoryFile\\Count", "3"},
        {"TeskMenu\\HistoryFile\\Count", "3"},
        {"teskmenu\\historyfile\\Count", "3"},
        {"HKEY_CURRENT_USER\\TeskMenu\\HistoryFile\\Count", "3"},
        {"TeskMenu\\Top", "t"},
        {"\\TeskMenu\\HistoryFile\\Missing", ""},
        {"HKEY_LOCAL_MACHINE\\TeskMenu\\HistoryFile\\Count", ""},
        {"HKEY_CLASSES_ROOT\\TeskMenu\\HistoryFile\\Count", ""},
        {"HKEY_USERS\\TeskMenu\\HistoryFile\\Count", ""},
        {"HKEY_CURRENT_CONFIG\\TeskMenu\\HistoryFile\\Count", ""},
        {"HKEY_DYN_DATA\\TeskMenu\\HistoryFile\\Count", ""},
        {"HKEY_CURRENT_USER\\x\\HKEY_USERS\\TeskMenu\\HistoryFile\\Count", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RegReadString(c.path), c.value) << c.path;
}

TEST_F(BaseSubRegistry, ReadingCreatesTheMissingKey) {
    EXPECT_EQ(RegReadString("\\New\\Key\\Value"), "");
    EXPECT_TRUE(reg.HasKey("New\\Key"));
    EXPECT_EQ(RegReadString("HKEY_LOCAL_MACHINE\\Other\\Key\\Value"), "");
    EXPECT_FALSE(reg.HasKey("Other\\Key"));
}

TEST_F(BaseSubRegistry, DeletesKeysByPath) {
    auto fill = [&] {
        reg.WriteString("TeskMenu\\HistoryFile", "Count", "1");
        reg.WriteString("TeskMenu\\HistoryFile\\Sub", "x", "1");
        reg.WriteString("TeskMenu\\Other", "y", "1");
    };
    struct Case {
        const char* path;
        bool result;
        bool historyLeft, otherLeft;
    } cases[] = {
        {"TeskMenu\\HistoryFile\\", true, false, true},
        {"\\TeskMenu\\HistoryFile", true, false, true},
        {"TeskMenu\\", true, false, false},
        {"TeskMenu\\Missing\\", true, true, true},
        {"TeskMenu\\Missing", false, true, true},
        {"Missing", false, true, true},
        {"\\", false, true, true},
        {"", false, true, true},
    };
    for (const auto& c : cases) {
        fill();
        EXPECT_EQ(RegDeleteKeyPath(c.path), c.result) << c.path;
        EXPECT_EQ(reg.HasKey("TeskMenu\\HistoryFile"), c.historyLeft) << c.path;
        EXPECT_EQ(reg.HasKey("TeskMenu\\HistoryFile\\Sub"), c.historyLeft) << c.path;
        EXPECT_EQ(reg.HasKey("TeskMenu\\Other"), c.otherLeft) << c.path;
    }
}

// Screen ------------------------------------------------------------------------------------

// The recording canvas at 96 pixels per inch: a Shift-JIS byte is size * 2/3 pixels wide, a
// line size * 4/3 high.
TEST(BaseSubScreen, FitTextFont) {
    struct Case {
        int left, top, right, bottom;
        const char* text;
        int startSize;
        int size;
    } cases[] = {
        {0, 0, 100, 40, "abc", 9, 14},    // height-bound: 15 is the largest that fits
        {0, 0, 100, 40, "abc", 30, 14},   // the same from above
        {10, 20, 110, 60, "abc", 9, 14},  // only the rectangle's extent counts
        {0, 0, 100, 41, "abc", 9, 15},    // the margin is the lower integer half
        {0, 0, 50, 100, "abcdefghij", 9, 6},
        {0, 0, 40, 100, "漢字", 9, 14},  // 4 bytes, exactly 40 wide at 15
        {0, 0, 50, 100, "abcdefghijklmnopqrstuvwxyz\rab", 9, 37},
        {0, 0, 50, 100, "ab", 9, 37},
        {0, 0, 100, 1, "a", 9, 1},  // one point fits; the size stays positive
        {0, 0, 100, 0, "a", 9, 1},  // nothing fits
        {0, 0, 100, 40, "", 20, 20},
        {0, 0, 100, 40, "abc\r", 20, 20},
    };
    for (const auto& c : cases) {
        test::RecordingCanvas canvas;
        canvas.font.size = c.startSize;
        EXPECT_EQ(FitTextFont(canvas, c.left, c.top, c.right, c.bottom, c.text), c.size)
            << c.text << " " << c.bottom;
        EXPECT_EQ(canvas.font.size, c.size);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

// A byte at size s is s * 2/3 wide on the recording canvas.
TEST(BaseSubScreen, ShrinkFontToWidth) {
    struct Case {
        const char* text;
        int startSize, width, size;
    } cases[] = {
        {"1,081,056.98", 9, 72, 9},  // exactly as wide: kept
        {"1,081,056.98", 9, 71, 8},
        {"1,081,056.98", 9, 40, 5},
        {"1,081,056.98", 9, 100, 9},  // never grown
        {"漢字", 12, 24, 9},
        {"1,081,056.98", 9, 0, 1},  // nothing fits: one point
        {"", 9, 0, 9},
    };
    for (const auto& c : cases) {
        test::RecordingCanvas canvas;
        canvas.font.size = c.startSize;
        EXPECT_EQ(ShrinkFontToWidth(canvas, c.text, c.width), c.size) << c.text << " " << c.width;
        EXPECT_EQ(canvas.font.size, c.size);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

TEST(BaseSubScreen, TextOutWithinWritesInTheSizeThatFitsAndKeepsTheFont) {
    test::RecordingCanvas canvas;
    canvas.font.size = 9;
    TextOutWithin(canvas, 10, 20, 71, "1,081,056.98");  // 12 bytes: 72 wide at 9, 64 at 8
    TextOutWithin(canvas, 10, 40, 72, "1,081,056.98");
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text 10,20 \"1,081,056.98\" font 8 000000",
                                                      "text 10,40 \"1,081,056.98\" font 9 000000"}));
    EXPECT_EQ(canvas.font.size, 9);
}

}  // namespace
}  // namespace tesk
