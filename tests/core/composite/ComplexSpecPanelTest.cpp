#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/ComplexList.h"
#include "core/composite/ComplexSpecPanel.h"
#include "core/composite/ComplexThickPanel.h"
#include "support/BarTable.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

constexpr int32_t kL = 0, kB = 1, kR = 2, kT = 3;
constexpr std::size_t kWebRow = 6, kStirrupRowB = 11;  // in the beam list entry
constexpr int32_t kD10 = 1, kD13 = 2, kD16 = 3;        // test::SetBarTable

void SetFaces(MashiconRecord& m, std::vector<int32_t> faces) {
    m.FaceCount = static_cast<int32_t>(faces.size());
    m.FaceCodes = {MashiconRecord::kNoFace, MashiconRecord::kNoFace};
    for (std::size_t i = 0; i < faces.size(); ++i) m.FaceCodes[i] = faces[i];
}

IronRow Bar(int32_t dia, int32_t number, uint8_t pitch) {
    IronRow r;
    r.Dia1 = dia;
    r.Number1 = number;
    r.PitchMode = pitch;
    r.NumberKind = 1;
    return r;
}

// 基礎's G1 in its beam list: width (B section) and depth in m, stirrups D10@200, web bars D13 本2.
void ListG1(ComplexMain& w, float width, float depth) {
    GirderLstRecord g;
    g.Name.text = "G1";
    g.Sections[1].Width = width;
    g.Sections[1].Depth = depth;
    g.Rows[kStirrupRowB] = Bar(kD10, 200, 1);
    g.Rows[kWebRow] = Bar(kD13, 2, 0);
    w.Store().GirderLists[1] = {g};
}

struct SpecPanel : ::testing::Test {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ThickeningPanelState& panel = w.State().Thick;
    MashiconRecord& work = w.Store().WorkMashicon;

    SpecPanel() {
        test::SetBarTable();
        work.ObjectIndex = 0;  // G1
    }
    const BarRowEntries& Row(SpecBarRow r) const { return panel.Rows[static_cast<std::size_t>(r)]; }
};

// Default rules: width limit 350 mm, 2 bars for narrow beams, 3 for wide ones; with two picks
// one bar more; a side face picked first always 2.
TEST_F(SpecPanel, CornerBarsFromTheRulesByBeamWidthAndPicks) {
    struct Case {
        float width;
        std::vector<int32_t> faces;
        const char* count;
    } cases[] = {
        {0.30f, {kT}, "本2"},     {0.30f, {kT, kL}, "本3"}, {0.40f, {kT}, "本3"},
        {0.40f, {kB, kR}, "本4"}, {0.35f, {kB}, "本2"},     {0.30f, {kL}, "本2"},
        {0.40f, {kR}, "本2"},     {0.40f, {}, "本3"},       {0.30f, {kR, kT}, "本3"},
    };
    for (const Case& c : cases) {
        ListG1(w, c.width, 0.6f);
        SetFaces(work, c.faces);
        FillCornerBarEntries(w);
        EXPECT_EQ(Row(kCornerBars).CountPitch, c.count) << c.width << " " << c.faces.size();
        EXPECT_EQ(Row(kCornerBars).Size, "D16");
        EXPECT_EQ(Row(kCornerBars).Formula, "L");
        EXPECT_FALSE(Row(kCornerBars).Enabled);  // follows the rules
        EXPECT_EQ(work.Bars[0].PitchMode, 0);
    }
    panel.Rows[kCornerBars].Ruled = false;
    FillCornerBarEntries(w);
    EXPECT_TRUE(Row(kCornerBars).Enabled);
}

