#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "core/state/Settings.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// The fixture is the window logic itself, so the tests call it as the window does.
class HeadDataTest : public ::testing::Test, public HeadDataForm {
  protected:
    void SetUp() override {
        AppState().ProgDir = prog.Path();
        AppState().WorkDir = work.Path();
    }

    // A project as project open leaves it, then the window shown.
    void Open(int32_t below, int32_t above, int32_t penthouse) {
        Building().ProjectHeader.FloorsBelow = below;
        Building().ProjectHeader.FloorsAbove = above;
        Building().ProjectHeader.PenthouseFloors = penthouse;
        ASSERT_TRUE(BuildFloorNames(below, above, penthouse));
        BeginHeadData();
    }

    test::ScriptedMessages messages;
    test::TempDir work, prog;
};

std::string Repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(HeadDataFloorCounts, ValidOnlyWithinTheFloorTables) {
    struct Case {
        int32_t below, above, penthouse;
        bool valid;
    } const cases[] = {
        {0, 0, 0, true},    {10, 39, 50, true},        {10, 40, 50, false},      {0, 99, 0, true},
        {0, 100, 0, false}, {11, 0, 0, false},         {0, 0, 51, false},        {-1, 5, 0, false},
        {0, 5, -1, false},  {9999, 9999, 9999, false}, {0, INT32_MAX, 0, false},
    };
    for (const auto& c : cases) {
        ProjectHeaderRecord h;
        h.FloorsBelow = c.below;
        h.FloorsAbove = c.above;
        h.PenthouseFloors = c.penthouse;
        EXPECT_EQ(HeaderFloorCountsValid(h), c.valid) << c.below << "/" << c.above << "/" << c.penthouse;
    }
}

TEST(HeadDataTyping, NameAndSiteKeepToTheirBytesOnCharacterBoundaries) {
    const std::string kanji20 = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "物";
        return s;
    }();
    const struct {
        HeadEdit edit;
        std::string typed, kept;
    } cases[] = {
        {HeadEdit::Build, kanji20 + "件", kanji20},                     // 42 bytes: the last character goes
        {HeadEdit::Build, "a" + kanji20, "a" + kanji20.substr(0, 57)},  // 41: no half character is left
        {HeadEdit::Code, std::string(41, 's'), std::string(40, 's')},
        {HeadEdit::Code, std::string(40, 's'), std::string(40, 's')},
        {HeadEdit::Man, kanji20, kanji20},  // cut when it is stored, not as it is typed
        {HeadEdit::AreaK, std::string(60, '1'), std::string(60, '1')},
    };
    for (const auto& c : cases) EXPECT_EQ(HeadEditTyped(c.edit, c.typed), c.kept) << static_cast<int>(c.edit);
}

TEST_F(HeadDataTest, GroundLevelLabelsRunFromTheDeepestBasement) {
    struct Case {
        int32_t below;
        std::vector<std::string> labels;
    } const cases[] = {
        {0, {"1SL-1GL"}},
        {2, {"B2SL-B2GL", "B1SL-B1GL", "1SL-1GL"}},
        {10,
         {"B10SL-B10GL", "B9SL-B9GL", "B8SL-B8GL", "B7SL-B7GL", "B6SL-B6GL", "B5SL-B5GL", "B4SL-B4GL",
          "B3SL-B3GL", "B2SL-B2GL", "B1SL-B1GL", "1SL-1GL"}},
    };
    for (const auto& c : cases) {
        Open(c.below, 1, 0);
        Building().ProjectHeader.GroundLevels[1] = -0.5f;
        auto rows = GroundLevelRows();
        ASSERT_EQ(rows.size(), c.labels.size()) << c.below;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Label, c.labels[i]);
        EXPECT_EQ(rows[0].Value, "-0.50");
    }
}

TEST_F(HeadDataTest, ShowingFillsTheEditsAndRemembersTheFloors) {
    Building().ProjectHeader.Name = "テストビル";
    Building().ProjectHeader.Site = "東京都";
    Building().ProjectHeader.BuildingArea = 1234.567f;
    Building().ProjectHeader.TotalFloorArea = 0;
    Building().ProjectHeader.ConstructionArea = 12.5f;
    Building().ProjectHeader.Year = 31;
    Building().ProjectHeader.Month = 4;
    Building().ProjectHeader.Day = -2;
    Building().ProjectHeader.Person = "山田";
    Building().ProjectHeader.FloorsBelow = 1;
    Building().ProjectHeader.FloorsAbove = 3;
    Building().ProjectHeader.PenthouseFloors = 1;
    BuildFloorNames(1, 3, 1);
    Building().FloorNames[3] = "地上1";

    HeadDataFields f = BeginHeadData();
    const HeadDataFields expected = {"テストビル", "東京都", "1234.57", "0.00", "12.50", "1",
                                     "3",          "1",      "31",      "4",    "-2",    "山田"};
    EXPECT_EQ(f, expected);
    EXPECT_EQ(OldFloorCounts, (std::array<int32_t, 3>{1, 3, 1}));
    EXPECT_EQ(OldFloorNames[3], "地上1");
    EXPECT_EQ(OldFloorNames[6], "PH1F/PRG");
    EXPECT_FALSE(ListFloorChangeEnabled());
}

