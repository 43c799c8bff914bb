#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/results/Level2Csv.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/results/CalcMemo1.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

std::string Text(QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item == nullptr ? std::string() : item->text().toStdString();
}

// Types `text` into the cell and presses Enter on the grid.
void Enter(QTableWidget* grid, int row, int col, const char* text) {
    grid->setItem(row, col, new QTableWidgetItem(QString::fromUtf8(text)));
    grid->setCurrentCell(row, col);
    SendKeyPress(grid, Qt::Key_Return);
}

class ResultEditorGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedBuilding = Building();
        savedVars = CalcVars();
        Building().ProjectHeader.Name = "物件";
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        CalcMenu().FloorCount = 2;
        CalcVars().CalcMemoMode = kMemoResultEdit;
    }
    void TearDown() override {
        Building() = savedBuilding;
        CalcVars() = savedVars;
    }
    void WriteSjis(const std::string& name, const std::string& utf8) { work.Write(name, Utf8ToSjis(utf8)); }
    std::string ReadUtf8(const std::string& name) { return SjisToUtf8(work.Read(name)); }

    BuildingState savedBuilding;
    CalcUnitState savedVars;
    CalcMenuLifetime store{0};
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

const std::string kStock = "物件鉄筋集計.csv", kWeld = "物件圧接集計.csv";

std::string StockLines(const char* count35) {
    std::string out;
    const char* lengths[] = {"3.5", "4.0", "4.5", "5.0", "5.5",  "6.0",  "6.5",  "7.0",  "7.5",
                             "8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0"};
    for (int i = 0; i < 18; ++i) out += std::string(lengths[i]) + "," + (i == 0 ? count35 : "") + ",\r\n";
    return out;
}

// One D13 column of 4 bars of 3.5 m (0.014 t) against the reference weight `reference` t.
std::string StockFile(const char* reference, const char* ratio) {
    const std::string compared = std::string(reference) + ",\r\n比率％Up," + ratio + ",\r\n";
    return "物件,\r\n,SD295,\r\n,D13,\r\n,0.995,\r\n" + StockLines("4") + "定尺重量t,0.014,\r\n定尺重量/実," +
           compared + "鉄筋総重量t,0.014,\r\n鉄筋総重量/実," + compared + "\r\n";
}

TEST_F(ResultEditorGuiTest, WithoutACalculationTheEditorStaysEmptyAndClosingWritesNothing) {
    TCalcMemo memo;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNotCalculatedMessage});
    EXPECT_EQ(memo.sgrTeiCrt->rowCount(), 0);
    memo.reject();
    EXPECT_FALSE(fs::exists(work.Path() / kStock));
    EXPECT_FALSE(fs::exists(work.Path() / kWeld));
}

TEST_F(ResultEditorGuiTest, EditsRecomputeOnEnterAndSwitchingAndClosingWriteTheGridsBack) {
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    // 4 bars of 3.5 m at 0.995 kg/m: 13.93 kg
    WriteSjis(kStock, StockFile("0.014", "0.00%"));
    WriteSjis(kWeld, "物件,\r\n,,SD295,\r\n,,D13,\r\n1F,柱,2.0,\r\n2F,梁,1.5,\r\n圧接計,,3.5,\r\n\r\n");
    TCalcMemo memo;
    ASSERT_TRUE(messages.Texts().empty()) << messages.LastText();
    EXPECT_TRUE(memo.sgrTeiCrt->isVisibleTo(&memo));
    EXPECT_FALSE(memo.sgrGasCrt->isVisibleTo(&memo));
    EXPECT_EQ(Text(memo.sgrTeiCrt, 4, 1), "           4");

    Enter(memo.sgrTeiCrt, 4, 1, "8");
    // 8 x 3.5 x 0.995 = 27.86 kg against 0.014 t: +99 %; the total 0.028 against 0.014: +100 %
    EXPECT_EQ(Text(memo.sgrTeiCrt, 4, 1), "           8");
    EXPECT_EQ(Text(memo.sgrTeiCrt, 22, 1), "       0.028");
    EXPECT_EQ(Text(memo.sgrTeiCrt, 24, 1), "      99.00%");
    EXPECT_EQ(Text(memo.sgrTeiCrt, 27, 1), "     100.00%");

    memo.btTeiGasMode->click();
    EXPECT_EQ(memo.TeiGasMode(), kWeldGridMode);
    EXPECT_TRUE(memo.sgrGasCrt->isVisibleTo(&memo));
    EXPECT_FALSE(memo.sgrTeiCrt->isVisibleTo(&memo));
    EXPECT_EQ(ReadUtf8(kStock),
              "物件\r\n,SD295,\r\n,D13,\r\n,0.995,\r\n" + StockLines("           8") +
                  "定尺重量t,       0.028,\r\n定尺重量/実,       0.014,\r\n比率％Up,      99.00%,\r\n"
                  "鉄筋総重量t,       0.028,\r\n鉄筋総重量/実,       0.014,\r\n"
                  "比率％Up,     100.00%,\r\n\r\n");
    EXPECT_EQ(Text(memo.sgrGasCrt, 2, 3), "  計");
    EXPECT_EQ(Text(memo.sgrGasCrt, 6, 0), "(柱)");
    EXPECT_EQ(Text(memo.sgrGasCrt, 7, 0), "(梁)");
    EXPECT_EQ(memo.sgrGasCrt->rowHeight(0), 0);

    Enter(memo.sgrGasCrt, 4, 2, "3");
    EXPECT_EQ(Text(memo.sgrGasCrt, 4, 3), "        3");
    EXPECT_EQ(Text(memo.sgrGasCrt, 5, 2), "        5");
    EXPECT_EQ(Text(memo.sgrGasCrt, 7, 2), "        3");
    // Enter in an open cell editor commits the text and recomputes too
    memo.sgrGasCrt->setCurrentCell(3, 2);
    memo.sgrGasCrt->editItem(memo.sgrGasCrt->item(3, 2));
    auto* editor = memo.sgrGasCrt->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("2"));
    SendKeyPress(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Text(memo.sgrGasCrt, 3, 3), "        2");
    EXPECT_EQ(Text(memo.sgrGasCrt, 3, 2), "        2");
    Enter(memo.sgrGasCrt, 5, 2, "9");  // the total row is no count
    EXPECT_EQ(Text(memo.sgrGasCrt, 5, 2), "9");
    memo.sgrGasCrt->item(5, 2)->setText(QStringLiteral("        5"));

    memo.reject();
    EXPECT_EQ(ReadUtf8(kWeld),
              "物件\r\n,,SD295,\r\n,,D13,\r\n1F,柱,        2,\r\n2F,梁,        3,\r\n"
              "圧接計,,        5,\r\n\r\n");
    EXPECT_TRUE(ReadUtf8(kStock).find("3.5,           8,") != std::string::npos);
}