// A row's check box fills the row afresh from the rules, ticked or not; rows 1 to 3 then take
// typing while unticked, the additional bars while ticked. A 300 x 600 beam thickened at the
// top with the default rules: corner bars D16 本2 "L" (300 <= 350, two bars), stirrups as the
// beam's D10@200 over 0.30+a*2+35d*2, no web bars, the additional bars emptied to D and @ or 本.
TEST_F(SpecPanel, TheRuleBoxRefillsItsRowFromTheRules) {
    ListG1(w, 0.3f, 0.6f);
    SetFaces(work, {kT});
    struct Case {
        BarSlot slot;
        bool ticked;
        const char *size, *countPitch, *formula, *multiplier;
        bool enabled;
    } cases[] = {
        {1, false, "D16", "本2", "L", "typed", true},
        {1, true, "D16", "本2", "L", "typed", false},
        {2, false, "D10", "@200", "0.30+a*2+35d*2", "typed", true},
        {3, true, "D", "本", "", "typed", false},
        {4, true, "D", "@", "", "1", true},
        {5, false, "D", "本", "", "1", false},
    };
    for (const Case& c : cases) {
        BarRowEntries& row = panel.Rows[static_cast<std::size_t>(c.slot - 1)];
        row = {"typed", "typed", "typed", "typed", "typed", !c.ticked, !c.enabled};
        RuleBoxClick(w, c.slot, c.ticked);
        EXPECT_EQ(row.Ruled, c.ticked) << c.slot;
        EXPECT_EQ(row.Size, c.size) << c.slot;
        EXPECT_EQ(row.CountPitch, c.countPitch) << c.slot;
        EXPECT_EQ(row.Formula, c.formula) << c.slot;
        EXPECT_EQ(row.Multiplier, c.multiplier) << c.slot;
        EXPECT_EQ(row.Name, c.slot >= 4 ? "" : "typed") << c.slot;
        EXPECT_EQ(row.Enabled, c.enabled) << c.slot << " " << c.ticked;
    }
}

// A 300 x 600 beam, anchorage multiples 35: top 0.30+a*2+35d*2, side 0.60+b*2+35d*2, two
// faces a*2+0.30+0.60+b*2+ (35 + 35) d. Stirrups and web bars as the beam list has them.
TEST_F(SpecPanel, StirrupAndWebBarsFromTheRulesAndTheBeamsBars) {
    ListG1(w, 0.3f, 0.6f);
    struct Case {
        std::vector<int32_t> faces;
        const char *stirrupFormula, *webSize, *webCount, *webFormula;
    } cases[] = {
        {{kT}, "0.30+a*2+35d*2", "D", "本", ""},
        {{kL}, "0.60+b*2+35d*2", "D13", "本2", "L"},
        {{kB, kR}, "a*2+0.30+0.60+b*2+70d", "D13", "本2", "L"},
    };
    for (const Case& c : cases) {
        SetFaces(work, c.faces);
        FillExtraStirrupEntries(w);
        FillExtraWebBarEntries(w);
        EXPECT_EQ(Row(kExtraStirrups).Size, "D10");
        EXPECT_EQ(Row(kExtraStirrups).CountPitch, "@200");
        EXPECT_EQ(Row(kExtraStirrups).Formula, c.stirrupFormula);
        EXPECT_EQ(Row(kExtraWebBars).Size, c.webSize);
        EXPECT_EQ(Row(kExtraWebBars).CountPitch, c.webCount);
        EXPECT_EQ(Row(kExtraWebBars).Formula, c.webFormula);
    }
    EXPECT_EQ(work.Bars[1].PitchMode, 1);
    // Empty thicknesses read 0.
    EXPECT_EQ(w.State().ThicknessText1, "0");
    EXPECT_EQ(w.State().ThicknessText2, "0");
    // A beam the list lacks has the default 300 x 600 size.
    w.Store().GirderLists[1].clear();
    SetFaces(work, {kT});
    FillExtraStirrupEntries(w);
    EXPECT_EQ(Row(kExtraStirrups).Formula, "0.30+a*2+35d*2");
}

