// The memo and result windows as a user meets them: their opening sizes on a 1366 x 768
// screen, the memo's table when a member type has no data, typed counts confirmed with Enter,
// and the CSV buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/results/CalcMemoView.h"
#include "core/results/Level2Csv.h"
#include "core/state/ProjectState.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/results/AvailableData.h"
#include "gui/results/CalcMemo1.h"
#include "gui/results/LossRateForm1.h"
#include "gui/results/ResultQDunique1.h"
#include "gui/results/Spiral1.h"
#include "gui/results/teskResult.h"
#include "support/CalcProjectFixture.h"
#include "support/MemoResultsFixture.h"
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

// Fits the screen the program is made for, with its minimum size too.
void ExpectFitsTheScreen(const QWidget& w, const char* what) {
    EXPECT_LE(w.width(), kFitScreenWidth) << what;
    EXPECT_LE(w.height(), kFitScreenHeight) << what;
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(least.width(), kFitScreenWidth) << what;
    EXPECT_LE(least.height(), kFitScreenHeight) << what;
}

int FreeWidth(const QWidget& w) { return std::min(w.screen()->availableGeometry().width(), kFitScreenWidth); }

class ResultWindowsGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Building().ProjectHeader.Name = "物件";
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        CalcMenu().FloorCount = 2;
    }

    // Column C1 of floor 2 shown in the memo view, its bar line with a long formula.
    void OpenColumnMemo(std::unique_ptr<TCalcMemo>& memo) {
        test::WriteColumnMemoResults(work, true);
        CalcMenu().Cond.CalcType = kMemberColumn;
        CalcMenu().Cond.CalcFloor = 2;
        CalcVars().CalcMemoMode = kMemoView;
        memo = std::make_unique<TCalcMemo>();
        ASSERT_TRUE(ShowActive(memo.get()));
        ASSERT_TRUE(messages.Texts().empty()) << messages.LastText();
    }

    CalcMenuLifetime store{0};
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(ResultWindowsGuiTest, TheMemoOpensLargeEnoughForItsTableAndItsColumnsHoldTheirTexts) {
    std::unique_ptr<TCalcMemo> open;
    ASSERT_NO_FATAL_FAILURE(OpenColumnMemo(open));
    TCalcMemo& memo = *open;
    ExpectFitsTheScreen(memo, "memo");
    // Wider and higher than the 426 x 406 it had: the whole table across, rows to read.
    const QTableWidget* grid = memo.sgrMemo;
    int tableWidth = 0;
    for (int c = 0; c < grid->columnCount(); ++c) tableWidth += grid->columnWidth(c);
    EXPECT_GE(memo.width(), std::min(tableWidth, FreeWidth(memo) - 40));
    EXPECT_GE(grid->height(), 200);
    // Every text whole in its column.
    const QFontMetrics fm(grid->font());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c)) {
                EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(item->text())) << r << "," << c;
            }
}

TEST_F(ResultWindowsGuiTest, AMemberTypeWithoutDataLeavesNoTableOfTheLastOne) {
    std::unique_ptr<TCalcMemo> open;
    ASSERT_NO_FATAL_FAILURE(OpenColumnMemo(open));
    TCalcMemo& memo = *open;
    ASSERT_EQ(Text(memo.sgrMemo, 1, 0), "C1");
    memo.cbMemoSEC->setCurrentIndex(0);  // footings: none on floor 2
    ClickAt(memo.btMemoDisp, memo.btMemoDisp->rect().center());
    EXPECT_EQ(messages.LastText(), kMemoNoDataMessage);
    EXPECT_EQ(memo.sgrMemo->rowCount(), 0);
    EXPECT_EQ(memo.sgrLevel2->rowCount(), 0);
    EXPECT_TRUE(memo.edMemo3->text().isEmpty());
}