TEST_F(HeadDataTest, EditsTakeCheckedValues) {
    const std::string range9 = RangeMessage("0.00", "1000000000.00");
    const std::string longKanji = Repeat("表", 25);  // 50 bytes: the cut falls inside the 20th
    struct Case {
        HeadEdit edit;
        std::string text;
        bool accepted;
        std::string message;  // empty: none shown
        std::function<bool()> holds;
    } const cases[] = {
        {HeadEdit::Build, "  ビル新築 \t", true, "",
         [] { return Building().ProjectHeader.Name == "ビル新築"; }},
        {HeadEdit::Build, std::string(45, 'A'), true, "",
         [] { return Building().ProjectHeader.Name == std::string(40, 'A'); }},
        {HeadEdit::Build, "A" + longKanji, true, "",
         [] { return Building().ProjectHeader.Name == "A" + Repeat("表", 19); }},
        {HeadEdit::Build, "ビル😀", false, kUnencodableTextMessage,
         [] { return Building().ProjectHeader.Name == "old"; }},
        {HeadEdit::Code, "  港区", true, "", [] { return Building().ProjectHeader.Site == "  港区"; }},
        {HeadEdit::Man, std::string(22, 'p'), true, "",
         [] { return Building().ProjectHeader.Person == std::string(20, 'p'); }},
        {HeadEdit::Man, "①②", true, "", [] { return Building().ProjectHeader.Person == "①②"; }},
        {HeadEdit::AreaK, "1000000000", true, "",
         [] { return Building().ProjectHeader.BuildingArea == 1e9f; }},
        {HeadEdit::AreaN, " 12.5 ", true, "",
         [] { return Building().ProjectHeader.TotalFloorArea == 12.5f; }},
        {HeadEdit::AreaS, "0", true, "", [] { return Building().ProjectHeader.ConstructionArea == 0; }},
        {HeadEdit::AreaK, "1000001000", false, range9,
         [] { return Building().ProjectHeader.BuildingArea == 7; }},
        {HeadEdit::AreaN, "-0.01", false, range9,
         [] { return Building().ProjectHeader.TotalFloorArea == 7; }},
        {HeadEdit::AreaS, "12,5", false, kReenterMessage,
         [] { return Building().ProjectHeader.ConstructionArea == 7; }},
        {HeadEdit::AreaK, "", false, kReenterMessage,
         [] { return Building().ProjectHeader.BuildingArea == 7; }},
        {HeadEdit::Year, "-5", true, "", [] { return Building().ProjectHeader.Year == -5; }},
        {HeadEdit::Month, "13", true, "", [] { return Building().ProjectHeader.Month == 13; }},
        {HeadEdit::Day, "1.5", false, kReenterMessage, [] { return Building().ProjectHeader.Day == 7; }},
        {HeadEdit::Year, "99999999999", false, kReenterMessage,
         [] { return Building().ProjectHeader.Year == 7; }},
        {HeadEdit::Kaisu1, "11", false, RangeMessage("0", "10"),
         [] { return Building().ProjectHeader.FloorsBelow == 0; }},
        {HeadEdit::Kaisu2, "101", false, RangeMessage("0", "100"),
         [] { return Building().ProjectHeader.FloorsAbove == 1; }},
        {HeadEdit::Kaisu3, "-1", false, RangeMessage("0", "50"),
         [] { return Building().ProjectHeader.PenthouseFloors == 0; }},
        {HeadEdit::Kaisu2, "x", false, kReenterMessage,
         [] { return Building().ProjectHeader.FloorsAbove == 1; }},
    };
    for (const auto& c : cases) {
        Open(0, 1, 0);
        Building().ProjectHeader.Name = "old";
        Building().ProjectHeader.BuildingArea = Building().ProjectHeader.TotalFloorArea =
            Building().ProjectHeader.ConstructionArea = 7;
        Building().ProjectHeader.Year = Building().ProjectHeader.Month = Building().ProjectHeader.Day = 7;
        messages.shown.clear();
        EXPECT_EQ(TakeHeadEdit(c.edit, c.text), c.accepted) << c.text;
        EXPECT_TRUE(c.holds()) << c.text;
        EXPECT_EQ(messages.LastText(), c.message) << c.text;
    }
}