TEST_F(SpecPanel, AdditionalBarsNotTakenKeepTheirLettersAndAreLocked) {
    FillAddBar1Entries(w);
    FillAddBar2Entries(w);
    for (SpecBarRow r : {kAddBar1, kAddBar2}) {
        EXPECT_EQ(Row(r).Name, "");
        EXPECT_EQ(Row(r).Size, "D");
        EXPECT_EQ(Row(r).Multiplier, "1");
        EXPECT_EQ(Row(r).Formula, "");
        EXPECT_FALSE(Row(r).Enabled);
    }
    EXPECT_EQ(Row(kAddBar1).CountPitch, "@");
    EXPECT_EQ(Row(kAddBar2).CountPitch, "本");
    panel.Rows[kAddBar1].Ruled = true;  // 追加鉄筋１をとる
    FillAddBar1Entries(w);
    EXPECT_TRUE(Row(kAddBar1).Enabled);
}

// A thickening whose corner bars follow the rules, its stirrups the beam's, its web bars D13
// 本3 by hand, additional bar 1 taken.
MashiconRecord HandSet() {
    MashiconRecord m = test::Thickening(0, "G1");
    m.Flags = {1, 0, 0};
    m.AddBarsTaken = {1, 0};
    m.Bars[0] = Bar(kD16, 2, 0);
    m.Bars[1] = Bar(-1, 150, 1);
    m.Bars[2] = Bar(kD13, 3, 0);
    m.Bars[3] = Bar(kD10, 1000, 1);
    m.Bars[3].Multiplier = 2;
    const char* formulas[] = {"L+35d*2", "W+2*a", "L", "W", ""};
    for (std::size_t i = 0; i < m.Texts.size(); ++i) m.Texts[i].text = formulas[i];
    m.ShortTexts[0].text = "巾止筋";
    m.ConcreteOn = 1;
    m.Byte1310 = 1;
    m.ConcreteKind = 2;
    m.FormworkKind = 1;
    return m;
}

TEST_F(SpecPanel, LoadingARecordShowsTheRowsSetByHandOnly) {
    w.Store().MashiconList = {test::Thickening(1, "G2"), HandSet()};
    w.State().SpecChangeRecord = 1;
    LoadRecordSpec(w);
    EXPECT_EQ(work.ObjectIndex, 0);
    EXPECT_TRUE(panel.ConcreteOn);
    EXPECT_FALSE(panel.FormworkOn);
    EXPECT_TRUE(panel.RebarOn);
    const bool ruled[] = {true, false, false, true, false};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(panel.Rows[i].Ruled, ruled[i]) << i;
    // Corner bars follow the rules: empty.
    EXPECT_EQ(Row(kCornerBars).Size, "");
    EXPECT_EQ(Row(kCornerBars).Formula, "");
    EXPECT_TRUE(panel.SameAsStirrups);
    EXPECT_EQ(Row(kExtraStirrups).Size, "***");
    EXPECT_EQ(Row(kExtraStirrups).CountPitch, "***");
    EXPECT_EQ(Row(kExtraStirrups).Formula, "W+2*a");
    EXPECT_EQ(Row(kExtraWebBars).Size, "D13");
    EXPECT_EQ(Row(kExtraWebBars).CountPitch, "本3");
    EXPECT_EQ(Row(kAddBar1).Name, "巾止筋");
    EXPECT_EQ(Row(kAddBar1).Multiplier, "2");
    EXPECT_EQ(Row(kAddBar1).Size, "D10");
    EXPECT_EQ(Row(kAddBar1).CountPitch, "@1000");
    EXPECT_EQ(Row(kAddBar2).Size, "");  // not taken
    EXPECT_EQ(panel.ConcreteKindIndex, 2);
    EXPECT_EQ(panel.FormworkKindIndex, 1);
    EXPECT_TRUE(Row(kExtraWebBars).Enabled);
    EXPECT_FALSE(Row(kCornerBars).Enabled);
}