TEST_F(ResultWindowsGuiTest, ThePrintDialogsShowTheirWholePanel) {
    for (const int32_t mode : {kMemoResultPrint, kMemoStockPrint}) {
        CalcVars().CalcMemoMode = mode;
        TCalcMemo memo;
        ASSERT_TRUE(ShowActive(&memo));
        ExpectFitsTheScreen(memo, "print panel");
        // The whole panel in view, or a scroll bar to reach the rest of it; never cut.
        const auto* scroll = memo.findChild<QScrollArea*>(QStringLiteral("PrintScroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(memo.pnMemo->height() <= scroll->viewport()->height() ||
                    scroll->verticalScrollBar()->isVisible())
            << mode;
        EXPECT_GE(memo.pnMemo->height(), memo.pnMemo->minimumSizeHint().height()) << mode;
        EXPECT_GE(memo.width(), 340) << mode;
        EXPECT_GE(memo.height(), std::min(600, kFitScreenHeight)) << mode;
        // Placed where it opens, and still wholly on a 1366 x 740 area.
        EXPECT_LE(memo.y() + memo.height(), kFitScreenHeight) << mode;
        EXPECT_LE(memo.x() + memo.width(), kFitScreenWidth) << mode;
    }
}

const std::string kStock = "物件鉄筋集計.csv";

// One D13 column (0.995 kg/m) of `count` bars of 3.5 m against 0.014 t.
std::string StockFile(const char* count) {
    std::string lines;
    const char* lengths[] = {"3.5", "4.0", "4.5", "5.0", "5.5",  "6.0",  "6.5",  "7.0",  "7.5",
                             "8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0"};
    for (int i = 0; i < 18; ++i) lines += std::string(lengths[i]) + "," + (i == 0 ? count : "") + ",\r\n";
    return "物件,\r\n,SD295,\r\n,D13,\r\n,0.995,\r\n" + lines +
           "定尺重量t,0.230,\r\n定尺重量/実,0.014,\r\n比率％Up,0.00%,\r\n鉄筋総重量t,0.230,\r\n"
           "鉄筋総重量/実,0.014,\r\n比率％Up,0.00%,\r\n\r\n";
}

TEST_F(ResultWindowsGuiTest, TheResultEditorFillsItsWindowAndTakesACountConfirmedWithEnter) {
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    work.Write(kStock, Utf8ToSjis(StockFile("66")));
    work.Write("物件圧接集計.csv",
               Utf8ToSjis("物件,\r\n,,SD295,\r\n,,D13,\r\n1F,柱,2.0,\r\n圧接計,,2.0,\r\n\r\n"));
    CalcVars().CalcMemoMode = kMemoResultEdit;
    TCalcMemo memo;
    ASSERT_TRUE(ShowActive(&memo));
    ASSERT_TRUE(messages.Texts().empty()) << messages.LastText();
    ExpectFitsTheScreen(memo, "result editor");
    // No blank memo area above the buttons: the grid starts right under its button bar.
    const int gridTop = memo.sgrTeiCrt->mapTo(&memo, QPoint(0, 0)).y();
    EXPECT_LT(gridTop, memo.btTeiGasMode->mapTo(&memo, QPoint(0, 0)).y() + 2 * memo.btTeiGasMode->height());
    EXPECT_GE(memo.sgrTeiCrt->height(), memo.height() * 2 / 3);
    EXPECT_GE(memo.width(), std::min(800, FreeWidth(memo)));

    // 66 -> 70 bars of 3.5 m, typed into the cell and confirmed with Enter in the open editor:
    // 70 x 3.5 x 0.995 = 243.775 kg = 0.244 t; against 0.014 t: (0.244 / 0.014 - 1) = +1641 %.
    ClickCellAsUser(memo.sgrTeiCrt, 4, 1);
    TypeText(QStringLiteral("70"));
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Text(memo.sgrTeiCrt, 4, 1), "          70");
    EXPECT_EQ(Text(memo.sgrTeiCrt, 22, 1), "       0.244");
    EXPECT_EQ(Text(memo.sgrTeiCrt, 25, 1), "       0.244");
    memo.reject();
    EXPECT_NE(SjisToUtf8(work.Read(kStock)).find("3.5,          70,"), std::string::npos);
}

