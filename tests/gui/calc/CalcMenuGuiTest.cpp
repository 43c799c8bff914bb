#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/ResultOut4.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/calc/CalcMenu1.h"
#include "support/CalcProjectFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class CalcMenuGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        messages.shown.clear();
    }
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

std::string Text(QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item == nullptr ? std::string() : item->text().toStdString();
}

TEST_F(CalcMenuGuiTest, TheCalculationModeStartsARunWithItsProgressLines) {
    AppState().DataCheckMode = 0;
    TMsgWindow window;
    TCalcMenuForm form(nullptr,
                       [&window](const std::vector<std::string>& lines) { window.ShowLines(lines); });
    EXPECT_EQ(form.windowTitle().toStdString(), "実寸計算・定尺換算メニュー  (試験物件)");
    ASSERT_EQ(form.cbCalcFl->count(), 2);
    EXPECT_EQ(form.cbCalcFl->currentIndex(), 1);
    EXPECT_EQ(form.cbSection->count(), 11);
    EXPECT_EQ(form.edSTRJoint->text().toStdString(), "1.50");
    form.edColumnJoint->setText(QStringLiteral("7"));
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(form.edColumnJoint, &focusIn);
    EXPECT_EQ(form.edColumnJoint->text().toStdString(), "0.00");  // the value it holds

    std::vector<std::string> progress;
    CalcMenu().RegisterEngine(kMemberColumn, [&] {
        progress.push_back(window.MsgBox()->toPlainText().toStdString());
        EXPECT_EQ(window.MsgBox()->textColor(), QColor(Qt::red));
    });
    form.btStart->click();
    const std::string floor2 = Building().FloorNames[2];
    ASSERT_EQ(progress.size(), 2u);  // the column engine on floors 1 and 2
    EXPECT_NE(progress[1].find(floor2 + "   柱\n\n計 算 中 "), std::string::npos) << progress[1];
    // The engines not built yet, or not in full, are named; the totals of the others are made.
    EXPECT_EQ(messages.LastText(), std::string(kNotComputedMessage) + "壁、梁");
    EXPECT_TRUE(FileExistsNoCase(AppState().WorkDir, kResultOut4File));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CalcMenuGuiTest, ResultButtonsOpenTheMemoWindowForTheChoiceThroughTheOpeners) {
    AppState().DataCheckMode = 0;
    TCalcMenuForm form;
    QPushButton* button6 = form.findChild<QPushButton*>(QStringLiteral("Button6"));
    std::vector<std::string> opened;
    CalcWindowOpeners()["TCalcMemo"] = [&](QWidget*) {
        opened.push_back(std::to_string(CalcVars().CalcMemoMode) + " " +
                         std::to_string(CalcMenu().Cond.CalcFloor) + " " +
                         std::to_string(CalcMenu().Cond.CalcType) + " " + button6->text().toStdString());
    };
    form.cbCalcFl->setCurrentIndex(0);  // the top floor
    form.cbSection->setCurrentIndex(3);
    button6->click();
    EXPECT_EQ(button6->text().toStdString(), "定尺換算・圧接　結果表示");
    // Differences with the last run (none was made) and the answer No: nothing opens.
    messages.Answer({MsgResult::No});
    form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    CalcWindowOpeners().erase("TCalcMemo");
    EXPECT_EQ(opened, (std::vector<std::string>{"300 2 4 データ呼び込み中"}));
    EXPECT_NE(messages.LastText().find("このまま、処理を実行しますか。"), std::string::npos);
}

TEST_F(CalcMenuGuiTest, AFailedSettingsWriteAtCloseIsReportedAndTheWindowCloses) {
    AppState().DataCheckMode = 0;
    work.Write("blocker", "");
    AppState().ProgDir = work.Path() / "blocker" / "prog";  // below a file: not writable
    TCalcMenuForm form;
    form.TallyEdits[0]->setText(QStringLiteral("ab"));
    form.edSTRJoint->setText(QStringLiteral("2.5"));
    form.show();
    messages.shown.clear();
    form.reject();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("StrJoint.tes"), std::string::npos) << messages.LastText();
    const std::string z = work.Read(kZatsuOptionFile);
    EXPECT_EQ(z.substr(0, 3),
              "\x02"
              "ab");
    EXPECT_EQ(CalcVars().StrJointDepth, 2.5f);
}

