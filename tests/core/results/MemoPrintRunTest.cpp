#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPrintRun.h"
#include "support/FullDisk.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

using R = MemoReport;
using Steps = std::vector<MemoRunStep>;

MemoRunStep Call(MemoReport r, int32_t floor = 0, int32_t type = 0) {
    return {.Report = r, .Floor = floor, .Type = type};
}

TEST(MemoRunStepsTest, ResultPrintFollowsTheTickedReportsAndItems) {
    MemoPrintPanel p;  // mode 100, whole building
    p.Level4ByFloor = true;
    p.Level3 = true;
    p.Items = {true, false, false, false, true, false};  // 一括表, 鉄筋
    EXPECT_EQ(MemoRunSteps(p, 2), (Steps{Call(R::SumLevel2Totals),
                                         {.Report = R::Count, .Level4ByFloor = 1},
                                         Call(R::PrintLevel4Sheet),
                                         Call(R::PrintLevel4Rebar),
                                         Call(R::PrintLevel3FloorRebar, 1),
                                         Call(R::PrintLevel3FloorRebar, 2)}));

    MemoPrintPanel q;
    q.Level2 = true;
    q.Items = {false, false, true, true, false, true};  // 型枠, 土工事, 圧接
    const Steps s = MemoRunSteps(q, 1);
    ASSERT_EQ(s.size(), 1u + 11 * 3);  // per type: concrete and formwork, rebar and welds, earthwork
    EXPECT_EQ(Steps(s.begin(), s.begin() + 4),
              (Steps{Call(R::SumLevel2Totals), Call(R::PrintLevel2Concrete, 1, 1),
                     Call(R::PrintLevel2Rebar, 1, 1), Call(R::PrintLevel2Earthwork, 1, 1)}));
    EXPECT_EQ(s.back(), Call(R::PrintLevel2Earthwork, 1, 11));
}

TEST(MemoRunStepsTest, ARangeWhoseFirstFloorLiesAboveItsLastRunsNoFloorLoopsButTheSlitsCoverAllFloors) {
    MemoPrintPanel p;
    p.All = false;
    p.Section = 3;        // columns
    p.FromFloorItem = 0;  // floor 2 ("から")
    p.ToFloorItem = 1;    // floor 1 ("まで")
    p.Level1 = p.Level2 = p.Level3 = p.Level3Part = p.SlitLength = true;
    p.Items = {false, true, false, false, false, false};
    EXPECT_EQ(MemoRunSteps(p, 2),
              (Steps{Call(R::SumLevel2Totals),
                     {.Report = R::PrintLevel3Part, .Type = 3, .FirstFloor = 2, .LastFloor = 1},
                     {.Report = R::PrintSlitLengthTotals, .FirstFloor = 1, .LastFloor = 2},
                     {.Report = R::PrintSlitDowelTotals, .FirstFloor = 1, .LastFloor = 2}}));
}

TEST(MemoRunStepsTest, StockPrintRestartsTheNumbersAtTheGirderSpiralsAndLeavesHoopsOutOfARange) {
    MemoPrintPanel p;
    p.Mode = kMemoStockPrint;
    p.GirderSpiral = p.HoopPages = true;
    const MemoRunStep girder{
        .Report = R::PrintSpiralRequest, .SpiralKind = 4, .Level4ByFloor = 0, .ResetCounter = true};
    EXPECT_EQ(MemoRunSteps(p, 2),
              (Steps{Call(R::BuildSpiralRequest),
                     Call(R::SumLevel2RebarTotals),
                     girder,
                     {.Report = R::WriteHoopCountFiles, .Level4ByFloor = 0, .ResetCounter = true},
                     Call(R::PrintHoopCountTable),
                     Call(R::PrintHoopWeightTable)}));
    p.All = false;
    p.Section = 0;
    p.FromFloorItem = p.ToFloorItem = 1;  // floor 1 of 2
    p.Level3Tei = true;
    EXPECT_EQ(MemoRunSteps(p, 2), (Steps{Call(R::SumLevel2RebarTotals), Call(R::BuildSpiralRequest),
                                         Call(R::PrintTeiFloorTotal, 1), girder}));
}