TEST_F(ResultWindowsGuiTest, TheCsvButtonsKeepTheirCaptionAndThePanelItsSize) {
    CalcVars().CalcMemoMode = kMemoResultPrint;
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    TCalcMemo memo;
    ASSERT_TRUE(ShowActive(&memo));
    const QSize button = memo.btCSVLevel2->size(), panel = memo.gbPtn1->sizeHint();
    for (int i = 0; i < 3; ++i) {
        ClickAt(memo.btCSVLevel2, memo.btCSVLevel2->rect().center());
        EXPECT_EQ(messages.LastText(), (work.Path() / kLevel2CsvFile).string() + " を作成しました。");
        EXPECT_EQ(memo.btCSVLevel2->text().toStdString(), "CSV");
        EXPECT_EQ(memo.btCSVLevel2->size(), button);
        EXPECT_EQ(memo.gbPtn1->sizeHint(), panel);
    }
}

TEST_F(ResultWindowsGuiTest, TheStockAndMarginWindowsShowAllTheirContentAtTheirOpeningSize) {
    CalcVars().LossRateMode = 0;
    {
        TLossRateForm form;
        ASSERT_TRUE(ShowActive(&form));
        ExpectFitsTheScreen(form, "stock lengths");
        EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
        const QTableWidget* g = form.sgrLossRate;
        int columns = 0;
        const QFontMetrics fm(g->font());
        for (int c = 0; c < 3; ++c) {
            columns += g->columnWidth(c);
            for (int r = 0; r <= 100; ++r)
                EXPECT_GE(g->columnWidth(c), fm.horizontalAdvance(g->item(r, c)->text())) << r << "," << c;
        }
        EXPECT_LE(columns, g->viewport()->width());  // all three columns in view
        EXPECT_GE(form.width(), 240);
    }
    CalcVars().LossRateMode = 1;
    {
        TLossRateForm form;
        ASSERT_TRUE(ShowActive(&form));
        ExpectFitsTheScreen(form, "margins");
        // Every formula and pattern whole and inside the window.
        const QList<QLabel*> labels = form.pnYobori->findChildren<QLabel*>();
        ASSERT_GE(labels.size(), 15);
        for (const QLabel* l : labels) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            const QRect r(l->mapTo(&form, QPoint(0, 0)), l->size());
            EXPECT_TRUE(form.rect().contains(r)) << l->text().toStdString();
        }
        EXPECT_TRUE(form.edYoboriFix->isVisible());
    }
    CalcVars().LossRateMode = 2;
    {
        // An empty white panel, at the size it is given.
        TLossRateForm form;
        ASSERT_TRUE(ShowActive(&form));
        EXPECT_EQ(form.size(), QSize(300, 478));
        EXPECT_EQ(form.windowTitle().toStdString(), "地中梁と基礎の取り合い");
    }
}

TEST_F(ResultWindowsGuiTest, TheOtherResultWindowsFitTheScreen) {
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    messages.Answer({MsgResult::Cancel, MsgResult::Cancel, MsgResult::Cancel});
    TResultQDunique comparison;
    TTeskAvailable reference;
    TteskResultCheck checks;
    TSpiral settings;
    for (QWidget* w : std::initializer_list<QWidget*>{&comparison, &reference, &checks, &settings}) {
        SizeToScreen(w, kFitScreenWidth, kFitScreenHeight);
        ASSERT_TRUE(ShowActive(w));
        ExpectFitsTheScreen(*w, w->metaObject()->className());
        w->hide();
    }
}