TEST_F(HeadDataTest, ChangedCountsRebuildTheStandardNames) {
    Open(2, 5, 1);
    Building().FloorNames[4] = "改名";
    // The same count again keeps the renamed floor.
    EXPECT_TRUE(TakeHeadEdit(HeadEdit::Kaisu2, "5"));
    EXPECT_EQ(Building().FloorNames[4], "改名");

    EXPECT_TRUE(TakeHeadEdit(HeadEdit::Kaisu1, "1"));
    EXPECT_EQ(Building().ProjectHeader.FloorsBelow, 1);
    EXPECT_EQ(Building().FloorCount, 8);
    EXPECT_EQ(Building().FloorNames[2], "B1F/1G");
    EXPECT_EQ(Building().FloorNames[4], "2F/3G");
    EXPECT_EQ(GroundLevelRows().size(), 2u);
    EXPECT_EQ(GLLabels[0], "B1SL-B1GL");
    EXPECT_TRUE(ListFloorChangeEnabled());
    // Moving a floor from below to above keeps the total: no list move.
    EXPECT_TRUE(TakeHeadEdit(HeadEdit::Kaisu2, "6"));
    EXPECT_FALSE(ListFloorChangeEnabled());
    EXPECT_EQ(Building().FloorNames[Building().FloorCount], "PH1F/PRG");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HeadDataTest, FloorTotalBeyondTheTablesIsRefused) {
    struct Case {
        int32_t below, above, penthouse;
        HeadEdit edit;
        const char* text;
        bool accepted;
    } const cases[] = {
        {10, 39, 40, HeadEdit::Kaisu3, "50", true},  // 99 floors and the foundation
        {10, 39, 40, HeadEdit::Kaisu3, "0", true},
        {10, 40, 0, HeadEdit::Kaisu3, "50", false},   // 100 + foundation
        {0, 49, 50, HeadEdit::Kaisu2, "100", false},  // each in range, 150 in all
        {0, 49, 50, HeadEdit::Kaisu2, "50", false},
        {9, 40, 50, HeadEdit::Kaisu1, "10", false},
        {0, 99, 0, HeadEdit::Kaisu1, "1", false},
    };
    for (const auto& c : cases) {
        Open(c.below, c.above, c.penthouse);
        const int32_t count = Building().FloorCount;
        messages.shown.clear();
        EXPECT_EQ(TakeHeadEdit(c.edit, c.text), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_TRUE(HeaderFloorCountsValid(Building().ProjectHeader));
        } else {
            EXPECT_EQ(messages.LastText(), kFloorCountsRangeMessage);
            EXPECT_EQ(Building().FloorCount, count);
            EXPECT_EQ(Building().ProjectHeader.FloorsBelow, c.below);
            EXPECT_EQ(Building().ProjectHeader.FloorsAbove, c.above);
            EXPECT_EQ(Building().ProjectHeader.PenthouseFloors, c.penthouse);
        }
    }
}

TEST_F(HeadDataTest, GridsFollowTheFloorTable) {
    struct Case {
        int32_t below, above, penthouse;
        std::size_t heightRows, areaColumns, renameRows;
    } const cases[] = {
        {0, 0, 0, 1, 1, 1},
        {0, 1, 0, 1, 2, 1},
        {1, 3, 1, 5, 6, 5},
        {10, 39, 50, 99, 100, 99},
    };
    for (const auto& c : cases) {
        Open(c.below, c.above, c.penthouse);
        for (int f = 1; f <= kMaxFloors; ++f) Building().FloorAreas[f] = static_cast<float>(f);
        Building().ProjectHeader.FloorHeights[2] = 3.5f;
        auto heights = HeightGridRows();
        auto areas = AreaColumns();
        auto rename = RenameRows();
        ASSERT_EQ(heights.size(), c.heightRows);
        ASSERT_EQ(areas.size(), c.areaColumns);
        ASSERT_EQ(rename.size(), c.renameRows);
        EXPECT_EQ(heights[0].Label, Building().FloorNames[2]);
        EXPECT_EQ(heights[0].Value, "3.50");
        EXPECT_EQ(areas[0].Label, "基礎");
        EXPECT_EQ(areas.back().Label, Building().FloorNames[Building().FloorCount]);
        EXPECT_EQ(areas.back().Value, std::to_string(Building().FloorCount) + ".00");
        EXPECT_EQ(rename[0], Building().FloorNames[2]);
        EXPECT_EQ(rename.back(), Building().FloorNames[c.renameRows + 1]);
    }
}

TEST_F(HeadDataTest, HeightsAndGroundLevelsAreRangeChecked) {
    struct Case {
        bool height;
        int row;
        const char* text;
        bool accepted;
        float stored;
        std::string message;
    } const cases[] = {
        {true, 1, "3.5", true, 3.5f, ""},
        {true, 4, "99.99", true, 99.99f, ""},
        {true, 4, "-99.99", true, -99.99f, ""},
        {true, 2, "100", false, 1, RangeMessage("-99.99", "99.99")},
        {true, 2, "abc", false, 1, kReenterMessage},
        {true, 2, "", false, 1, kReenterMessage},
        {false, 1, "-999", true, -999, ""},
        {false, 3, "0.15", true, 0.15f, ""},
        {false, 2, "999.5", false, 1, RangeMessage("-999.00", "999.00")},
        {false, 2, "1e", false, 1, kReenterMessage},
    };
    for (const auto& c : cases) {
        Open(2, 3, 0);
        Building().ProjectHeader.FloorHeights.fill(1);
        Building().ProjectHeader.GroundLevels.fill(1);
        messages.shown.clear();
        bool ok = c.height ? EnterFloorHeight(c.row, c.text) : EnterGroundLevel(c.row, c.text);
        EXPECT_EQ(ok, c.accepted) << c.text;
        float stored = c.height ? Building().ProjectHeader.FloorHeights[c.row + 1]
                                : Building().ProjectHeader.GroundLevels[c.row];
        EXPECT_FLOAT_EQ(stored, c.stored) << c.text;
        EXPECT_EQ(messages.LastText(), c.message) << c.text;
        // Only the addressed element moves: the foundation floor's height stays.
        EXPECT_EQ(Building().ProjectHeader.FloorHeights[1], 1);
    }
}

