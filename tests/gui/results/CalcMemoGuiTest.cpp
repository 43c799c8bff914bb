#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/results/Level1Csv.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/results/CalcMemo1.h"
#include "support/CalcProjectFixture.h"
#include "support/Level1Rows.h"
#include "support/MemoResultsFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

std::string Text(QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item == nullptr ? std::string() : item->text().toStdString();
}

class CalcMemoGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        AppState().DataCheckMode = 0;
        RegisterCalcMemoOpener();
        messages.shown.clear();
    }
    void TearDown() override { CalcWindowOpeners().erase("TCalcMemo"); }

    // The column results of floor 2 and the run header.
    void WriteColumnResults() { test::WriteColumnMemoResults(work); }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(CalcMemoGuiTest, TheResultButtonsOfTheCalculationWindowOpenTheFourModes) {
    TCalcMenuForm form;
    form.show();
    struct Seen {
        int32_t mode;
        bool memo, print, ptn1, tei, edit;
    };
    std::vector<Seen> seen;
    const auto open = [&](const char* button) {
        QTimer::singleShot(0, [&] {
            auto* memo = qobject_cast<TCalcMemo*>(QApplication::activeModalWidget());
            ASSERT_NE(memo, nullptr);
            seen.push_back({memo->Mode(), memo->sgrMemo->isVisibleTo(memo), memo->pnMemo->isVisibleTo(memo),
                            memo->gbPtn1->isVisibleTo(memo), memo->gbTei->isVisibleTo(memo),
                            memo->pnTeiCrt->isVisibleTo(memo)});
            memo->reject();
        });
        form.findChild<QPushButton*>(QString::fromUtf8(button))->click();
    };
    open("Button1");
    open("bnResultJissun");
    messages.Answer({MsgResult::Yes});  // the run's conditions differ: go on
    open("Button4");
    open("Button6");
    ASSERT_EQ(seen.size(), 4u);
    const auto same = [](const Seen& a, const Seen& b) {
        return a.mode == b.mode && a.memo == b.memo && a.print == b.print && a.ptn1 == b.ptn1 &&
               a.tei == b.tei && a.edit == b.edit;
    };
    EXPECT_TRUE(same(seen[0], {1, true, false, false, false, false}));
    EXPECT_TRUE(same(seen[1], {100, false, true, true, false, false}));
    EXPECT_TRUE(same(seen[2], {2, false, true, false, true, false}));
    EXPECT_TRUE(same(seen[3], {300, false, false, false, false, true}));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(CalcMemoGuiTest, TheMainMenuReachesTheMemoThroughTheCalculationWindow) {
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    AppState().WorkDir = work.Path();
    test::WriteCalcProject(work.Path());
    CalcWindowOpeners().erase("TCalcMemo");  // the main menu enters it
    int32_t mode = 0;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TCalcMenuForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTimer::singleShot(0, [&] {
            auto* memo = qobject_cast<TCalcMemo*>(QApplication::activeModalWidget());
            ASSERT_NE(memo, nullptr);
            mode = memo->Mode();
            memo->reject();
        });
        form->findChild<QPushButton*>(QStringLiteral("bnResultJissun"))->click();
        form->reject();
    });
    menu.Button(WorkButton::Button6)->click();
    EXPECT_EQ(mode, kMemoResultPrint) << messages.LastText();
}

TEST_F(CalcMemoGuiTest, WithoutDataTheMemoSaysSoAndClosingItLeavesTheCalculationWindowOpen) {
    TCalcMenuForm form;
    form.show();
    QTimer::singleShot(0, [&] {
        auto* memo = qobject_cast<TCalcMemo*>(QApplication::activeModalWidget());
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(messages.LastText(), kMemoNoDataMessage);
        messages.shown.clear();
        memo->btMemoDisp->click();
        EXPECT_EQ(messages.LastText(), kMemoNoDataMessage);
        memo->reject();
    });
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
}

