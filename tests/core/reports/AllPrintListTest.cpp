#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/base/ShiftJis.h"
#include "core/reports/AllPrintList.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::ScriptedMessages;
using test::TempDir;

// A project folder `name` below the temp folder, its marker's first line `title`; with a work
// folder whose marker names `workTitle` when that is given.
std::string MakeProject(const TempDir& tmp, const std::string& name, const std::string& title,
                        const std::string& workTitle = {}) {
    tmp.Write(name + "/" + kMarkerFileName, Utf8ToSjis(title) + "\r\n二行目\r\n");
    if (!workTitle.empty()) tmp.Write(name + "/Tmp/" + kMarkerFileName, Utf8ToSjis(workTitle) + "\r\n");
    return (tmp / name).string();
}

TEST(AllPrintListTest, DirCnvDropsOneFinalSeparator) {
    EXPECT_EQ(Dir_Cnv("/a/b/"), "/a/b");
    EXPECT_EQ(Dir_Cnv("/a/b//"), "/a/b/");
    EXPECT_EQ(Dir_Cnv("/a/b"), "/a/b");
    EXPECT_EQ(Dir_Cnv(""), "");
}

TEST(AllPrintListTest, AddFillsRowsAndMovesOn) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    EXPECT_FALSE(list.AnyFilled());
    EXPECT_EQ(AllPrintList::SlotNumber(1), "001");
    EXPECT_EQ(AllPrintList::SlotNumber(20), "020");
    const std::string a = MakeProject(tmp, "A", "物件Ａ");
    ASSERT_TRUE(list.Add(a, kMarkerFileName));
    EXPECT_EQ(list.Slot(1).Name, "物件Ａ");
    EXPECT_EQ(list.Slot(1).Folder, a + "/");
    EXPECT_EQ(list.Row(), 2);
    EXPECT_TRUE(list.AnyFilled());
    // A folder given with its final separator lists the same folder text.
    ASSERT_TRUE(list.Add(MakeProject(tmp, "B", "物件Ｂ") + "/", kMarkerFileName));
    EXPECT_EQ(list.Slot(2).Folder, (tmp / "B").string() + "/");
    EXPECT_EQ(list.Row(), 3);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(AllPrintListTest, RefusalsChangeNothing) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    const std::string a = MakeProject(tmp, "A", "物件Ａ", "作業Ａ");
    struct Case {
        std::string folder;
        std::string text;
    } cases[] = {
        {a + "/Tmp", kAllPrintWorkFolderText},
        {a + "/tmp/", kAllPrintWorkFolderText},
        {(tmp / "nothing").string(), kAllPrintNoProjectText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        msgs.shown.clear();
        msgs.beeps = 0;
        EXPECT_FALSE(list.Add(c.folder, kMarkerFileName));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, c.text);
        EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(msgs.beeps, 1);
        EXPECT_FALSE(list.AnyFilled());
        EXPECT_EQ(list.Row(), 1);
    }
}

TEST(AllPrintListTest, WorkFolderQuestionBothWays) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    const std::string a = MakeProject(tmp, "A", "物件Ａ", "作業Ａ");
    msgs.Answer({MsgResult::Yes});
    ASSERT_TRUE(list.Add(a, kMarkerFileName));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, kAllPrintWorkDataText);
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(list.Slot(1).Name, "作業Ａ");
    EXPECT_EQ(list.Slot(1).Folder, a + "/Tmp/");

    const std::string b = MakeProject(tmp, "B", "物件Ｂ", "作業Ｂ");
    msgs.Answer({MsgResult::No});
    ASSERT_TRUE(list.Add(b, kMarkerFileName));
    EXPECT_EQ(list.Slot(2).Name, "物件Ｂ");
    EXPECT_EQ(list.Slot(2).Folder, b + "/");
}

TEST(AllPrintListTest, OneProjectIsListedOnceHoweverItIsSpelled) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    const std::string a = MakeProject(tmp, "A", "物件Ａ", "作業Ａ");
    msgs.Answer({MsgResult::Yes});
    ASSERT_TRUE(list.Add(a, kMarkerFileName));  // slot 1: A/Tmp/
    // The project folder itself, a spelling through "..", and the work folder again: all the
    // same project as slot 1.
    const std::string spellings[] = {a, (tmp / "A" / ".." / "A").string(), a};
    const MsgResult answers[] = {MsgResult::No, MsgResult::No, MsgResult::Yes};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(spellings[i]);
        msgs.shown.clear();
        msgs.Answer({answers[i]});
        EXPECT_FALSE(list.Add(spellings[i], kMarkerFileName));
        ASSERT_EQ(msgs.shown.size(), 2u);
        EXPECT_EQ(msgs.shown[1].text, kAllPrintListedText);
        EXPECT_EQ(msgs.shown[1].kind, MsgKind::Warning);
        EXPECT_FALSE(list.Slot(2).Filled());
        EXPECT_EQ(list.Row(), 2);
    }
    // Case does not tell projects apart.
    EXPECT_TRUE(list.Directory_Check((tmp / "a").string() + "/"));
    EXPECT_TRUE(list.Directory_Check((tmp / "A" / "TMP").string() + "/"));
    EXPECT_FALSE(list.Directory_Check((tmp / "AB").string() + "/"));
    // The current row may take the same project again, in the other form.
    list.SetRow(1);
    msgs.Answer({MsgResult::No});
    ASSERT_TRUE(list.Add(a, kMarkerFileName));
    EXPECT_EQ(list.Slot(1).Folder, a + "/");
    EXPECT_EQ(list.Slot(1).Name, "物件Ａ");
}