TEST_F(HeadDataTest, AreasTakeAnyNumberAndEmptyIsZero) {
    struct Case {
        const char* text;
        bool accepted;
        float stored;
    } const cases[] = {
        {"", true, 0},     {"12.5", true, 12.5f}, {"-3", true, -3},   {"2e3", true, 2000},
        {"abc", false, 9}, {" ", false, 9},       {"1e40", false, 9},
    };
    for (const auto& c : cases) {
        Open(0, 2, 0);
        Building().FloorAreas[2] = 9;
        messages.shown.clear();
        EXPECT_EQ(EnterFloorArea(2, c.text), c.accepted) << c.text;
        EXPECT_FLOAT_EQ(Building().FloorAreas[2], c.stored) << c.text;
        EXPECT_EQ(messages.LastText(), c.accepted ? "" : kReenterMessage) << c.text;
    }

    // Leaving the grid stores every column up to the first refused one.
    Building().FloorAreas.fill(9);
    EXPECT_EQ(TakeFloorAreas({"1", "", "x"}), 3);
    EXPECT_EQ(Building().FloorAreas[1], 1);
    EXPECT_EQ(Building().FloorAreas[2], 0);
    EXPECT_EQ(Building().FloorAreas[3], 9);
    EXPECT_EQ(TakeFloorAreas({"4", "5", "6"}), 0);
    EXPECT_EQ(Building().FloorAreas[3], 6);
}

