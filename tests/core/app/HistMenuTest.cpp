#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/app/HistMenu.h"
#include "core/base/Registry.h"

namespace tesk {
namespace {

using Entries = std::vector<std::string>;

constexpr const char* kKey = "TeskMenu\\HistoryFile";

THistoryList Added(const Entries& texts) {
    THistoryList list;
    for (const auto& t : texts) list.AddToTop(t);
    return list;
}

Entries Numbered(int from, int to) {  // "F<to>" .. "F<from>", newest first
    Entries out;
    for (int i = to; i >= from; --i) out.push_back("F" + std::to_string(i));
    return out;
}

TEST(HistoryCaption, NumbersAlignAndAmpersandsOfTheFolderShowAsTyped) {
    const struct {
        int index, shown;
        const char* folder;
        const char* caption;
    } cases[] = {
        {0, 1, "/a", "&0 /a"},          {9, 10, "/a", "&9 /a"},
        {0, 11, "/a", " &0 /a"},        {10, 11, "/a", "&10 /a"},
        {5, 32, "/物件", " &5 /物件"},  {0, 1, "/A&B", "&0 /A&&B"},
        {1, 2, "&&/x&", "&1 &&&&/x&&"}, {0, 1, "", "&0 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryCaption(c.index, c.shown, c.folder), c.caption)
            << c.index << " " << c.shown << " " << c.folder;
}

TEST(THistoryList, AddToTopKeepsNewestFirstWithoutDuplicates) {
    struct Case {
        const char* what;
        Entries added, expected;
    } cases[] = {
        {"newest first", {"C:\\a", "C:\\b", "C:\\c"}, {"C:\\c", "C:\\b", "C:\\a"}},
        {"duplicate moves to the top", {"C:\\a", "C:\\b", "C:\\a"}, {"C:\\a", "C:\\b"}},
        {"case ignored, first spelling kept",
         {"C:\\Data\\Proj", "D:\\x", "c:\\data\\PROJ"},
         {"C:\\Data\\Proj", "D:\\x"}},
        {"full-width letters fold", {"/物件/ＡＢ", "/物件/ａｂ"}, {"/物件/ＡＢ"}},
        {"Greek and Cyrillic fold", {"/ΣЖ", "/σж"}, {"/ΣЖ"}},
        {"width is not case", {"/a", "/ａ"}, {"/ａ", "/a"}},
        {"a longer text differs", {"/p", "/p2", "/P"}, {"/p", "/p2"}},
        {"kana differ", {"/か", "/カ"}, {"/カ", "/か"}},
        {"already on top", {"/a", "/A"}, {"/a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Added(c.added).Items(), c.expected) << c.what;
}

TEST(THistoryList, HoldsAtMostItsCapacity) {
    Entries opened = Numbered(1, 33);
    THistoryList list = Added({opened.rbegin(), opened.rend()});  // F1 first
    EXPECT_EQ(list.Count(), THistoryList::Capacity);
    EXPECT_EQ(list.Items(), Numbered(2, 33));  // F1, the oldest, was dropped

    // Moving an entry that is held pushes nothing out.
    list.AddToTop("f2");
    EXPECT_EQ(list.Count(), 32);
    EXPECT_EQ(list[0], "F2");
    EXPECT_EQ(list[31], "F3");

    list.AddToTop("new");
    EXPECT_EQ(list.Count(), 32);
    EXPECT_EQ(list[0], "new");
    EXPECT_EQ(list[31], "F4");
}

class HistoryRegistry : public ::testing::Test {
  protected:
    void SetUp() override { InstallRegistry(&reg); }
    void TearDown() override { InstallRegistry(nullptr); }
    InMemoryRegistry reg;
};

TEST_F(HistoryRegistry, LoadReadsCountAndEntries) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> values;
        Entries expected;
    } cases[] = {
        {"nothing stored", {}, {}},
        {"three entries", {{"Count", "3"}, {"H0", "/c"}, {"H1", "/b"}, {"H2", "/a"}}, {"/c", "/b", "/a"}},
        {"missing entry reads BUG", {{"Count", "3"}, {"H0", "/c"}, {"H2", "/a"}}, {"/c", "BUG", "/a"}},
        {"values beyond Count ignored", {{"Count", "1"}, {"H0", "/c"}, {"H1", "/old"}}, {"/c"}},
        {"Count not a number", {{"Count", "x3"}, {"H0", "/c"}}, {}},
        {"Count missing", {{"H0", "/c"}}, {}},
        {"Count negative", {{"Count", "-2"}, {"H0", "/c"}}, {}},
        {"Count with leading blanks", {{"Count", " 2"}, {"H0", "/c"}, {"H1", "/b"}}, {"/c", "/b"}},
        // The oldest spelling is added first, so it is the one kept.
        {"duplicates collapse", {{"Count", "3"}, {"H0", "/P"}, {"H1", "/q"}, {"H2", "/p"}}, {"/p", "/q"}},
        {"two missing entries give one BUG", {{"Count", "3"}, {"H1", "/b"}}, {"BUG", "/b"}},
    };
    for (const auto& c : cases) {
        reg.DeleteKey("TeskMenu");
        for (const auto& [name, value] : c.values) reg.WriteString(kKey, name, value);
        THistoryList list = Added({"/left", "/over"});
        LoadHistory(list, kKey);
        EXPECT_EQ(list.Items(), c.expected) << c.what;
    }
}

TEST_F(HistoryRegistry, LoadOfALongListKeepsTheNewest32) {
    reg.WriteString(kKey, "Count", "40");
    for (int n = 0; n < 40; ++n) reg.WriteString(kKey, "H" + std::to_string(n), "F" + std::to_string(39 - n));
    THistoryList list;
    LoadHistory(list, kKey);
    EXPECT_EQ(list.Items(), Numbered(8, 39));
}

TEST_F(HistoryRegistry, DamagedHugeCountReadsOnlyWhatTheListHolds) {
    reg.WriteString(kKey, "Count", "2000000000");
    reg.WriteString(kKey, "H0", "/newest");
    THistoryList list;
    LoadHistory(list, kKey);  // must return at once
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "/newest");
    EXPECT_EQ(list[1], "BUG");
}

TEST_F(HistoryRegistry, SaveWritesCountAndEntriesAndLeavesOlderValues) {
    for (int n = 0; n < 5; ++n) reg.WriteString(kKey, "H" + std::to_string(n), "old" + std::to_string(n));
    THistoryList list = Added({"/a", "/物件 ２", "/c"});
    SaveHistory(list, kKey);
    EXPECT_EQ(reg.ReadString(kKey, "Count"), "3");
    EXPECT_EQ(reg.ReadString(kKey, "H0"), "/c");
    EXPECT_EQ(reg.ReadString(kKey, "H1"), "/物件 ２");
    EXPECT_EQ(reg.ReadString(kKey, "H2"), "/a");
    EXPECT_EQ(reg.ReadString(kKey, "H3"), "old3");
    EXPECT_EQ(reg.ReadString(kKey, "H4"), "old4");

    THistoryList back;
    LoadHistory(back, "teskmenu\\historyfile");
    EXPECT_EQ(back.Items(), list.Items());

    SaveHistory(THistoryList{}, kKey);
    EXPECT_EQ(reg.ReadString(kKey, "Count"), "0");
    LoadHistory(back, kKey);
    EXPECT_EQ(back.Count(), 0);
}

}  // namespace
}  // namespace tesk
