#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>

#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"
#include "gui/project/MxRange1.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

std::string Cell(const QTableWidget* grid, int row, int column) {
    return grid->item(row, column) ? grid->item(row, column)->text().toStdString() : std::string("<none>");
}

class MxRangeGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        SetMxRangeDefaults();
        ResetBelowItemNames();
        Defaults().BelowItemUnits = {0, 3, 3, 3};
    }

    template <class W>
    W* Find(const TMxRange& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(MxRangeGui, OpensOnTheBarTableWithTheJointSwitches) {
    Defaults().MxRangeData.JointFlags[1] = 1;
    Defaults().MxRangeData.JointFlags[13] = 1;
    TMxRange form;
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "入力初期値設定");

    auto* pages = Find<QTabWidget>(form, "pcMxRange");
    ASSERT_EQ(pages->count(), 5);
    const char* captions[] = {"1型枠種類", "2鉄筋種類", "3捨コン・地業.・ラップル厚など", "4　梁",
                              "リスト追加鉄筋継手処理"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages->tabText(i).toStdString(), captions[i]);
    EXPECT_EQ(pages->currentIndex(), 1);

    auto* bars = Find<QTableWidget>(form, "sgrIronKind");
    EXPECT_EQ(bars->rowCount(), 100);
    EXPECT_EQ(bars->horizontalHeaderItem(2)->text().toStdString(), "単位重量");
    EXPECT_EQ(Cell(bars, 0, 1), "D10");
    EXPECT_EQ(Cell(bars, 8, 2), "   7.510");
    EXPECT_EQ(bars->currentRow(), 9);
    EXPECT_EQ(bars->currentColumn(), 1);
    EXPECT_NE(bars->findChild<QLineEdit*>(), nullptr);  // the editor is open on row 10

    const std::pair<const char*, const char*> boxes[] = {{"cbColumnJotL", "柱でＬを使用したとき"},
                                                         {"cbGirderJotL", "梁でＬを使用したとき"},
                                                         {"cbWallJotH", "壁でＨを使用したとき"},
                                                         {"cbFootingJot", "基礎"},
                                                         {"cbWallJot", "壁"}};
    for (const auto& [name, caption] : boxes)
        EXPECT_EQ(Find<QCheckBox>(form, name)->text().toStdString(), caption);
    EXPECT_EQ(form.findChildren<QCheckBox*>().size(), 14);
    EXPECT_FALSE(Find<QCheckBox>(form, "cbColumnJotL")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(form, "cbGirderJotL")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(form, "cbWallJot")->isChecked());
    form.hide();
}

TEST_F(MxRangeGui, RowNumbersTakeNoEntryAndTheDiameterEditorCutsNothing) {
    TMxRange form;
    form.show();
    auto* editor = Find<QTableWidget>(form, "sgrIronKind")->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // A diameter longer than four bytes is refused on Enter, not cut while typed.
    EXPECT_GT(editor->maxLength(), 4);
    auto* pages = Find<QTabWidget>(form, "pcMxRange");
    const struct {
        int page;
        const char* grid;
        bool firstColumnEditable;
    } cases[] = {{0, "sgrKataName", false},
                 {1, "sgrIronKind", false},
                 {2, "sgrBelowReg", false},
                 {2, "sgrBelow", true}};
    for (const auto& c : cases) {
        pages->setCurrentIndex(c.page);
        auto* grid = Find<QTableWidget>(form, c.grid);
        ASSERT_NE(grid->item(0, 0), nullptr) << c.grid;
        EXPECT_EQ(bool(grid->item(0, 0)->flags() & Qt::ItemIsEditable), c.firstColumnEditable) << c.grid;
        EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable) << c.grid;
    }
    form.hide();
}

TEST_F(MxRangeGui, TheItemGridOfPageThreeShowsAllItsColumns) {
    TMxRange form;
    form.show();
    Find<QTabWidget>(form, "pcMxRange")->setCurrentIndex(2);
    QApplication::processEvents();
    auto* items = Find<QTableWidget>(form, "sgrBelowReg");
    EXPECT_EQ(items->columnViewportPosition(0), 0);
    EXPECT_LE(items->horizontalHeader()->length(), items->viewport()->width());
    EXPECT_TRUE(items->parentWidget()->rect().contains(items->geometry()));
    form.hide();
}