TEST_F(CalcMemoGuiTest, TheMemoShowsTheChosenTypeAndFloorAndNothingOfADamagedFile) {
    WriteColumnResults();
    CalcMenuLifetime store(0);
    CalcMenu().FloorCount = 2;
    CalcMenu().Cond.CalcType = kMemberColumn;
    CalcMenu().Cond.CalcFloor = 2;
    CalcVars().CalcMemoMode = kMemoView;
    TCalcMemo memo;
    EXPECT_TRUE(messages.Texts().empty()) << messages.LastText();
    EXPECT_EQ(memo.cbMemoFl->currentIndex(), 0);  // the top floor
    EXPECT_EQ(memo.cbMemoSEC->currentIndex(), 2);
    EXPECT_EQ(Text(memo.sgrMemo, 1, 0), "C1");
    EXPECT_EQ(Text(memo.sgrMemo, 2, 5), "12.00");
    EXPECT_EQ(Text(memo.sgrLevel2, 0, 2), "Fc24");
    EXPECT_EQ(Text(memo.sgrLevel2, 1, 1), "4");
    EXPECT_EQ(Text(memo.sgrLevel2, 2, 2), "2.40");
    EXPECT_EQ(memo.edMemo3->text().toStdString(), "試験物件");

    work.Write("C-Level2_2.tes", std::string("\x03\0\0\0", 4));
    memo.btMemoDisp->click();
    EXPECT_EQ(messages.LastText(), std::string(kResultBrokenMessage) + "\rC-Level2_2.tes");
    EXPECT_EQ(memo.sgrMemo->rowCount(), 0);
    EXPECT_EQ(memo.sgrLevel2->rowCount(), 0);

    fs::remove(work.Path() / "BukkenMain.tes");
    fs::remove(work.Path() / "C-Level2_2.tes");
    messages.shown.clear();
    memo.btMemoDisp->click();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.LastText().find("BukkenMain.tes"), std::string::npos) << messages.LastText();
    EXPECT_EQ(memo.sgrMemo->rowCount(), 0);
}