TEST_F(ResultEditorGuiTest, PrintWithoutAPrinterPutsTheShownGridIntoAPdfAndNamesIt) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    WriteSjis(kStock, StockFile("0.013", "7.69%"));
    WriteSjis(kWeld, "物件,\r\n,,SD295,\r\n,,D13,\r\n1F,柱,2.0,\r\n圧接計,,2.0,\r\n\r\n");
    TCalcMemo memo;
    ASSERT_TRUE(messages.Texts().empty()) << messages.LastText();
    EXPECT_EQ(memo.btTeiGasPrint->text().toStdString(), "印刷");
    // a text typed but not entered prints as shown
    memo.sgrTeiCrt->setItem(1, 0, new QTableWidgetItem(QStringLiteral("ZZ9")));
    memo.btTeiGasPrint->click();
    const fs::path stockPdf = PrintFolder() / "物件鉄筋集計.pdf";
    ASSERT_TRUE(fs::exists(stockPdf)) << messages.LastText();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{PdfFallbackText(stockPdf)});
    EXPECT_EQ(test::PdfPageCount(stockPdf), 1);
    EXPECT_EQ(test::PdfWordsOnRuledLines(stockPdf), std::vector<std::string>{});
    const std::string stock = test::PdfText(stockPdf);
    for (const char* text : {"定尺換算", "物件", "ZZ9", "D13", "0.014 ton"})
        EXPECT_NE(stock.find(text), std::string::npos) << text << "\n" << stock;
    EXPECT_EQ(stock.find("7.69%"), std::string::npos);

    memo.btTeiGasMode->click();
    memo.btTeiGasPrint->click();
    const fs::path weldPdf = PrintFolder() / "物件圧接集計.pdf";
    ASSERT_TRUE(fs::exists(weldPdf)) << messages.LastText();
    EXPECT_EQ(messages.LastText(), PdfFallbackText(weldPdf));
    EXPECT_EQ(test::PdfWordsOnRuledLines(weldPdf), std::vector<std::string>{});
    const std::string weld = test::PdfText(weldPdf);
    for (const char* text : {"圧接 >", "圧接計", "(柱)"})
        EXPECT_NE(weld.find(text), std::string::npos) << text << "\n" << weld;
}