TEST_F(MxRangeGui, EnterStoresTheBarCellAndMovesOn) {
    TMxRange form;
    form.show();
    auto* bars = Find<QTableWidget>(form, "sgrIronKind");

    // Typed into the open editor on row 10.
    auto* editor = bars->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("D38"));
    SendKeyPress(editor, Qt::Key_Return);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[10], "D38");
    EXPECT_EQ(Cell(bars, 9, 1), "D38");
    EXPECT_EQ(bars->currentRow(), 9);
    EXPECT_EQ(bars->currentColumn(), 2);

    // The editor follows; a refused weight keeps it on the cell and the stored value.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editor = bars->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("100"));
    SendKeyPress(editor, Qt::Key_Enter);
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.UnitWeights[10], 0.0f);
    EXPECT_EQ(Cell(bars, 9, 2), "   0.000");
    EXPECT_EQ(bars->currentColumn(), 2);
    ASSERT_EQ(messages.shown.size(), 1u);

    // A duplicate diameter empties the cell.
    bars->setCurrentCell(11, 1);
    bars->item(11, 1)->setText(QStringLiteral("D13"));
    SendKeyPress(bars, Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), "同じ名称がすでに登録されています。");
    EXPECT_EQ(Cell(bars, 11, 1), "");
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[12], "");

    // Grades: an empty one copies the row above; Delete empties it again.
    Defaults().BarGradeNames[4] = "SD345";
    bars->setCurrentCell(4, 3);
    bars->item(4, 3)->setText(QString());
    SendKeyPress(bars, Qt::Key_Return);
    EXPECT_EQ(Defaults().BarGradeNames[5], "SD345");
    EXPECT_EQ(Cell(bars, 4, 3), "SD345");
    EXPECT_EQ(bars->currentRow(), 5);
    EXPECT_EQ(bars->currentColumn(), 1);
    bars->setCurrentCell(4, 3);
    SendKeyPress(bars, Qt::Key_Delete);
    EXPECT_EQ(Defaults().BarGradeNames[5], "");
    EXPECT_EQ(Cell(bars, 4, 3), "");

    // Side keys wrap within the row.
    bars->setCurrentCell(6, 3);
    SendKeyPress(bars, Qt::Key_Right);
    EXPECT_EQ(bars->currentRow(), 6);
    EXPECT_EQ(bars->currentColumn(), 1);
    form.hide();
}

// Typed as a keyboard does into the editor that follows Enter through the bar table.
TEST_F(MxRangeGui, TypedBarRowsFollowTheTableOrderAndTooLongTextsAreRefused) {
    test::QtLog log;
    TMxRange form;
    ASSERT_TRUE(ShowActive(&form));
    auto* bars = Find<QTableWidget>(form, "sgrIronKind");
    ASSERT_EQ(bars->currentRow(), 9);
    ASSERT_EQ(bars->currentColumn(), 1);

    TypeText("D38");
    TypeKey(Qt::Key_Return);
    TypeText("8.0");
    TypeKey(Qt::Key_Return);
    TypeText("SD295A");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[10], "D38");
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.UnitWeights[10], 8.0f);
    EXPECT_EQ(Defaults().BarGradeNames[10], "SD295A");
    EXPECT_EQ(Cell(bars, 9, 3), "SD295A");
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    // From the grade, Enter goes to the diameter of the next row, with the editor on it.
    EXPECT_EQ(bars->currentRow(), 10);
    EXPECT_EQ(bars->currentColumn(), 1);
    EXPECT_NE(qobject_cast<QLineEdit*>(FocusTarget()), nullptr);

    // A grade typed into a diameter cell is too long for it: refused, never cut.
    bars->setCurrentCell(1, 1);
    bars->editItem(bars->currentItem());
    QApplication::processEvents();
    TypeText("SD295A");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"4バイト以内で入力してください"});
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[2], "D13");
    EXPECT_EQ(Cell(bars, 1, 1), "D13");
    EXPECT_EQ(Cell(bars, 1, 3), "");
    EXPECT_EQ(bars->currentRow(), 1);
    EXPECT_EQ(bars->currentColumn(), 1);

    // Up and Down move the editor and store nothing.
    TypeText("D51");
    TypeKey(Qt::Key_Down);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[2], "D13");
    EXPECT_EQ(Cell(bars, 1, 1), "D13");
    EXPECT_EQ(bars->currentRow(), 2);
    EXPECT_EQ(bars->currentColumn(), 1);
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();
    form.hide();
}

TEST_F(MxRangeGui, LeavingTheFormworkGridCompactsTheNames) {
    TMxRange form;
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.isActiveWindow());
    Find<QTabWidget>(form, "pcMxRange")->setCurrentIndex(0);
    auto* names = Find<QTableWidget>(form, "sgrKataName");
    EXPECT_EQ(names->horizontalHeaderItem(1)->text().toStdString(), "タイプ名");
    ASSERT_TRUE(names->hasFocus());

    names->setCurrentCell(1, 1);
    names->item(1, 1)->setText(QString());
    SendKeyPress(names, Qt::Key_Return);
    EXPECT_EQ(Defaults().MxRangeData.KataNames[1], "");
    EXPECT_EQ(names->currentRow(), 1);  // an emptied name keeps the row
    EXPECT_EQ(Cell(names, 2, 1), "打放型枠");

    Find<QTabWidget>(form, "pcMxRange")->setFocus();
    EXPECT_EQ(Defaults().MxRangeData.KataNames[1], "打放型枠");
    EXPECT_EQ(Defaults().MxRangeData.KataNames[3], "型枠Ｂ＊");
    EXPECT_EQ(Defaults().MxRangeData.KataNames[4], "");
    EXPECT_EQ(Cell(names, 1, 1), "打放型枠");
    form.hide();
}

