#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <string>

#include "core/calc/CalcSettings.h"
#include "core/results/StockSettings.h"
#include "core/state/ProjectState.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/results/LossRateForm1.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class LossRateFormGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        Defaults().Reset();
        Defaults().MxRangeData.DiaNames[1] = "D10";
        CalcVars().Reset();
    }
    void TearDown() override { CalcVars().Reset(); }
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

std::string Cell(QTableWidget* g, int row, int col) { return g->item(row, col)->text().toStdString(); }

void Type(QTableWidget* g, int row, int col, const char* text) {
    g->setCurrentCell(row, col);
    g->item(row, col)->setText(QString::fromUtf8(text));
    SendKeyPress(g, Qt::Key_Return);
}

TEST_F(LossRateFormGuiTest, RangesAreTypedCheckedAndSaved) {
    CalcVars().LossRateMode = 0;
    TLossRateForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "定尺長設定");
    EXPECT_EQ(form.height(), 478);
    EXPECT_GE(form.width(), 240);  // room for the title bar's close button
    QTableWidget* g = form.sgrLossRate;
    EXPECT_EQ(Cell(g, 0, 0), "   径");
    EXPECT_EQ(Cell(g, 0, 2), "最大");
    EXPECT_EQ(Cell(g, 1, 0), "D10");
    EXPECT_EQ(Cell(g, 1, 2), "6.0");
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);

    Type(g, 2, 2, "6");  // index 5; the cursor goes to the next row's shortest
    EXPECT_EQ(Cell(g, 2, 2), "6.0");
    EXPECT_EQ(g->currentRow(), 3);
    EXPECT_EQ(g->currentColumn(), 1);
    Type(g, 3, 2, "6.2");
    EXPECT_EQ(messages.LastText(), kTeiBadValueMessage);
    EXPECT_EQ(Cell(g, 3, 2), "8.0");
    Type(g, 3, 1, "9");  // above the longest 8.0
    EXPECT_EQ(messages.LastText(), kTeiMinAboveMaxMessage);

    // A cell left wrong keeps the window open at that cell.
    g->item(4, 1)->setText(QStringLiteral("x"));
    form.show();
    form.accept();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.LastText(), kTeiBadGridMessage);
    EXPECT_EQ(g->currentRow(), 4);
    EXPECT_TRUE(work.Read(kTeiRangeFile).empty());

    g->item(4, 1)->setText(QStringLiteral("4.5"));
    messages.Answer({MsgResult::No});  // not as shared data: the work copy all the same
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.shown.back().text, kShareSettingsQuestion);
    EXPECT_TRUE(prog.Read(kTeiRangeFile).empty());
    const std::string bytes = work.Read(kTeiRangeFile);
    ASSERT_EQ(bytes.size(), 800u);
    EXPECT_EQ(bytes[12], 2);  // row 4's shortest 4.5 m is index 2
}

TEST_F(LossRateFormGuiTest, TheMarginModeSetsTheFixedMarginAndTheCalculationWindowsItem) {
    test::WriteCalcProject(work.Path());
    AppState().DataCheckMode = 0;
    RegisterLossRateForm();
    TCalcMenuForm calc(nullptr, {});
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TLossRateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        opened = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "余掘設定");
        EXPECT_TRUE(form->pnYobori->isVisible());
        EXPECT_EQ(form->edYoboriFix->text().toStdString(), "0.5");
        form->edYoboriFix->setText(QStringLiteral("0.75000000001"));
        form->accept();
    });
    calc.findChild<QPushButton*>(QStringLiteral("btnYobori"))->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(CalcVars().YoboriFix, "0.75000000");  // cut to 10
    bool shown = false;
    for (QRadioButton* b : calc.findChildren<QRadioButton*>())
        shown = shown || b->text().toStdString() == "ﾊﾟﾀﾝ4(固定)=0.75000000";
    EXPECT_TRUE(shown);

    // The empty panel changes nothing but still rewrites the item.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TLossRateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle().toStdString(), "地中梁と基礎の取り合い");
        EXPECT_TRUE(form->pnBetween->isVisible());
        form->reject();
    });
    calc.findChild<QPushButton*>(QStringLiteral("btnBetween"))->click();
    CalcWindowOpeners().erase("TLossRateForm");
}

}  // namespace
}  // namespace tesk