TEST_F(SpecPanel, CommittingWritesEveryRowIntoTheRecord) {
    w.Store().MashiconList = {HandSet()};
    w.State().SpecChangeRecord = 0;
    LoadRecordSpec(w);
    panel.Rows[kCornerBars].Size = "D13";
    panel.Rows[kCornerBars].CountPitch = "本4";
    panel.Rows[kExtraWebBars].Formula = "L-0.1";
    panel.Rows[kAddBar2] = {"受筋", "D16", "本", "", "h", true, true};
    panel.FormworkOn = true;
    panel.FormworkKindIndex = -1;  // nothing chosen
    ASSERT_TRUE(CommitSpecChange(w));
    const MashiconRecord& m = w.Store().MashiconList[0];
    // The corner row is read although it follows the rules.
    EXPECT_EQ(m.Bars[0].Dia1, kD13);
    EXPECT_EQ(m.Bars[0].Number1, 4);
    // スターラップと同径同ピッチ: -1, the rest of the row as it was.
    EXPECT_EQ(m.Bars[1].Dia1, -1);
    EXPECT_EQ(m.Bars[1].Number1, 150);
    EXPECT_EQ(m.Bars[1].PitchMode, 1);
    EXPECT_EQ(m.Texts[2].text, "L-0.1");
    EXPECT_EQ(m.Bars[3].Multiplier, 2);
    // An empty multiplier reads 1 in a change.
    EXPECT_EQ(m.Bars[4].Multiplier, 1);
    EXPECT_EQ(panel.Rows[kAddBar2].Multiplier, "1");
    EXPECT_EQ(m.Bars[4].Dia1, kD16);
    EXPECT_EQ(m.ShortTexts[1].text, "受筋");
    EXPECT_EQ(m.AddBarsTaken, (std::array<uint8_t, 2>{1, 1}));
    EXPECT_EQ(m.FormworkOn, 1);
    EXPECT_EQ(m.FormworkKind, 0);
    EXPECT_EQ(m.ObjectIndex, 0);
    EXPECT_EQ(m.Name.text, "G1");
}

TEST_F(SpecPanel, ANewThickeningReadsTheRowsSetByHandAndAnEmptyMultiplierAsNought) {
    work.Bars[0] = Bar(kD16, 2, 0);
    panel.Rows[kCornerBars].Size = "D10";  // follows the rules: not read
    panel.Rows[kAddBar1] = {"巾止筋", "D13", "@", "", "W", true, true};
    ReadBarGroups(w, work, false);
    EXPECT_EQ(work.Bars[0].Dia1, kD16);
    EXPECT_EQ(work.Bars[3].Dia1, kD13);
    EXPECT_EQ(work.Bars[3].Multiplier, 0);
    EXPECT_EQ(panel.Rows[kAddBar1].Multiplier, "0");
}

TEST_F(SpecPanel, AMultiplierThatIsNoNumberChangesNothing) {
    w.Store().MashiconList = {HandSet()};
    w.State().SpecChangeRecord = 0;
    LoadRecordSpec(w);
    panel.Rows[kExtraWebBars].Formula = "changed";
    panel.Rows[kAddBar1].Multiplier = "2x";
    EXPECT_FALSE(CommitSpecChange(w));
    EXPECT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(w.Store().MashiconList[0].Texts[2].text, "L");
    // A record index no thickening has commits nothing.
    w.State().SpecChangeRecord = 5;
    panel.Rows[kAddBar1].Multiplier = "2";
    EXPECT_FALSE(CommitSpecChange(w));
}

// The check page: blanked, then on G2 (object 1) the rows from the rules or the edited record.
TEST_F(SpecPanel, TheCheckPageRefillsOnlyOnAnObjectPastTheFirst) {
    w.Button1Click();
    work = HandSet();
    for (BarRowEntries& row : panel.Rows) row.Ruled = false;
    panel.Rows[kCornerBars].Ruled = true;
    for (int32_t beam : {0, kNoObject}) {
        w.State().RepresentativeBeam = beam;
        ShowSidePage(w);
        EXPECT_EQ(w.State().SidePageShown, ComplexSidePageShown::Check);
        EXPECT_EQ(Row(kCornerBars).Size, "D");
        EXPECT_EQ(Row(kCornerBars).CountPitch, "本");
        EXPECT_EQ(Row(kExtraStirrups).CountPitch, "@");
        EXPECT_EQ(Row(kAddBar1).CountPitch, "本");
        EXPECT_EQ(Row(kAddBar1).Multiplier, "");
    }
    w.State().RepresentativeBeam = 1;
    ShowSidePage(w);
    EXPECT_EQ(Row(kCornerBars).Size, "D16");  // from the rules
    EXPECT_EQ(Row(kCornerBars).Formula, "L");
    EXPECT_EQ(Row(kExtraStirrups).Size, "***");  // from the record
    EXPECT_TRUE(panel.SameAsStirrups);
    EXPECT_EQ(Row(kExtraWebBars).CountPitch, "本3");
    EXPECT_EQ(Row(kAddBar1).Size, "D10");
    EXPECT_EQ(Row(kAddBar1).Name, "");  // names and multipliers are not shown from the record
}