TEST_F(CalcMemoGuiTest, ThePrintRunWithoutAPrinterWritesOnePdfAndTheNextPageNumber) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    CalcMenuLifetime store(0);
    CalcMenu().FloorCount = 2;
    CalcVars().CalcMemoMode = kMemoResultPrint;
    TCalcMemo memo;
    memo.rgCalcCondition->button(0)->click();
    memo.edPage->setText(QStringLiteral("x"));
    memo.btnStartPrt->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kPageStartNotIntegerMessage});

    memo.edPage->setText(QStringLiteral("4"));
    memo.btnStartPrt->click();
    EXPECT_EQ(messages.LastText(), kNotCalculatedMessage);
    EXPECT_FALSE(fs::exists(PrintFolder() / "計算結果.pdf"));

    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    messages.shown.clear();
    memo.btnStartPrt->click();
    const fs::path pdf = PrintFolder() / "計算結果.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << messages.LastText();
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    EXPECT_NE(test::PdfText(pdf).find("計算条件"), std::string::npos);
    EXPECT_EQ(memo.edPage->text().toStdString(), "4");  // the conditions page has no number
    EXPECT_EQ(memo.lbMinusMsg->count(), 0);
    EXPECT_EQ(memo.btnStartPrt->text().toStdString(), "印刷実行");

    // Every family of the run: without level-2 and level-1 files their pages stay away.
    for (const char* box : {"cbLevel2", "CheckBox1", "cbLevel3", "cbLevel3Bui"})
        memo.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
    memo.findChild<QCheckBox*>(QStringLiteral("cbLevel4"))->setChecked(true);

    // The one-sheet table and the rebar family: the sheet follows the conditions page with
    // number 4 (no rebar, so no rebar page), and the page box moves on to 5.
    for (int i = 1; i <= 3; ++i) memo.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    messages.shown.clear();
    memo.btnStartPrt->click();
    const fs::path second = PrintFolder() / "計算結果_2.pdf";
    ASSERT_TRUE(fs::exists(second)) << messages.LastText();
    EXPECT_EQ(test::PdfPageCount(second), 2);
    EXPECT_EQ(test::PdfWordsOnRuledLines(second), std::vector<std::string>{});
    const std::string text = test::PdfText(second);
    for (const char* expected : {"部位別総集計表", "建築基礎データ", "コンクリ総量", "No", "4"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(memo.edPage->text().toStdString(), "5");
    EXPECT_EQ(test::PdfPagesPortrait(second), (std::vector<bool>{false, false}));

    // A formula page of the first floor's footings comes out portrait behind the landscape
    // pages, numbered on.
    work.Write(
        Level1FileName(1, 1),
        CountedRecordsImage(std::vector<Level1Record>{
            test::Level1Row(0, "F1", "", "", "", "", "", ""),
            test::Level1Row(101, "コンクリート", "Fc21", "", "1.8*1.8*0.5", "=1.8*1.8*0.5", "1.62", "")}));
    memo.CheckListBox2->item(0)->setCheckState(Qt::Checked);
    memo.btnStartPrt->click();
    const fs::path third = PrintFolder() / "計算結果_3.pdf";
    ASSERT_TRUE(fs::exists(third)) << messages.LastText();
    EXPECT_EQ(test::PdfPagesPortrait(third), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(test::PdfWordsOnRuledLines(third), std::vector<std::string>{});
    const std::string formulas = test::PdfText(third);
    for (const char* expected : {"=1.8*1.8*0.5", "1.62", "コンクリート"})
        EXPECT_NE(formulas.find(expected), std::string::npos) << expected;
}

// Every family of the result print on figures of two floors: no text of any page sits on or is
// cut by a ruled line.
TEST_F(CalcMemoGuiTest, EveryResultFamilyPrintsItsTextsOffTheRuledLines) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    CalcMenuLifetime store(0);
    CalcMenu().FloorCount = 2;
    CalcVars().CalcMemoMode = kMemoResultPrint;
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    for (std::size_t r = 1; r <= 3; ++r) Defaults().MxRangeData.DiaNames[r] = "D" + std::to_string(7 + 3 * r);
    for (const char* prefix : {"F", "C", "G"})
        for (int floor = 1; floor <= 2; ++floor) {
            Level2Record r;
            r.Name.Set(std::string(prefix) + "1");
            r.Q.Pieces = 2;
            r.Q.Concrete[0].Set("12.75");
            r.Q.Formwork[0].Set("30.50");
            r.Q.Rebar[0].Set("100.76");
            r.Q.Rebar[2].Set("1234.50");
            r.Q.Welds[0].Set("12.0");
            r.Q.Earthwork[0].Set("1.20");
            work.Write(std::string(prefix) + "-Level2_" + std::to_string(floor) + ".tes",
                       CountedRecordsImage(std::vector<Level2Record>{r}));
        }
    work.Write(
        Level1FileName(1, 1),
        CountedRecordsImage(std::vector<Level1Record>{
            test::Level1Row(0, "F1", "", "", "", "", "", ""),
            test::Level1Row(101, "コンクリート", "Fc21", "", "2.00*1.50*0.50", "=2.00*1.50*0.50", "1.50", ""),
            test::Level1Row(2101, "ベース筋", "SD295", "D13", "(1.8+0.3)*10", "=2.1*10", "21.00", "2.0")}));
    TCalcMemo memo;
    memo.rgCalcCondition->button(0)->click();
    memo.edPage->setText(QStringLiteral("1"));
    for (const char* box : {"cbLevel4", "cbLevel3", "cbLevel3Bui", "cbLevel2", "CheckBox1"})
        memo.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
    for (QListWidget* list : {memo.CheckListBox1, memo.CheckListBox2})
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
    memo.btnStartPrt->click();
    const fs::path pdf = PrintFolder() / "計算結果.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << messages.LastText();
    EXPECT_GT(test::PdfPageCount(pdf), 40);
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
}

TEST_F(CalcMemoGuiTest, ChoosingAPartOrAFloorSwitchesTheRangeAndPageNumbersOffDisableTheStartPage) {
    CalcMenuLifetime store(0);
    CalcMenu().FloorCount = 2;
    CalcVars().CalcMemoMode = kMemoStockPrint;
    prog.Write("IsScrup.tes", "\x01");
    TCalcMemo memo;
    EXPECT_TRUE(memo.IsScrup->isChecked());
    EXPECT_TRUE(memo.rgAll->isChecked());
    EXPECT_EQ(memo.cbCalcFlMemo1->currentIndex(), 1);  // floor 1
    Q_EMIT memo.cbCalcFlMemo2->activated(0);
    EXPECT_TRUE(memo.rgPart->isChecked());
    EXPECT_FALSE(memo.rgAll->isChecked());
    memo.rgAll->click();
    EXPECT_FALSE(memo.rgPart->isChecked());
    memo.rgPage->button(1)->click();
    EXPECT_FALSE(memo.edPage->isEnabled());
    const MemoPrintPanel p = memo.Snapshot();
    EXPECT_EQ(p.Mode, kMemoStockPrint);
    EXPECT_EQ(p.Page, 1);
    EXPECT_EQ(p.SpecialIron, 2);
    EXPECT_EQ(p.CalcCondition, 1);
}

}  // namespace
}  // namespace tesk