// The file name box of 参考データ shows its default name whole, not only its end.
TEST_F(ResultWindowsGuiTest, TheReferenceDataShowsItsDefaultFileNameWhole) {
    WriteRunConditionFiles(CalcUnitState{}, work.Path());
    TTeskAvailable reference;
    SizeToScreen(&reference, kFitScreenWidth, kFitScreenHeight);
    ASSERT_TRUE(ShowActive(&reference));
    QLineEdit* edit = reference.cbFileName1->lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), kEdgeListDefaultName);
    edit->end(false);
    // With the caret at the end, a name wider than the box is scrolled and the caret stands
    // left of the name's full width.
    EXPECT_GE(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
              edit->fontMetrics().horizontalAdvance(edit->text()));
    reference.hide();
}

TEST_F(ResultWindowsGuiTest, TheSettingsWindowIsTitledAsItsButtons) {
    TSpiral form;
    EXPECT_EQ(form.windowTitle().toStdString(), "計算に関する設定");
}

TEST_F(ResultWindowsGuiTest, EveryCheckListTableShowsItsTextsWhole) {
    test::WriteCalcProject(work.Path());
    messages.shown.clear();
    CalcMenuLifetime run{0};
    TteskResultCheck form;
    form.resize(1000, 700);
    ASSERT_TRUE(ShowActive(&form));
    for (const char* button : {"btResultCon", "Button2", "Button3", "Button4", "Button1", "Button5"}) {
        auto* b = form.findChild<QPushButton*>(QString::fromUtf8(button));
        ClickAt(b, b->rect().center());
        const QTableWidget* g = form.sgrMainDisplay;
        ASSERT_GT(g->rowCount(), 0) << button << messages.LastText();
        const QFontMetrics fm(g->font());
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* item = g->item(r, c);
                    item != nullptr && !item->text().trimmed().isEmpty()) {
                    EXPECT_GE(g->columnWidth(c), fm.horizontalAdvance(item->text()))
                        << button << " " << r << "," << c;
                }
    }
}

// On the screen the program is made for every column of each table lies inside the grid: the
// spacer columns are one pixel wide and the others take the grid's share, (grid width - 30) / 22
// for the quantities, / 19 for the counts, (grid width - 20) / 17 for the sizes beside their
// panel, wider only where a text needs it.
TEST_F(ResultWindowsGuiTest, EveryCheckListColumnLiesInsideTheGridOnTheScreen) {
    test::WriteCalcProject(work.Path());
    messages.shown.clear();
    CalcMenuLifetime run{0};
    TteskResultCheck form;
    form.resize(kFitScreenWidth, kFitScreenHeight);
    ASSERT_TRUE(ShowActive(&form));
    const struct {
        const char* button;
        int margin, share;
        std::vector<int> spacers;
    } cases[] = {{"btResultCon", 30, 22, {2, 18, 20}},
                 {"Button3", 30, 22, {2, 18, 20}},
                 {"Button1", 30, 19, {2, 18, 20}},
                 {"Button5", 20, 17, {2, 4}}};
    for (const auto& c : cases) {
        auto* b = form.findChild<QPushButton*>(QString::fromUtf8(c.button));
        ClickAt(b, b->rect().center());
        QApplication::processEvents();
        const QTableWidget* g = form.sgrMainDisplay;
        ASSERT_GT(g->columnCount(), 0) << c.button << messages.LastText();
        const int share = (g->width() - c.margin) / c.share;
        int right = 0;
        for (int col = 0; col < g->columnCount(); ++col) {
            const bool spacer = std::find(c.spacers.begin(), c.spacers.end(), col) != c.spacers.end();
            if (spacer)
                EXPECT_EQ(g->columnWidth(col), 1) << c.button << " " << col;
            else
                EXPECT_GE(g->columnWidth(col), share) << c.button << " " << col;
            right += g->columnWidth(col);
        }
        EXPECT_LE(right, g->viewport()->width()) << c.button;
    }
}

}  // namespace
}  // namespace tesk