// The 仕様確認 tab blanks the check page, and on G2 (object 1) fills it again from the rules; the
// help tab in between leaves the entries as they were.
TEST_F(SpecPanel, TheCheckTabBlanksAndRefillsThePage) {
    w.Button1Click();
    ComplexWindowState& s = w.State();
    panel.Rows[kCornerBars].Size = "D22";
    panel.Rows[kAddBar1].Multiplier = "3";
    s.RepresentativeBeam = kNoObject;
    w.Panel8Click();
    EXPECT_EQ(s.SidePageShown, ComplexSidePageShown::Help);
    EXPECT_EQ(Row(kCornerBars).Size, "D22");
    w.Panel26Click();
    EXPECT_EQ(s.SidePageShown, ComplexSidePageShown::Check);
    EXPECT_EQ(s.PressedSideTab, ComplexSideTab::Check);
    EXPECT_EQ(Row(kCornerBars).Size, "D");
    EXPECT_EQ(Row(kCornerBars).CountPitch, "本");
    EXPECT_EQ(Row(kExtraStirrups).CountPitch, "@");
    EXPECT_EQ(Row(kAddBar1).Multiplier, "");
    w.Panel11Click();
    s.RepresentativeBeam = 1;
    panel.Rows[kCornerBars].Ruled = true;
    w.Panel26Click();
    EXPECT_EQ(Row(kCornerBars).Size, "D16");  // from the rules
    EXPECT_EQ(Row(kCornerBars).Formula, "L");
}

// 仕様変更 on row 2 loads its thickening into the page; 変更決定 writes the page back, the
// bars the user did not touch kept.
TEST_F(SpecPanel, SpecChangeLoadsTheRowAndCommitKeepsWhatWasNotTouched) {
    w.Button1Click();
    w.Store().MashiconList = {test::Thickening(1, "G2"), HandSet()};
    w.Store().ObjectLists[1][1].Place.Colour = kSelectedColour;
    w.Store().ObjectLists[1][1].Tail.GroupMark = 9999;
    w.Button4Click();
    ComplexWindowState& s = w.State();
    w.Button20Click(2);
    EXPECT_TRUE(s.SpecChangeActive);
    EXPECT_TRUE(s.SpecCommitShown);
    EXPECT_EQ(s.SpecChangeCaption, "変更終了");
    EXPECT_EQ(s.SpecChangeRecord, 1);
    EXPECT_EQ(s.TableCells[1][0], "1");
    EXPECT_EQ(s.TableCells[2][0], "*変更");
    EXPECT_EQ(s.SidePage, 1);
    EXPECT_EQ(s.RepresentativeBeam, kNoObject);
    EXPECT_EQ(w.Store().ObjectLists[1][1].Place.Colour, 0x00FF00);  // grouped: lime
    EXPECT_EQ(Row(kExtraWebBars).CountPitch, "本3");

    panel.Rows[kExtraWebBars].Formula = "L*2";
    w.Button21Click();
    const MashiconRecord& m = w.Store().MashiconList[1];
    EXPECT_EQ(m.Texts[2].text, "L*2");
    EXPECT_EQ(m.Bars[2].Number1, 3);
    EXPECT_EQ(m.Bars[1].Dia1, -1);
    EXPECT_EQ(m.Bars[3].Multiplier, 2);
    EXPECT_EQ(m.ShortTexts[0].text, "巾止筋");

    // A release on row 1 takes that row; 仕様変更 again ends the change.
    w.StringGrid4MouseUp(1);
    EXPECT_EQ(s.SpecChangeRecord, 0);
    EXPECT_EQ(s.TableCells[1][0], "*変更");
    EXPECT_EQ(s.TableCells[2][0], "2");
    w.Button20Click(1);
    EXPECT_FALSE(s.SpecChangeActive);
    EXPECT_FALSE(s.SpecCommitShown);
    EXPECT_EQ(s.SpecChangeCaption, "仕様変更");
    EXPECT_EQ(s.TableCells[1][0], "1");
    // Without the change a release loads nothing.
    w.StringGrid4MouseUp(2);
    EXPECT_EQ(s.SpecChangeRecord, 0);
}