TEST(MemoHooksTest, TheTableHoldsTheRoutinesThatExistAndLeavesThePagesEmpty) {
    const MemoReportHooks h = DefaultMemoHooks();
    for (std::size_t i = 0; i < kMemoReportCount; ++i) {
        const auto r = static_cast<MemoReport>(i);
        // The level pages come later; every other routine is in.
        const bool exists =
            i < static_cast<std::size_t>(R::PrintLevel4Sheet) || i > static_cast<std::size_t>(R::PrintLevel1);
        EXPECT_EQ(static_cast<bool>(h[i]), exists) << MemoReportName(r);
    }
}

class MemoPrintRunTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        savedVars = CalcVars();
        savedPrint = MemoPrint();
        hooks = DefaultMemoHooks();
        hooks[static_cast<std::size_t>(R::ConvertToStockLengths)] = [this](MemoRunContext& c,
                                                                           const MemoRunStep& s) {
            ++conversions;
            if (s.Floor == 2 && s.Type == kMemberGirder) c.Tei.NegativeBarFound = 1;
            return true;
        };
    }
    void TearDown() override {
        CalcVars() = savedVars;
        MemoPrint() = savedPrint;
        TotalsCsvFixture::TearDown();
    }
    void WriteConditions() {
        CalcUnitState u;
        u.CalcCond.ShiyoChoice = 2;
        u.CalcCond.KgOutput = 1;
        u.CalcCond.YoboriPattern = 4;
        u.YoboriFix = "0.8";
        WriteRunConditionFiles(u, work.Path());
    }
    // A page routine that adds `pages` sheets, each with its page number.
    void PagesOf(MemoReport r, int pages) {
        hooks[static_cast<std::size_t>(r)] = [pages](MemoRunContext& c, const MemoRunStep&) {
            for (int i = 0; i < pages; ++i)
                c.AddPage([&c](Canvas& canvas) {
                    const MemoPageFrame f = MakeMemoPageFrame(canvas);
                    DrawMemoPageNumber(canvas, f, f.H, c.Print);
                });
            return true;
        };
    }
    MemoRunResult Run(const MemoPrintPanel& p) { return RunMemoPrint(p, ctx, hooks); }
    // The texts each page draws.
    static std::vector<std::string> Draw(const std::vector<MemoPageDrawer>& pages) {
        std::vector<std::string> texts;
        for (const MemoPageDrawer& page : pages) {
            test::RecordingCanvas c;
            page(c);
            // Every page is a landscape job of its own around its texts.
            EXPECT_EQ(c.calls.front(), "begin doc landscape");
            EXPECT_EQ(c.calls.back(), "end doc");
            for (std::size_t i = 1; i + 1 < c.calls.size(); ++i)
                texts.push_back(c.calls[i].substr(c.calls[i].find('"')));
        }
        return texts;
    }

    CalcUnitState savedVars;
    MemoPrintSettings savedPrint;
    StockLengthState tei;
    MemoRunContext ctx{CalcMenu(), tei, work.Path(), work.Path(), MemoPrint(), {}};
    MemoReportHooks hooks;
    int conversions = 0;
};

TEST_F(MemoPrintRunTest, APageTextThatIsNoIntegerStopsBeforeAnything) {
    WriteConditions();
    MemoPrintPanel p;
    p.CalcCondition = 0;
    for (const char* text : {"1a", "2.5", " "}) {
        SCOPED_TRACE(text);
        p.PageText = text;
        messages.shown.clear();
        const MemoRunResult r = Run(p);
        EXPECT_FALSE(r.Done);
        EXPECT_TRUE(r.Pages.empty());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kPageStartNotIntegerMessage});
    }
    EXPECT_EQ(conversions, 0);
    p.Page = 1;  // no page numbers: the text is not read
    messages.shown.clear();
    EXPECT_TRUE(Run(p).Done);
    EXPECT_TRUE(messages.Texts().empty());
}

// The results are refused while a calculation or a stock-length conversion did not end (an
// empty mark is an older run's), not for a composite build that did not end: it derives no
// file the results are read from, and no calculation would take its mark off.
TEST(RefuseUnfinishedRunTest, OnlyTheMarksOfTheResultsAndTheStockLengthsRefuseThem) {
    const struct {
        const char* mark;  // nullptr: none
        bool refused;
    } cases[] = {{nullptr, false}, {"", true},   {"R", true}, {"S", true},
                 {"C", false},     {"CS", true}, {"RC", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark ? c.mark : "none");
        test::TempDir work;
        if (c.mark) work.Write(kRunUnfinishedFile, c.mark);
        test::ScriptedMessages messages;
        EXPECT_EQ(RefuseUnfinishedRun(work.Path()), c.refused);
        EXPECT_EQ(messages.Texts(),
                  c.refused ? std::vector<std::string>{kNotCalculatedMessage} : std::vector<std::string>{});
    }
}