TEST_F(CalcMenuGuiTest, ShiftF6OpensTheSpanBasisPanelThatHoldsBackTheRun) {
    AppState().DataCheckMode = 0;
    TCalcMenuForm form;
    form.show();
    int runs = 0;
    CalcStartFn saved = CalcStartBody();
    CalcStartBody() = [&](const CalcWindowControls&, const CalcProgressFn&, const std::function<void()>&) {
        ++runs;
    };
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::ShiftModifier);
    QApplication::sendEvent(&form, &f6);
    ASSERT_TRUE(form.pnCustomize->isVisible());
    EXPECT_EQ(form.pnCustomizeCaption->text().toStdString(), "連続梁の鉄筋用スパン=内法");
    form.btStart->click();
    EXPECT_EQ(runs, 0);
    form.pnCustomize->findChild<QPushButton*>(QStringLiteral("btCustomize"))->click();
    EXPECT_EQ(form.pnCustomizeCaption->text().toStdString(), "連続梁の鉄筋用スパン=通芯");
    form.pnCustomize->findChild<QPushButton*>(QStringLiteral("btCustomizeEnd"))->click();
    EXPECT_FALSE(form.pnCustomize->isVisible());
    EXPECT_EQ(prog.Read(kCalcCustomizeFile), std::string("\x01\0\0\0", 4));
    form.btStart->click();
    EXPECT_EQ(runs, 1);
    CalcStartBody() = saved;

    // The option controls go into the store as they are clicked.
    form.findChild<QCheckBox*>(QStringLiteral("cbRMinusF"))->click();
    EXPECT_EQ(CalcMenu().Cond.RMinusF, 0);
    form.findChild<QPushButton*>(QStringLiteral("Label68"))->click();
    QCheckBox* rplates =
        form.findChild<QWidget*>(QStringLiteral("Panel17"))->findChildren<QCheckBox*>().front();
    rplates->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("Button11"))->click();
    EXPECT_EQ(form.Label68->text().toStdString(), "耐×");
    EXPECT_EQ(CalcMenu().Cond.SuteKataOff[0], 1);
}

// The headings of both grids show whole from the opening on, not only after ﾁｪｯｸ開始.
TEST_F(CalcMenuGuiTest, TheDataCheckGridsShowTheirHeadingsWholeWhenTheWindowOpens) {
    AppState().DataCheckMode = 1;
    TCalcMenuForm form;
    form.show();
    QApplication::processEvents();
    auto headingsWhole = [&](const char* when) {
        for (QTableWidget* grid : {form.sgrFsz, form.sgrLst})
            for (int c = 1; c < grid->columnCount(); ++c) {
                const QString heading = grid->item(0, c) == nullptr ? QString() : grid->item(0, c)->text();
                if (heading.isEmpty()) continue;
                EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(heading) + 6)
                    << when << " " << grid->objectName().toStdString() << " " << heading.toStdString();
            }
    };
    EXPECT_EQ(Text(form.sgrLst, 0, 1), "ﾘｽﾄ部ﾁｪｯｸ(追加は除外)");
    headingsWhole("at opening");
    form.Button9->click();
    headingsWhole("after the check");
    form.reject();
}

TEST_F(CalcMenuGuiTest, TheDataCheckModeCollatesAtOnceAndPrintsTheGridToAPdf) {
    auto d = std::make_unique<LstData>();
    ASSERT_TRUE(ReadLstData(*d, work.Path(), kLstColumn));
    d->Columns[2][0].Name.text = "C2";
    WriteLstData(*d, work.Path(), kLstColumn);
    AppState().DataCheckMode = 1;
    TCalcMenuForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "データ照合  (試験物件)");
    EXPECT_EQ(Text(form.sgrFsz, 0, 1), "伏図中心");
    EXPECT_EQ(Text(form.sgrFsz, 1, 3), LeftPad("C1", 10));
    EXPECT_EQ(Text(form.sgrFsz, 2, 3), "");
    EXPECT_EQ(Text(form.sgrLst, 0, 4), "入力されているピッチ");
    EXPECT_FALSE(form.memoMessage->isVisibleTo(&form));

    form.ComboBox1->setCurrentIndex(1);  // girder tops: Edit5 is read for every girder
    form.ThresholdEdits[3]->setText(QStringLiteral("x"));
    form.Button9->click();
    EXPECT_EQ(messages.LastText(), kThresholdNotNumberMessage);
    form.ThresholdEdits[3]->setText(QString());
    form.Button9->click();
    EXPECT_EQ(messages.LastText(), kCheckDoneMessage);
    EXPECT_EQ(form.ThresholdEdits[3]->text().toStdString(), "1");  // refilled
    EXPECT_EQ(Text(form.sgrFsz, 1, 3), LeftPad("C1", 10));

    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    messages.shown.clear();
    Q_EMIT form.btnShougouPrt->pressed();
    const fs::path pdf = PrintFolder() / "データ照合.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
    const std::string text = test::PdfText(pdf);
    EXPECT_NE(text.find("C1"), std::string::npos) << text;
    EXPECT_NE(text.find("試験物件"), std::string::npos) << text;
    EXPECT_EQ(form.btnShougouPrt->text().toStdString(), "印 刷*");
    // The list grid is empty: no job.
    Q_EMIT form.btnLstPitchPrt->pressed();
    EXPECT_FALSE(fs::exists(PrintFolder() / "リスト部チェック.pdf"));
    form.reject();
    EXPECT_FALSE(fs::exists(work.Path() / kZatsuOptionFile));
}

TEST_F(CalcMenuGuiTest, TheMainMenuOpensBothModesModally) {
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    AppState().WorkDir = work.Path();
    test::WriteCalcProject(work.Path());
    messages.shown.clear();
    for (auto [button, title] : {std::pair{WorkButton::Button5, "データ照合  (試験物件)"},
                                 std::pair{WorkButton::Button6, "実寸計算・定尺換算メニュー  (試験物件)"}}) {
        std::string seen;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TCalcMenuForm*>(w); form && form->isVisible()) {
                    seen = form->windowTitle().toStdString();
                    form->reject();
                }
        });
        menu.Button(button)->click();
        EXPECT_EQ(seen, title) << messages.LastText();
        EXPECT_FALSE(CalcMenuIsOpen());
    }
}

}  // namespace
}  // namespace tesk