TEST_F(SpecPanel, SpecChangeOnAnEmptyTableEndsAtOnce) {
    w.Button1Click();
    w.Store().MashiconList.clear();
    w.Button4Click();
    w.Button20Click(1);
    EXPECT_FALSE(w.State().SpecChangeActive);
    EXPECT_FALSE(w.State().SpecCommitShown);
}

TEST_F(SpecPanel, ThePointedRowShowsItsBarsInTheMemo) {
    w.Store().MashiconList = {test::Thickening(1, "G2"), HandSet()};
    w.Store().MashiconList[1].FormworkOn = 1;
    w.Store().MashiconList[1].FormworkKind = -1;
    w.Button1Click();
    w.Button4Click();
    w.StringGrid4MouseMove(2);
    const std::vector<std::string> memo = {
        " No2[仕様]  計算対象/コンクリ/型枠/鉄筋",
        " コンクリ種類=     型枠種類=リスト通り",
        " *肩筋(一般仕様書)*副帯STPと同径同ﾋﾟｯﾁ(W+2*a)*腹筋D13本3(L)",
        "追加鉄筋巾止筋D10@1000×2(W)*",
        " ",
        " ###  仕様変更ボタンをクリックすると仕様変更を行えます。###",
    };
    EXPECT_EQ(w.State().TableMemo, memo);
    // The unchosen formwork kind is stored as the list's own.
    EXPECT_EQ(w.Store().MashiconList[1].FormworkKind, 0);
    // Rows without a record leave the memo.
    w.StringGrid4MouseMove(3);
    EXPECT_EQ(w.State().TableMemo, memo);
    w.Button20Click(1);
    w.StringGrid4MouseMove(1);
    EXPECT_EQ(w.State().TableMemo[5], " ***  仕様を変更したい行をクリックしてください。***");
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

WallLstRecord Wall(const char* name, float t1, float t2, int32_t bars) {
    WallLstRecord r;
    r.Name.text = name;
    r.TopThickness = t1;
    r.BottomThickness = t2;
    r.SingleDouble = bars;
    return r;
}

TEST(ComplexSideListTest, TheAuxiliaryTargetListsBeamsOrWalls) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    GirderLstRecord g;
    g.Name.text = "G1";
    g.Sections[2].Width = 0.35f;
    w.Store().GirderLists[1] = {g};
    // Thicknesses within 1 mm of each other are one.
    w.Store().WallList = {Wall("W15", 0.15f, 0.1505f, 2), Wall("W18", 0.15f, 0.18f, 1)};
    ComplexWindowState& s = w.State();
    struct Case {
        int32_t target;
        std::vector<std::string> items;
        const char* caption;
        bool tab;
    } cases[] = {
        {1, {" G1 (B = 350) "}, "梁リスト", true},
        {4, {" W15 (T = 150) ", " W18 (T=150)  (T=180) "}, "壁リスト", true},
        {0, {}, "", false},
        {2, {}, "", true},
    };
    for (const Case& c : cases) {
        s.RadioGroup7Index = c.target;
        s.Panel11Caption.clear();
        w.Button11Click();
        EXPECT_EQ(s.FixtureItems, c.items) << c.target;
        EXPECT_EQ(s.Panel11Caption, c.caption) << c.target;
        EXPECT_EQ(s.Panel11Shown, c.tab) << c.target;
        EXPECT_FALSE(s.Panel26Shown);
        EXPECT_EQ(s.FixtureIndex, c.items.empty() ? -1 : 0);
        EXPECT_EQ(s.OpeningGhost, 1);
        w.Button3Click();
    }
}