TEST_F(MxRangeGui, BelowPageFollowsTheLocationTabs) {
    Defaults().BelowItemNames[4] = "砕石";
    Defaults().BelowLayers[2].Items = {4, 1, 2};
    Defaults().BelowLayers[2].Thickness = {0.1f, 0.05f, 0.2f};
    TMxRange form;
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.isActiveWindow());
    Find<QTabWidget>(form, "pcMxRange")->setCurrentIndex(2);
    auto* items = Find<QTableWidget>(form, "sgrBelowReg");
    auto* layers = Find<QTableWidget>(form, "sgrBelow");
    auto* tabs = Find<QTabBar>(form, "PageControl1");
    ASSERT_EQ(tabs->count(), 15);
    EXPECT_EQ(tabs->tabText(14).toStdString(), "他１０");
    EXPECT_EQ(Cell(items, 3, 1), "砕石");
    // Entering the item grid goes to the first free name.
    ASSERT_TRUE(items->hasFocus());
    EXPECT_EQ(items->currentRow(), 4);
    EXPECT_EQ(items->currentColumn(), 1);
    EXPECT_EQ(layers->horizontalHeaderItem(0)->text().toStdString(), "名称 【基礎下】");
    EXPECT_EQ(layers->currentRow(), 9);

    tabs->setCurrentIndex(1);
    EXPECT_EQ(layers->horizontalHeaderItem(0)->text().toStdString(), "名称 【梁下】");
    EXPECT_EQ(Cell(layers, 0, 0), "砕石");
    EXPECT_EQ(Cell(layers, 2, 1), "0.200");

    // A layer number that is not a whole number is refused without storing.
    layers->setCurrentCell(3, 0);
    layers->item(3, 0)->setText(QStringLiteral("1a"));
    SendKeyPress(layers, Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), "値を再入力してください!");
    EXPECT_EQ(Defaults().BelowLayers[2].Items[3], 0);

    layers->setCurrentCell(0, 0);
    SendKeyPress(layers, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Defaults().BelowLayers[2].Items[0], 1);
    EXPECT_EQ(Cell(layers, 0, 0), "捨コン");
    EXPECT_EQ(Cell(layers, 1, 1), "0.200");
    EXPECT_EQ(Cell(layers, 2, 0), "");
    form.hide();
}

TEST_F(MxRangeGui, GirderEditsShowTheLinkedDepth) {
    TMxRange form;
    form.show();
    Find<QTabWidget>(form, "pcMxRange")->setCurrentIndex(3);
    auto* mx1 = Find<QLineEdit>(form, "edMx1");
    auto* mm2 = Find<QLineEdit>(form, "edMm2");
    EXPECT_EQ(mx1->text().toStdString(), "0.00");
    mx1->setText(QStringLiteral("1.5"));
    SendKeyPress(mx1, Qt::Key_Return);
    EXPECT_EQ(mx1->text().toStdString(), "1.50");
    EXPECT_EQ(mm2->text().toStdString(), "1.50");
    mx1->setText(QStringLiteral("120"));
    SendKeyPress(mx1, Qt::Key_Return);
    EXPECT_EQ(mx1->text().toStdString(), "0");
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.WebBarTo[0], 1.5f);

    auto* dia = Find<QLineEdit>(form, "edKeiH1");
    dia->setText(QStringLiteral("D99"));
    SendKeyPress(dia, Qt::Key_Return);
    EXPECT_EQ(dia->text().toStdString(), "D99");
    EXPECT_EQ(Defaults().MxRangeData.WebBarDia[0], 0);
    EXPECT_TRUE(form.isVisible());  // Enter does not close the window
    form.hide();
}

TEST_F(MxRangeGui, ClosingWritesTheWorkFilesAndTheJointFlags) {
    struct Case {
        MsgResult answer;
        bool shared;
    } const cases[] = {{MsgResult::No, false}, {MsgResult::Yes, true}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(work.Path());
        std::filesystem::create_directory(work.Path());
        std::filesystem::remove_all(prog.Path());
        std::filesystem::create_directory(prog.Path());
        TMxRange form;
        form.show();
        Find<QCheckBox>(form, "cbSlabJot")->setChecked(true);
        messages.Answer({c.answer});
        form.done(QDialog::Accepted);
        EXPECT_EQ(Defaults().MxRangeData.JointFlags[12], 1);
        EXPECT_EQ(work.Read("RangeMaxNew2.tes").size(), 1944u);
        EXPECT_EQ(work.Read("ReinBarTypeNew2.tes").size(), 1100u);
        EXPECT_EQ(work.Read("RangeBelowItem.tes").size(), 1350u);
        EXPECT_EQ(std::filesystem::exists(prog / "RangeMaxNew2.tes"), c.shared);
        EXPECT_EQ(messages.LastText(), "この入力初期値データを共有データとして保存しますか？");
        Defaults().MxRangeData.JointFlags[12] = 0;
    }
}

}  // namespace
}  // namespace tesk