TEST_F(MemoPrintRunTest, WithoutTheConditionFilesOfARunNothingIsConvertedOrPrinted) {
    MemoPrintPanel p;
    p.CalcCondition = 0;
    const MemoRunResult r = Run(p);
    EXPECT_FALSE(r.Done);
    EXPECT_TRUE(r.Pages.empty());
    EXPECT_EQ(conversions, 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNotCalculatedMessage});
}

TEST_F(MemoPrintRunTest, ARunListsNegativeBarsPrintsTheConditionsAndNumbersItsPagesOn) {
    WriteConditions();
    PagesOf(R::PrintLevel4Sheet, 3);
    MemoPrintPanel p;
    p.CalcCondition = 0;
    p.PageText = "5";
    p.Level4 = true;
    p.Items = {true, false, false, false, false, false};
    MemoRunResult r = Run(p);
    ASSERT_TRUE(r.Done);
    EXPECT_EQ(conversions, 22);  // 2 floors × 11 types
    EXPECT_EQ(r.MinusLines, (std::vector<std::string>{"2F   梁", "", kMinusBarsMessage}));
    // The conditions of the last calculation went into the store.
    EXPECT_EQ(CalcMenu().Cond.ShiyoChoice, 2);
    EXPECT_EQ(CalcVars().YoboriPattern, 4);
    ASSERT_EQ(r.Pages.size(), 4u);
    const std::vector<std::string> texts = Draw(r.Pages);
    ASSERT_EQ(texts.size(), 20u);  // 17 condition lines, three page numbers
    EXPECT_EQ(texts[1].substr(0, texts[1].find("\" ") + 1), "\"仕様   【この物件用データの仕様】\"");
    EXPECT_EQ(texts[8].substr(0, texts[8].find("\" ") + 1), "\"余掘   【パタン４】0.8m\"");
    EXPECT_EQ(texts[17].substr(0, 16), "\"No          5\" ");
    EXPECT_EQ(texts[19].substr(0, 16), "\"No          7\" ");
    EXPECT_EQ(PageTextAfterRun(MemoPrint(), p.PageText), "8");
}

TEST_F(MemoPrintRunTest, AReportWithoutItsRoutineStopsTheRunNamingItAndPrintsNothing) {
    WriteConditions();
    PagesOf(R::PrintLevel4Sheet, 1);
    MemoPrintPanel p;
    p.CalcCondition = 0;
    p.Level4 = p.Level1 = true;
    const MemoRunResult r = Run(p);
    EXPECT_FALSE(r.Done);
    EXPECT_TRUE(r.Pages.empty());
    EXPECT_EQ(messages.LastText(), std::string(kReportMissingMessage) + "PrintLevel4ByPart");
}

TEST_F(MemoPrintRunTest, ATotalThatCannotBeSummedPrintsNothingOfTheRun) {
    WriteConditions();
    work.Write("C-Level2_2.tes", std::string("\x02\0\0\0", 4));  // two records announced, none there
    MemoPrintPanel p;
    p.CalcCondition = 0;  // the conditions page would come first
    const MemoRunResult r = Run(p);
    EXPECT_FALSE(r.Done);
    EXPECT_TRUE(r.Pages.empty());
    EXPECT_EQ(messages.LastText(), std::string(kResultBrokenMessage) + "\rC-Level2_2.tes");
}

TEST_F(MemoPrintRunTest, AShortRunHeaderStopsTheRunNamingIt) {
    WriteConditions();
    work.Write("BukkenMain.tes", std::string(10, '\0'));
    MemoPrintPanel p;
    p.CalcCondition = 0;
    const MemoRunResult r = Run(p);
    EXPECT_FALSE(r.Done);
    EXPECT_TRUE(r.Pages.empty());
    EXPECT_EQ(messages.LastText(), std::string(kResultBrokenMessage) + "\rBukkenMain.tes");
}