TEST(ComplexSideListTest, TheSlitWallCaptionGivesThicknessAndBars) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().WallList = {Wall("W18", 0.18f, 0.18f, 1), Wall("W20", 0.2f, 0.2f, 2)};
    ComplexWindowState& s = w.State();
    struct Case {
        const char *wall, *caption;
    } cases[] = {
        {"W18", "W18  T=180mm  シングル"},
        {"W20", "W20  T=200mm  ダブル"},
        // A wall the list lacks: 150 mm and no arrangement, whatever was found before.
        {"W99", "W99  T=150mm  "},
    };
    for (const Case& c : cases) {
        s.CurrentWallName = c.wall;
        ShowSlitWallInfo(w);
        EXPECT_EQ(s.Panel47Caption, c.caption);
    }
    // Entering the slit mode empties it, then shows the wall's data again.
    s.CurrentWallName = "W18";
    w.Button2Click();
    EXPECT_EQ(s.Panel47Caption, "W18  T=180mm  シングル");
}

TEST(ComplexSideListTest, RegionsAreListedAndTakeTheTypedNameAndKind) {
    test::ComplexProject p;
    Defaults().MxRangeData.KataNames[0] = "普通型枠";
    ComplexMain& w = p.Open();
    w.Button5Click();
    ComplexWindowState& s = w.State();
    ASSERT_EQ(s.RegionKindItems.size(), 6u);
    EXPECT_EQ(s.RegionKindItems[1], "1.普通型枠");
    FormworkRegionRecord a, b;
    a.Name = "No.0 内部";
    b.Name = "No.1 外部";
    w.Formwork().FormworkRegionList = {a, b};
    FillRegionList(w);
    EXPECT_EQ(s.FixtureItems, (std::vector<std::string>{"No.0 内部", "No.1 外部"}));
    EXPECT_EQ(s.FixtureIndex, 1);

    s.RegionNameText = "事務室と廊下と会議室の天井下";  // 28 bytes in Shift-JIS: cut to 20
    s.RegionKindIndex = 1;
    StoreRegionEntries(w);
    const FormworkRegionRecord& r = w.Formwork().FormworkRegionList[1];
    EXPECT_EQ(r.Name, "事務室と廊下と会議室");
    EXPECT_EQ(s.FixtureItems[1], "事務室と廊下と会議室");
    EXPECT_EQ(r.KindText, "1.普通型枠");
    EXPECT_EQ(s.Panel55Caption, "普通型枠");
    s.RegionKindIndex = 0;
    StoreRegionEntries(w);
    EXPECT_EQ(s.Panel55Caption, "リストと同じ");
}

TEST(ComplexSideListTest, PointingAtASlitRowMarksItsWall) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    auto& objects = w.Store().ObjectLists[1];
    objects[0].Kind = objects[1].Kind = 5;  // two walls
    objects[0].Place.Colour = 0x0000FF;
    SlitRecord slit;
    slit.WallObject = 1;
    SlitRecord lost;
    lost.WallObject = 7;
    w.Store().SlitLists[1] = {slit, lost};
    w.Button2Click();
    w.State().SectionFloor = 1;
    w.Button4Click();
    w.StringGrid4MouseMove(1);
    EXPECT_EQ(objects[0].Place.Colour, 0);
    EXPECT_EQ(objects[1].Place.Colour, 0x0000FF);
    // A slit whose wall is no object clears the marks only.
    w.StringGrid4MouseMove(2);
    EXPECT_EQ(objects[1].Place.Colour, 0);
}

}  // namespace
}  // namespace tesk