TEST_F(ResultEditorGuiTest, AnyKeyOfTheWindowResetsTheStockLengths) {
    const auto saved = Defaults().TeiLengths;
    TCalcMemo memo;
    QWidget other;
    for (QWidget* w :
         std::initializer_list<QWidget*>{&memo, memo.btRecalc, memo.sgrTeiCrt, memo.sgrGasCrt, &other}) {
        Defaults().TeiLengths.fill(1.0f);
        SendKeyPress(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        for (std::size_t i = 0; i < 18; ++i)
            EXPECT_EQ(Defaults().TeiLengths[i], w == &other ? 1.0f : 3.5f + 0.5f * static_cast<float>(i))
                << w->objectName().toStdString() << " " << i;
    }
    // and a key typed into a cell
    memo.sgrTeiCrt->setRowCount(1);
    memo.sgrTeiCrt->setColumnCount(1);
    memo.sgrTeiCrt->setItem(0, 0, new QTableWidgetItem);
    memo.sgrTeiCrt->editItem(memo.sgrTeiCrt->item(0, 0));
    auto* editor = memo.sgrTeiCrt->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    Defaults().TeiLengths.fill(1.0f);
    SendKeyPress(editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(Defaults().TeiLengths[17], 12.0f);
    EXPECT_EQ(editor->text().toStdString(), "a");
    Defaults().TeiLengths = saved;
}

TEST_F(ResultEditorGuiTest, TheLatestResultsReplaceOnlyTheShownSummary) {
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    WriteSjis(kWeld, "物件,\r\n,,SD295,\r\n,,D13,\r\n1F,柱,2.0,\r\n圧接計,,2.0,\r\n\r\n");
    TCalcMemo memo;
    EXPECT_TRUE(fs::exists(work.Path() / kStock));  // missing, so built
    memo.btTeiGasMode->click();
    const std::string savedStock = work.Read(kStock);
    EXPECT_EQ(Text(memo.sgrGasCrt, 3, 2), "        2");
    memo.btRecalc->click();
    EXPECT_EQ(memo.btRecalc->text().toStdString(), "最新の計算結果に戻す");
    // no level files: no weld kinds; no run header: no name on line 1
    EXPECT_EQ(ReadUtf8(kWeld), ",\r\n,,\r\n,,\r\n圧接計,,\r\n\r\n");
    EXPECT_EQ(Text(memo.sgrGasCrt, 3, 2), "");
    EXPECT_EQ(work.Read(kStock), savedStock);
}

TEST_F(ResultEditorGuiTest, TheCsvButtonsCheckForACalculationAndReportTheirFile) {
    CalcVars().CalcMemoMode = kMemoResultPrint;
    TCalcMemo memo;
    memo.cbTonDisplay->setChecked(true);
    CalcMenu().TonDisplay = 0;
    memo.btCSVLevel2->click();
    EXPECT_EQ(messages.LastText(), kCsvNoConditionMessage);
    EXPECT_EQ(CalcMenu().TonDisplay, 0);
    memo.btCsvKaiLevel4->click();
    EXPECT_EQ(CalcMenu().TonDisplay, 1);

    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    memo.btCSVLevel2->click();
    EXPECT_EQ(messages.LastText(), (work.Path() / kLevel2CsvFile).string() + " を作成しました。");
    EXPECT_TRUE(fs::exists(work.Path() / kLevel2CsvFile));
    EXPECT_EQ(memo.btCSVLevel2->text().toStdString(), "CSV");
}

TEST_F(ResultEditorGuiTest, TheSettingsButtonsOpenTheSpiralWindow) {
    TCalcMemo memo;
    std::vector<std::string> opened;
    for (QPushButton* b : {memo.Button1, memo.Button2}) {
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            opened.push_back(w->metaObject()->className());
            w->close();
        });
        b->click();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"tesk::TSpiral", "tesk::TSpiral"}));
}

TEST_F(ResultEditorGuiTest, TheChoicePanelsOpenAndCloseAndTheHiddenKeys) {
    CalcVars().CalcMemoMode = kMemoResultPrint;
    TCalcMemo memo;
    EXPECT_FALSE(memo.Panel4->isVisibleTo(&memo));
    memo.btCheckList->click();
    EXPECT_TRUE(memo.Panel4->isVisibleTo(&memo));
    EXPECT_FALSE(memo.btCheckList->isVisibleTo(&memo));
    memo.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(memo.CheckListBox2->item(i)->checkState(), Qt::Unchecked);
    memo.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(memo.CheckListBox2->item(i)->checkState(), Qt::Checked);
    memo.Panel5->click();
    EXPECT_FALSE(memo.Panel4->isVisibleTo(&memo));
    EXPECT_TRUE(memo.btCheckList->isVisibleTo(&memo));
    SendKeyPress(&memo, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(memo.Panel2->isVisibleTo(&memo));
    memo.Panel3->click();
    EXPECT_FALSE(memo.Panel2->isVisibleTo(&memo));
    SendKeyPress(&memo, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(messages.LastText(), kTeiLevel1CsvDoneMessage);

    CalcVars().CalcMemoMode = kMemoView;
    TCalcMemo view;
    SendKeyPress(&view, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_FALSE(view.Panel2->isVisibleTo(&view));
}

TEST_F(ResultEditorGuiTest, TheComparisonNeedsACalculation) {
    CalcVars().CalcMemoMode = kMemoStockPrint;
    TCalcMemo memo;
    memo.Button5->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNotCalculatedMessage});
}

}  // namespace
}  // namespace tesk