TEST(AllPrintListTest, ReplaceNextRowAndRemovalWithGaps) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    for (int i = 1; i <= kAllPrintSlots; ++i) {
        ASSERT_TRUE(
            list.Add(MakeProject(tmp, "P" + std::to_string(i), "物件" + std::to_string(i)), kMarkerFileName));
    }
    // After the 20th slot the current row is row 1; adding there replaces it.
    EXPECT_EQ(list.Row(), 1);
    ASSERT_TRUE(list.Add(MakeProject(tmp, "Q", "物件Ｑ"), kMarkerFileName));
    EXPECT_EQ(list.Slot(1).Name, "物件Ｑ");
    EXPECT_EQ(list.Row(), 1);
    list.Remove(3, 5);
    for (int r = 3; r <= 5; ++r) EXPECT_FALSE(list.Slot(r).Filled());
    EXPECT_EQ(list.Slot(2).Name, "物件2");
    EXPECT_EQ(list.Slot(6).Name, "物件6");
    EXPECT_EQ(list.sgr_Prt_21_NextRow(), 3);
    list.Remove(1, kAllPrintSlots);
    EXPECT_FALSE(list.AnyFilled());
}

TEST(AllPrintListTest, EmptyFirstLineGivesAnUnfilledRow) {
    TempDir tmp;
    ScriptedMessages msgs;
    AllPrintList list;
    tmp.Write(std::string("E/") + kMarkerFileName, "\r\n");
    ASSERT_TRUE(list.Add((tmp / "E").string(), kMarkerFileName));
    EXPECT_EQ(list.Slot(1).Name, "");
    EXPECT_FALSE(list.Slot(1).Filled());
    EXPECT_FALSE(list.AnyFilled());
}

TEST(AllPrintListTest, ChosenFolderShowsItsProject) {
    TempDir tmp;
    const std::string a = MakeProject(tmp, "A", "物件Ａ");
    AllPrintFolderInfo info = ChosenFolderInfo(a, kMarkerFileName);
    EXPECT_EQ(info.FolderName, "A");
    EXPECT_EQ(info.ProjectName, "物件Ａ");
    EXPECT_EQ(info.Status, "");
    // A marker whose first line is not Shift-JIS is read leniently.
    tmp.Write(std::string("B/") + kMarkerFileName, "\x81\r\n");
    EXPECT_EQ(ChosenFolderInfo((tmp / "B").string(), kMarkerFileName).ProjectName, "?");
    info = ChosenFolderInfo((tmp / "none").string(), kMarkerFileName);
    EXPECT_EQ(info.FolderName, "none");
    EXPECT_EQ(info.ProjectName, "");
    EXPECT_EQ(info.Status, kAllPrintNoDataText);
    EXPECT_EQ(ChosenFolderInfo("rel", kMarkerFileName).FolderName, "");
}

// Only the work folder of a project is kept from the chooser: a folder named Tmp elsewhere may
// hold projects.
TEST(AllPrintListTest, TheWorkFolderOfAProjectIsKnownInAnyCase) {
    TempDir tmp;
    const std::string a = MakeProject(tmp, "A", "物件Ａ", "作業Ａ");
    tmp.Write("plain/Tmp/f", "");
    const std::pair<std::string, bool> cases[] = {
        {a + "/Tmp", true}, {a + "/tmp/", true},  {a + "/TMP", true},
        {a, false},         {a + "/Tmp2", false}, {(tmp / "plain" / "Tmp").string(), false},
        {"Tmp", false},
    };
    for (const auto& [folder, work] : cases)
        EXPECT_EQ(IsProjectWorkFolder(folder, kMarkerFileName), work) << folder;
}

TEST(AllPrintListTest, StartFolder) {
    TempDir tmp;
    tmp.Write("X/f", "");
    tmp.Write("Y/f", "");
    const std::string x = (tmp / "X").string(), y = (tmp / "Y").string();
    const std::string gone = (tmp / "gone").string();
    EXPECT_EQ(AllPrintStartFolder("/last", {x}), "/last");
    EXPECT_EQ(AllPrintStartFolder({}, {gone, y, x}), y);
    EXPECT_EQ(AllPrintStartFolder({}, {gone, "BUG"}), "");
    EXPECT_EQ(AllPrintStartFolder({}, {}), "");
}

}  // namespace
}  // namespace tesk