TEST_F(HeadDataTest, RenamingCutsToTenBytesAndStandardNamesComeBack) {
    Open(1, 3, 1);
    struct Case {
        int row;
        std::string text;
        bool accepted;
        std::string stored;
    } const cases[] = {
        {1, "地下一階", true, "地下一階"},
        {2, "ABCDEFGHIJKL", true, "ABCDEFGHIJ"},
        {3, "一二三四五六", true, "一二三四五"},
        {4, "A一二三四五", true, "A一二三四"},  // a double-byte character is never split
        {5, "", true, ""},
        {2, "屋上🏢", false, "ABCDEFGHIJ"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(RenameFloor(c.row, c.text), c.accepted) << c.text;
        EXPECT_EQ(Building().FloorNames[c.row + 1], c.stored) << c.text;
        EXPECT_EQ(messages.LastText(), c.accepted ? "" : kUnencodableTextMessage);
    }
    EXPECT_EQ(Building().FloorNames[1], "基礎");

    EXPECT_EQ(TakeFloorNames({"a", "b", "c✓", "d"}), 3);
    EXPECT_EQ(Building().FloorNames[3], "b");
    EXPECT_EQ(Building().FloorNames[5], "A一二三四");

    RestoreStandardFloorNames();
    const std::vector<std::string> standard = {"B1F/1G", "1F/2G", "2F/3G", "3F/PH1G", "PH1F/PRG"};
    EXPECT_EQ(RenameRows(), standard);
}

TEST_F(HeadDataTest, SharedSettingReadsTheProgramFolderIni) {
    struct Case {
        const char* file;  // nullptr: no file
        std::string value;
    } const cases[] = {
        {nullptr, "dflt"},
        {"", "dflt"},
        {"Other=1\r\nWallTypeCode=1234\r\n", "1234"},
        {"; comment\nwalltypecode = 55 \nWallTypeCode=66\n", "55"},
        {"WallTypeCode=\r\n", "dflt"},
        {"WallTypeCodeX=1\nXWallTypeCode=2", "dflt"},
        {"WallTypeCode=\x95\x5C", "表"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        AppState().ProgDir = dir.Path();
        if (c.file) dir.Write("TESKQD.INI", c.file);
        EXPECT_EQ(ReadSharedSetting("WallTypeCode", "dflt"), c.value) << (c.file ? c.file : "none");
    }
}

TEST_F(HeadDataTest, WallTypeSwitchComparesTheWholeCode) {
    struct Case {
        const char* ini;  // nullptr: no settings file
        std::string typed;
        bool switched;
    } const cases[] = {
        {nullptr, "7391", true},
        {nullptr, "7391 ", false},
        {nullptr, " 7391", false},
        {nullptr, "", false},
        {"WallTypeCode=2468\r\n", "2468", true},
        {"WallTypeCode=2468\r\n", "7391", false},
    };
    for (const auto& c : cases) {
        test::TempDir dir, ini;
        AppState().ProgDir = ini.Path();
        if (c.ini) ini.Write("teskqd.ini", c.ini);
        AppState().WallTypeMode = 0;
        messages.shown.clear();
        EXPECT_EQ(SwitchToWallType(c.typed, dir.Path()), c.switched) << c.typed;
        EXPECT_EQ(AppState().WallTypeMode, c.switched ? 7391 : 0);
        EXPECT_EQ(fs::exists(dir / "Kabe7391.tes"), c.switched);
        if (c.switched) {
            EXPECT_EQ(dir.Read("Kabe7391.tes"), std::string("\xDF\x1C\0\0", 4));
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.switched ? kWallTypeDoneMessage : kWallTypeFailedMessage);
    }
    // An unwritable work folder changes nothing.
    AppState().WallTypeMode = 0;
    AppState().ProgDir = prog.Path();
    EXPECT_THROW(SwitchToWallType("7391", work / "missing"), FileError);
    EXPECT_EQ(AppState().WallTypeMode, 0);
}

TEST_F(HeadDataTest, CloseCheckRefusesBadNamesAndMissingFloors) {
    struct Case {
        std::string name;
        int32_t below, above, penthouse;
        CloseVerdict verdict;
        std::string message;
    } const cases[] = {
        {"本社ビル", 0, 1, 0, CloseVerdict::Close, ""},
        {"ソフト表", 0, 1, 0, CloseVerdict::Close, ""},  // second bytes 0x5C are no backslash
        {"A|B", 0, 1, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"C:", 0, 1, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"a\\b", 0, 1, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"\"x\"", 0, 1, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"a,b", 0, 0, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"表/", 0, 1, 0, CloseVerdict::StayAtName, kNameCharMessage},
        {"", 0, 0, 0, CloseVerdict::Stay, kNoFloorsMessage},
        {"", 1, 0, 0, CloseVerdict::Close, ""},
        {"", 0, 0, 1, CloseVerdict::Close, ""},
        {"", 0, 101, 0, CloseVerdict::Stay, kFloorCountsRangeMessage},
    };
    for (const char* ch : {"\\", "/", ":", ",", ";", "*", "?", "\"", "<", ">", "|"}) {
        Building().ProjectHeader = ProjectHeaderRecord{};
        Building().ProjectHeader.FloorsAbove = 1;
        Building().ProjectHeader.Name = std::string("ビル") + ch;
        OldFloorCounts = {};
        EXPECT_EQ(HeadDataCloseQuery(work.Path()), CloseVerdict::StayAtName) << ch;
    }
    for (const auto& c : cases) {
        Building().ProjectHeader = ProjectHeaderRecord{};
        Building().ProjectHeader.Name = c.name;
        Building().ProjectHeader.FloorsBelow = c.below;
        Building().ProjectHeader.FloorsAbove = c.above;
        Building().ProjectHeader.PenthouseFloors = c.penthouse;
        OldFloorCounts = {};
        messages.shown.clear();
        EXPECT_EQ(HeadDataCloseQuery(work.Path()), c.verdict) << c.name;
        EXPECT_EQ(messages.LastText(), c.message) << c.name;
    }
}

TEST_F(HeadDataTest, CloseAsksOnlyWhenTheTotalChangedInAProjectWithLists) {
    struct Case {
        std::array<int32_t, 3> old, now;
        bool lists;
        std::vector<MsgResult> answers;
        CloseVerdict verdict;
        bool asked;
    } const cases[] = {
        {{0, 0, 0}, {1, 5, 0}, true, {}, CloseVerdict::Close, false},   // new project
        {{2, 5, 1}, {1, 6, 1}, true, {}, CloseVerdict::Close, false},   // same total
        {{2, 5, 1}, {2, 6, 1}, false, {}, CloseVerdict::Close, false},  // no member lists
        {{2, 5, 1}, {2, 6, 1}, true, {MsgResult::No}, CloseVerdict::Stay, true},
        {{2, 5, 1}, {2, 4, 1}, true, {MsgResult::Yes}, CloseVerdict::Close, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        if (c.lists) dir.Write("secnumlstnew2.tes", std::string(824, '\0'));
        Building().ProjectHeader = ProjectHeaderRecord{};
        Building().ProjectHeader.FloorsBelow = c.now[0];
        Building().ProjectHeader.FloorsAbove = c.now[1];
        Building().ProjectHeader.PenthouseFloors = c.now[2];
        OldFloorCounts = c.old;
        messages.shown.clear();
        for (auto a : c.answers) messages.Answer({a});
        EXPECT_EQ(HeadDataCloseQuery(dir.Path()), c.verdict);
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(messages.shown[0].text, kFloorTotalChangedQuestion);
            EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(messages.shown[0].kind, MsgKind::Warning);
        }
    }
}

// Shift-JIS pieces of the export, spelled out as bytes.
const std::string kM2 = "\x87\x75";
const std::string kKai = "\x8A\x4B";
const std::string kNameLabel = "\x95\xA8\x8C\x8F\x96\xBC,";
const std::string kSiteLabel = "\x8E\x7B\x8D\x48\x8F\xEA\x8F\x8A,";
const std::string kBuildingLabel = "\x8C\x9A\x92\x7A\x96\xCA\x90\xCF,";
const std::string kTotalLabel = "\x89\x84\x8F\xB0\x96\xCA\x90\xCF,";
const std::string kConstructionLabel = "\x8E\x7B\x8D\x48\x96\xCA\x90\xCF,";
const std::string kBelowLabel = "\x92\x6E\x89\xBA,";
const std::string kAboveLabel = "\x92\x6E\x8F\xE3,";
const std::string kPenthouseLabel = "\x82\x6F\x82\x67,";
const std::string kDateLabel = "\x90\xCF\x8E\x5A\x93\xFA,\x95\xBD\x90\xAC";
const std::string kYear = "\x94\x4E", kMonth = "\x8C\x8E", kDay = "\x93\xFA";
const std::string kPersonLabel = "\x92\x53\x93\x96\x8E\xD2,";

TEST_F(HeadDataTest, TextExportMatchesTheLayoutByteForByte) {
    // Floors, basement, penthouse and a renamed floor.
    Open(1, 3, 1);
    Building().ProjectHeader.Name = "テストビル";
    Building().ProjectHeader.Site = "東京都港区";
    Building().ProjectHeader.BuildingArea = 1234.5f;
    Building().ProjectHeader.TotalFloorArea = 5000;
    Building().ProjectHeader.ConstructionArea = 800.25f;
    Building().ProjectHeader.FloorHeights = {9.9f, 9.9f, 3.5f, 4, 3.6f, 3.6f, 3};
    Building().ProjectHeader.GroundLevels = {5, -1.2f, 0.15f, 7};
    Building().ProjectHeader.Year = 5;
    Building().ProjectHeader.Month = 4;
    Building().ProjectHeader.Day = 1;
    Building().ProjectHeader.Person = "山田";
    Building().FloorNames[6] = "塔屋";
    const std::string full =
        kNameLabel + "\x83\x65\x83\x58\x83\x67\x83\x72\x83\x8B\r\n" + kSiteLabel +
        "\x93\x8C\x8B\x9E\x93\x73\x8D\x60\x8B\xE6\r\n" + kBuildingLabel + "1234.50" + kM2 + "\r\n" +
        kTotalLabel + "5000.00" + kM2 + "\r\n" + kConstructionLabel + "800.25" + kM2 + "\r\n" + kBelowLabel +
        "1" + kKai + "\r\n" + kAboveLabel + "3" + kKai + "\r\n" + kPenthouseLabel + "1" + kKai + "\r\n" +
        "B1F/1G,3.50m\r\n1F/2G,4.00m\r\n2F/3G,3.60m\r\n3F/PH1G,3.60m\r\n" + "\x93\x83\x89\xAE,3.00m\r\n" +
        "\r\n" + "B1SL-B1GL,-1.20m\r\n1SL-1GL,0.15m\r\n" + kDateLabel + "5" + kYear + "4" + kMonth + "1" +
        kDay + "\r\n" + kPersonLabel + "\x8E\x52\x93\x63\r\n" + "\r\n";
    EXPECT_EQ(HeaderCsvBytes(), full);

    // One floor above ground only: no count lines for the others, one ground-level line.
    Building().ProjectHeader = ProjectHeaderRecord{};
    Open(0, 1, 0);
    Building().ProjectHeader.Name = "ABC";
    Building().ProjectHeader.FloorHeights[2] = 3;
    Building().ProjectHeader.Year = 31;
    Building().ProjectHeader.Month = 12;
    Building().ProjectHeader.Day = 24;
    const std::string small = kNameLabel + "ABC\r\n" + kSiteLabel + "\r\n" + kBuildingLabel + "0.00" + kM2 +
                              "\r\n" + kTotalLabel + "0.00" + kM2 + "\r\n" + kConstructionLabel + "0.00" +
                              kM2 + "\r\n" + kAboveLabel + "1" + kKai + "\r\n" + "1F/RG,3.00m\r\n" + "\r\n" +
                              "1SL-1GL,0.00m\r\n" + kDateLabel + "31" + kYear + "12" + kMonth + "24" + kDay +
                              "\r\n" + kPersonLabel + "\r\n" + "\r\n";
    EXPECT_EQ(HeaderCsvBytes(), small);
}

TEST_F(HeadDataTest, ClosingWritesTheProjectFiles) {
    Open(1, 2, 0);
    Building().ProjectHeader.Name = "本社";
    Building().ProjectHeader.FloorHeights[1] = 1.25f;
    Building().ProjectHeader.Reserved = 3;
    Building().FloorNames[3] = "一階";
    for (int f = 1; f <= 4; ++f) Building().FloorAreas[f] = 100.0f * static_cast<float>(f);
    Building().FloorAreas[5] = 55;  // beyond the used floors: not written
    work.Write("BUKKEN.TES", "old");

    HeadDataClose(work.Path(), prog.Path());

    EXPECT_FALSE(fs::exists(work / "Bukken.tes"));  // the existing spelling is overwritten
    const std::string header = work.Read("BUKKEN.TES");
    ASSERT_EQ(header.size(), ProjectHeaderRecord::Size);
    RecordReader hin(header);
    ProjectHeaderRecord back;
    back.Read(hin);
    EXPECT_EQ(back.Name, "本社");
    EXPECT_EQ(back.FloorsBelow, 1);
    EXPECT_EQ(back.FloorsAbove, 2);
    EXPECT_EQ(back.FloorHeights[1], 1.25f);
    EXPECT_EQ(back.Reserved, 3);

    EXPECT_EQ(Building().FloorCount, 4);
    RecordWriter names;
    names.WriteInt32(4);
    for (const char* n : {"基礎", "B1F/1G", "一階", "2F/RG"}) names.WriteShortString(n, 10);
    EXPECT_EQ(work.Read("FloorName.tes"), names.Bytes());
    EXPECT_EQ(names.Size(), 4u + 4 * 11);
    RecordWriter areas;
    areas.WriteInt32(4);
    for (float a : {100.0f, 200.0f, 300.0f, 400.0f}) areas.WriteSingle(a);
    EXPECT_EQ(work.Read("KaiArea.tes"), areas.Bytes());
    EXPECT_EQ(areas.Size(), 4u + 4 * 4);
    EXPECT_EQ(work.Read("物件概要.csv"), HeaderCsvBytes());

    // Read back as project open does, the names and areas come back.
    Building().FloorNames[3] = "x";
    Building().FloorAreas[2] = 0;
    ReadFloorNames(work.Path());
    EXPECT_EQ(Building().FloorNames[3], "一階");
    EXPECT_EQ(Building().FloorAreas[2], 200.0f);
}

// Recognisable contents for the default files.
std::string BarGradeFile(const char* first) {
    RecordWriter w;
    for (int i = 1; i <= 100; ++i) w.WriteShortString(i == 1 ? first : "SD345", 10);
    return w.Take();
}

std::string BelowItemFile(const char* fourth) {
    RecordWriter w;
    for (int i = 1; i <= 10; ++i) w.WriteShortString(i == 4 ? fourth : "", 10);
    for (int i = 1; i <= 10; ++i) w.WriteInt32(i);
    for (int i = 1; i <= 15; ++i) {
        BelowLayerRecord r;
        r.Items[0] = i % 11;
        r.Write(w);
    }
    return w.Take();
}

std::string RangeMaxFile(const char* dia1) {
    MxRangeRecord r;
    r.DiaNames[1] = dia1;
    r.TieBarPitch = 150;
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

std::string JointFile(const char* a, const char* b, const char* c) {
    RecordWriter w;
    for (const char* s : {a, b, c}) w.WriteShortString(s, 5);
    return w.Take();
}

TEST_F(HeadDataTest, ClosingANewProjectWithoutSharedFiles) {
    Open(0, 1, 0);
    Defaults().MxRangeData.DiaNames[1] = "old";
    Defaults().MxRangeData.TieBarPitch = 42;  // not a built-in default: kept
    Defaults().BarGradeNames[1] = "keep";
    Defaults().JointDiaLimit = "99";
    Settings().InpCondData.AdjustBeamTops = 0;

    HeadDataClose(work.Path(), prog.Path());

    const std::string range = work.Read("RangeMaxNew2.tes");
    ASSERT_EQ(range.size(), MxRangeRecord::Size);
    RecordReader in(range);
    MxRangeRecord written;
    written.Read(in);
    EXPECT_EQ(written.DiaNames[1], "D10");
    EXPECT_EQ(written.TieBarPitch, 42);
    EXPECT_EQ(work.Read("CBequal.tes"), std::string("\x01", 1));
    for (const char* absent :
         {"ReinBarTypeNew2.tes", "RangeBelowItem.tes", "JointString.tes", "ShiyoTypeNew.tes"})
        EXPECT_FALSE(fs::exists(work / absent)) << absent;
    EXPECT_EQ(Defaults().BarGradeNames[1], "keep");
    EXPECT_EQ(Defaults().JointDiaLimit, "13");
    EXPECT_EQ(Defaults().JointPitchSmall, "6");
    EXPECT_EQ(Defaults().JointPitchLarge, "7");
    EXPECT_EQ(Settings().InpCondData.AdjustBeamTops, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HeadDataTest, ClosingAdoptsTheSharedCopies) {
    Open(0, 1, 0);
    prog.Write("RangeMaxNew2.tes", RangeMaxFile("S10") + "tail");
    prog.Write("ReinBarTypeNew2.tes", BarGradeFile("SD295A") + "tail");
    prog.Write("RANGEBELOWITEM.TES", BelowItemFile("砕石"));
    prog.Write("JointString.tes", JointFile("16", "5", "8"));
    std::string inpCond(52, '\0');
    inpCond[1] = 1;
    prog.Write("InpCond.tes", inpCond);
    int n = 0;
    for (const char* sheet : kSharedSpecFiles)
        prog.Write(sheet, std::string("shared ") + std::to_string(n++));
    fs::last_write_time(prog / "ShiyoEGSet.tes", fs::file_time_type::clock::now() - std::chrono::hours(48));
    work.Write("shiyokikaku3xx.tes", "project's own");  // never overwritten

    HeadDataClose(work.Path(), prog.Path());

    EXPECT_EQ(Defaults().MxRangeData.DiaNames[1], "S10");
    EXPECT_EQ(work.Read("RangeMaxNew2.tes"), RangeMaxFile("S10"));
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD295A");
    EXPECT_EQ(work.Read("ReinBarTypeNew2.tes"), BarGradeFile("SD295A"));
    EXPECT_EQ(work.Read("ReinBarTypeNew2.tes").size(), 1100u);
    EXPECT_EQ(Defaults().BelowItemNames[4], "砕石");
    EXPECT_EQ(work.Read("RangeBelowItem.tes"), BelowItemFile("砕石"));
    EXPECT_EQ(work.Read("RangeBelowItem.tes").size(), 1350u);
    EXPECT_EQ(Defaults().JointDiaLimit, "16");
    EXPECT_EQ(Defaults().JointPitchLarge, "8");
    EXPECT_EQ(work.Read("JointString.tes"), JointFile("16", "5", "8"));
    EXPECT_EQ(work.Read("JointString.tes").size(), 18u);
    EXPECT_EQ(Settings().InpCondData.AdjustBeamTops, 0);
    EXPECT_EQ(Settings().InpCondData.RedrawEachInput, 1);
    n = 0;
    for (const char* sheet : kSharedSpecFiles) {
        std::string expected = std::string("shared ") + std::to_string(n++);
        if (std::string_view(sheet) == "ShiyoKikaku3XX.tes") {
            EXPECT_FALSE(fs::exists(work / sheet));
            EXPECT_EQ(work.Read("shiyokikaku3xx.tes"), "project's own");
        } else {
            EXPECT_EQ(work.Read(sheet), expected) << sheet;
        }
    }
    EXPECT_EQ(fs::last_write_time(work / "ShiyoEGSet.tes"), fs::last_write_time(prog / "ShiyoEGSet.tes"));
    EXPECT_EQ(work.Read("CBequal.tes"), std::string("\x01", 1));
}

TEST_F(HeadDataTest, ClosingAProjectWithItsOwnFilesOnlyReadsThem) {
    Open(0, 1, 0);
    // Extra bytes and a zero link flag show any rewrite.
    const std::map<std::string, std::string> own = {
        {"RangeMaxNew2.tes", RangeMaxFile("W13") + "x"},
        {"ReinBarTypeNew2.tes", BarGradeFile("SD390") + "x"},
        {"RangeBelowItem.tes", BelowItemFile("砂利") + "x"},
        {"JointString.tes", JointFile("19", "4", "9") + "x"},
        {"CBequal.tes", std::string(1, '\0')},
    };
    for (const auto& [name, bytes] : own) work.Write(name, bytes);
    for (const char* sheet : kSharedSpecFiles) work.Write(sheet, "own");
    prog.Write("RangeMaxNew2.tes", RangeMaxFile("P"));
    prog.Write("ReinBarTypeNew2.tes", BarGradeFile("P"));
    prog.Write("JointString.tes", JointFile("1", "2", "3"));
    for (const char* sheet : kSharedSpecFiles) prog.Write(sheet, "shared");

    HeadDataClose(work.Path(), prog.Path());

    for (const auto& [name, bytes] : own) EXPECT_EQ(work.Read(name), bytes) << name;
    for (const char* sheet : kSharedSpecFiles) EXPECT_EQ(work.Read(sheet), "own") << sheet;
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[1], "W13");
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD390");
    EXPECT_EQ(Defaults().BelowItemNames[4], "砂利");
    EXPECT_EQ(Defaults().JointDiaLimit, "19");
    EXPECT_EQ(Defaults().JointPitchSmall, "4");
}

TEST_F(HeadDataTest, ShortSharedCopiesAreNotAdopted) {
    Open(0, 1, 0);
    prog.Write("ReinBarTypeNew2.tes", std::string(1099, '\0'));
    prog.Write("RangeBelowItem.tes", std::string(10, '\0'));
    prog.Write("JointString.tes", std::string(17, '\0'));
    Defaults().BarGradeNames[1] = "keep";
    HeadDataClose(work.Path(), prog.Path());
    for (const char* absent : {"ReinBarTypeNew2.tes", "RangeBelowItem.tes", "JointString.tes"})
        EXPECT_FALSE(fs::exists(work / absent)) << absent;
    EXPECT_EQ(Defaults().BarGradeNames[1], "keep");
    EXPECT_EQ(Defaults().JointDiaLimit, "13");
}

TEST_F(HeadDataTest, AFailedWriteStopsTheClose) {
    Open(0, 1, 0);
    // The project files are written together or not at all.
    EXPECT_THROW(HeadDataClose(work / "missing", prog.Path()), FileError);
    EXPECT_FALSE(fs::exists(work / "missing"));

    // A later write that fails leaves the steps after it undone.
    fs::create_directory(work / "RangeMaxNew2.tes");
    EXPECT_THROW(HeadDataClose(work.Path(), prog.Path()), FileError);
    EXPECT_EQ(work.Read("Bukken.tes").size(), ProjectHeaderRecord::Size);
    EXPECT_FALSE(fs::exists(work / "CBequal.tes"));

    // A shared Shiyo sheet file that cannot be copied is a write error too.
    fs::remove(work / "RangeMaxNew2.tes");
    prog.Write("ShiyoTypeNew.tes", "shared");
    fs::create_directory(work / "ShiyoTypeNew.tes");
    Defaults().JointDiaLimit = "77";
    EXPECT_THROW(HeadDataClose(work.Path(), prog.Path()), FileError);
    EXPECT_EQ(work.Read("RangeMaxNew2.tes").size(), MxRangeRecord::Size);
    EXPECT_FALSE(fs::exists(work / "CBequal.tes"));
    EXPECT_EQ(Defaults().JointDiaLimit, "77");
}

}  // namespace
}  // namespace tesk