TEST_F(MemoPrintRunTest, AFullDiskDuringTheConversionsIsShownAndNothingIsPrinted) {
    WriteConditions();
    hooks = DefaultMemoHooks();  // the conversion itself writes the stock-length files
    MemoPrintPanel p;
    p.CalcCondition = 0;
    MemoRunResult r;
    {
        test::FullDisk full(100);
        r = Run(p);
    }
    EXPECT_FALSE(r.Done);
    EXPECT_TRUE(r.Pages.empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.LastText().find("F-Level2Tei_1.tes"), std::string::npos) << messages.LastText();
}

TEST_F(MemoPrintRunTest, TheGirderSpiralsStartTheirNumbersAgain) {
    WriteConditions();
    for (R r : {R::BuildSpiralRequest, R::SumLevel2RebarTotals}) PagesOf(r, 0);
    PagesOf(R::PrintSpiralRequest, 2);
    MemoPrintPanel p;
    p.Mode = kMemoStockPrint;
    p.PageText = "3";
    p.ColumnSpiral = p.GirderSpiral = true;
    MemoRunResult r = Run(p);
    ASSERT_TRUE(r.Done);
    std::vector<std::string> numbers;
    for (const std::string& t : Draw(r.Pages)) numbers.push_back(t.substr(0, 16));
    EXPECT_EQ(numbers, (std::vector<std::string>{"\"No          3\" ", "\"No          4\" ",
                                                 "\"No          3\" ", "\"No          4\" "}));
    EXPECT_EQ(PageTextAfterRun(MemoPrint(), p.PageText), "5");
}

TEST(ConditionPageTest, LinesFollowTheConditionsAndThePrefixRules) {
    CalcConditionRecord cond;
    cond.ShiyoChoice = 1;
    cond.PanelMinus = 1;
    cond.SuteconPanel = 1;
    CalcUnitState u;
    u.ColumnJointLen = 1.5f;
    u.StrJointDepth = 0.9f;
    u.YoboriPattern = 5;
    u.Zatsu.SlabName2.Set("DS");
    u.Zatsu.SlabTo2 = 2;
    u.Zatsu.WallName1.Set("EW");  // no group: no rule
    const std::string saved = Defaults().ZatsuNames[1];
    Defaults().ZatsuNames[1] = "庇";
    const std::vector<std::string> lines = ConditionPageLines(cond, u, 1);
    Defaults().ZatsuNames[1] = saved;
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "*****  計算条件*****");
    EXPECT_EQ(lines[1], "仕様   【共有データの仕様】");
    EXPECT_EQ(lines[2], "接続部型枠控除   【全控除】");
    EXPECT_EQ(lines[3], "捨コン型枠   【計上する】");
    EXPECT_EQ(lines[4], "壁開口抱き部型枠   【計上しない】");
    EXPECT_EQ(lines[6], "鉄筋出力単位   【ｍ】");
    EXPECT_EQ(lines[7], "１階の柱主筋1.50 m以内の時、１階で継手圧接をとらない");
    EXPECT_EQ(lines[8], "余掘");
    EXPECT_EQ(lines[9], "１階壁のコンクリを１ＳＬで別集計しますか？   【いいえ】");
    EXPECT_EQ(lines[10], "梁のスターラップは梁成が0.90m以上のとき、継ぎ手を2ヶ所計上します。");
    EXPECT_EQ(lines[11], "0.5㎡以下の開口部もコンクリート、型枠、鉄筋の控除を行う");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "スラブ名のうちDSは庇の集計に加えます。");
    EXPECT_EQ(lines[15], "");
}

TEST(ConditionPageTest, LinesStandInRowsBelowTheTopEdge) {
    test::RecordingCanvas c(1000, 800);
    DrawConditionPage(c, {"a", "b"});
    // W 990, H 700: unit 88, x 0; top 58, first line at 58 + 4, row height 642 / 30 = 21.
    ASSERT_EQ(c.calls.size(), 2u);
    EXPECT_EQ(c.calls[0].substr(0, c.calls[0].find(" font 10")), "text 0,62 \"a\"");
    EXPECT_EQ(c.calls[1].substr(0, c.calls[1].find(" font 10")), "text 0,83 \"b\"");
}

}  // namespace
}  // namespace tesk
