#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/lists/LstCellEdit.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

using test::Named;

class ListMenuEditGui : public ::testing::Test {
  protected:
    void SetUp() override {
        test::UseListWindowProject(work.Path());
        Defaults().MxRangeData.KataNames[0] = "普通";
        Defaults().MxRangeData.KataNames[1] = "打放";
        LstData data;
        data.Footings = {Named<FootingLstRecord>("F1"), Named<FootingLstRecord>("F2")};
        data.Girders[1] = {Named<GirderLstRecord>("FG1")};
        data.Nunos[1].resize(1);
        data.Walls = {Named<WallLstRecord>("W12"), Named<WallLstRecord>("W")};
        for (int32_t kind : {kLstFooting, kLstGirder, kLstWall})
            ASSERT_TRUE(WriteLstData(data, work.Path(), kind));
    }

    // The window on the page of `kind`, at the new entry of floor 1.
    void Open(int32_t kind) {
        AppState().LastMemberType = kind;
        form = std::make_unique<TListMenu>();
        form->show();
    }

    template <class W>
    W* Find(const char* name) {
        auto* w = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // A grid with its rows and columns (below the header) and an item in every cell.
    QTableWidget* Grid(const char* name, int rows, int cols) {
        auto* g = Find<QTableWidget>(name);
        g->setRowCount(rows);
        g->setColumnCount(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
        return g;
    }

    // Types the text over what the editor holds, then Enter.
    static void TypeEnter(QLineEdit* ed, const char* text) {
        ed->selectAll();
        for (const QChar ch : QString::fromUtf8(text))
            SendKeyPress(ed, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        SendKeyClick(ed, Qt::Key_Return);
    }

    static std::string Text(QTableWidget* g, int row, int col) {
        const QTableWidgetItem* item = g->item(row, col);
        return item ? item->text().toStdString() : std::string("<none>");
    }

    const ListMenu& M() const { return form->State(); }

    test::ListGlobals globals{3, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
    std::unique_ptr<TListMenu> form;
};

TEST_F(ListMenuEditGui, SizeEditorLiesOverItsCellAndStoresWhatIsTyped) {
    Open(kLstGirder);
    auto* sizes = Find<QTableWidget>("sgrSize");
    auto* ed = Find<QLineEdit>("edInp");
    EXPECT_TRUE(ed->isHidden());
    EXPECT_EQ(ed->parentWidget(), sizes->viewport());

    ClickCell(sizes, 0, 0);
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->x(), sizes->columnViewportPosition(0));
    EXPECT_EQ(ed->y(), sizes->rowViewportPosition(0));
    EXPECT_EQ(ed->width(), sizes->columnWidth(0) - 2);
    EXPECT_EQ(ed->height(), sizes->verticalHeader()->defaultSectionSize() + 2);

    TypeEnter(ed, "0.45");
    EXPECT_FLOAT_EQ(M().Work.Girder.Sections[0].Width, 0.45f);
    // Widths B and C were 0 and take the value; so do the stirrup widths.
    EXPECT_EQ(Text(sizes, 0, 0), "     0.450");
    EXPECT_EQ(Text(sizes, 0, 1), "     0.450");
    EXPECT_EQ(Text(sizes, 0, 2), "     0.450");
    EXPECT_FLOAT_EQ(M().Work.Girder.Sections[2].StpWidth, 0.45f);
    EXPECT_EQ(Text(sizes, 4, 2), "     0.450");
    EXPECT_TRUE(ed->isVisible());  // moved on

    // A refused value leaves "0" in the box and the record as it was.
    ClickCell(sizes, 1, 0);
    TypeEnter(ed, "abc");
    EXPECT_EQ(ed->text().toStdString(), "0");
    EXPECT_EQ(messages.LastText(), "値を再入力してください!");
    EXPECT_FLOAT_EQ(M().Work.Girder.Sections[0].Depth, 0.0f);
}

TEST_F(ListMenuEditGui, AKeyOnTheGridOpensTheEditorOnItsCell) {
    Open(kLstGirder);
    auto* sizes = Find<QTableWidget>("sgrSize");
    auto* ed = Find<QLineEdit>("edInp");
    sizes->setCurrentCell(1, 2);
    form->activateWindow();
    QApplication::processEvents();
    sizes->setFocus();
    ASSERT_TRUE(sizes->hasFocus());
    SendKeyPress(sizes, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->x(), sizes->columnViewportPosition(2));
    EXPECT_EQ(ed->y(), sizes->rowViewportPosition(1));
    EXPECT_EQ(ed->text().toStdString(), "5");  // the key typed on the grid is not lost
    TypeEnter(ed, "0.7");
    EXPECT_FLOAT_EQ(M().Work.Girder.Sections[2].Depth, 0.7f);
}

TEST_F(ListMenuEditGui, HaunchLengthsTakeOnlyTheirCharacters) {
    Open(kLstGirder);
    auto* sizes = Find<QTableWidget>("sgrSize");
    auto* ed = Find<QLineEdit>("edInp");
    ClickCell(sizes, 2, 0);
    TypeEnter(ed, "2H");
    EXPECT_EQ(messages.LastText(), "表記が正しくありません");
    EXPECT_EQ(ed->text().toStdString(), "");
    EXPECT_EQ(M().Work.Girder.HaunchA.text, "");

    ClickCell(sizes, 2, 0);
    TypeEnter(ed, "1.5+L");
    EXPECT_EQ(M().Work.Girder.HaunchA.text, "1.5+L");
    EXPECT_EQ(Text(sizes, 2, 0), "1.5+L");
}

// Girder rebar grid: row 1 the diameters of the top bars A, B, C, row 2 their numbers.
TEST_F(ListMenuEditGui, BarCellsTakeTheirDefaultsUnlessAZeroIsTyped) {
    Open(kLstGirder);
    QTableWidget* bars = Grid("sgrIron", 13, 3);
    auto* ed = Find<QLineEdit>("edIron1");
    ClickCell(bars, 0, 0);
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->width(), bars->columnWidth(0) + 1);
    TypeEnter(ed, "D13");
    EXPECT_EQ(Text(bars, 0, 0), "D13");
    EXPECT_EQ(ed->y(), bars->rowViewportPosition(1));  // on to the number
    TypeEnter(ed, "4");
    EXPECT_EQ(Text(bars, 1, 0), "本4");
    EXPECT_EQ(M().Work.Girder.Rows[0].Number1, 4);

    // On to the diameter of B: Enter on the empty cell takes A's.
    EXPECT_EQ(ed->x(), bars->columnViewportPosition(1));
    EXPECT_EQ(ed->y(), bars->rowViewportPosition(0));
    SendKeyClick(ed, Qt::Key_Return);
    EXPECT_EQ(Text(bars, 0, 1), "D13");
    EXPECT_EQ(M().Work.Girder.Rows[1].Dia1, 2);

    // A typed D0 keeps C empty.
    ClickCell(bars, 0, 2);
    TypeEnter(ed, "D0");
    EXPECT_EQ(Text(bars, 0, 2), "D");
    EXPECT_EQ(M().Work.Girder.Rows[2].Dia1, 0);
}

TEST_F(ListMenuEditGui, SpaceSwitchesThePitchOfAStirrup) {
    Open(kLstGirder);
    QTableWidget* bars = Grid("sgrIron", 13, 3);
    auto* ed = Find<QLineEdit>("edIron1");
    ClickCell(bars, 5, 0);  // the stirrup's number; a new girder's stirrups go by pitch
    ASSERT_TRUE(ed->isVisible());
    SendKeyClick(ed, Qt::Key_Space);
    EXPECT_EQ(ed->text().toStdString(), "本");
    SendKeyClick(ed, Qt::Key_Space);
    EXPECT_EQ(ed->text().toStdString(), "@");
    EXPECT_EQ(ed->cursorPosition(), 1);
}

TEST_F(ListMenuEditGui, CutOutAndExtraEditors) {
    Open(kLstFooting);
    QApplication::processEvents();  // the grids take their final sizes
    // These grids hold their caption row and column as cells: cell (row, column) is item (row, column).
    auto* cut = Find<QTableWidget>("sgrSizeE");
    auto* ed = Find<QLineEdit>("edSizeE");
    ClickCell(cut, 4, 1);
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->width(), cut->columnWidth(1));
    TypeEnter(ed, "1.5");
    EXPECT_FLOAT_EQ(M().Work.Footing.CutOut[3][0], 1.5f);
    EXPECT_EQ(Text(cut, 4, 1), "     1.500");
    EXPECT_EQ(ed->x(), cut->columnViewportPosition(2));
    TypeEnter(ed, "100000");
    EXPECT_EQ(ed->text().toStdString(), "0");
    EXPECT_FLOAT_EQ(M().Work.Footing.CutOut[3][1], 0.0f);

    // No page shows the extra grid; shown here to reach its editor.
    auto* extra = Find<QTableWidget>("sgrExtra");
    extra->show();
    auto* edExtra = Find<QLineEdit>("edExtra");
    ClickCell(extra, 3, 1);
    ASSERT_TRUE(edExtra->isVisible());
    TypeEnter(edExtra, "0.2");
    EXPECT_FLOAT_EQ(M().Work.Footing.Rubble, 0.2f);
    EXPECT_EQ(Text(extra, 3, 1), "     0.200");
}

TEST_F(ListMenuEditGui, MemoSwitchAndF1ShowTheOtherColumn) {
    Open(kLstFooting);
    QTableWidget* add = Grid("sgrAddC", 10, 5);
    Q_EMIT Find<QComboBox>("cbLstName")->activated(0);  // an entry shown on the laid-out grid
    auto* memo = Find<QPushButton>("btAddCMemo");
    EXPECT_EQ(memo->text().toStdString(), "ﾒﾓ");
    EXPECT_FALSE(add->isColumnHidden(3));
    EXPECT_TRUE(add->isColumnHidden(4));
    memo->click();
    EXPECT_EQ(memo->text().toStdString(), "Rt");
    EXPECT_TRUE(add->isColumnHidden(3));
    EXPECT_FALSE(add->isColumnHidden(4));
    EXPECT_EQ(add->columnWidth(4), 50);
    memo->click();
    EXPECT_EQ(memo->text().toStdString(), "ﾒﾓ");
    EXPECT_FALSE(add->isColumnHidden(3));

    ClickCell(add, 0, 1);
    auto* ed = Find<QLineEdit>("edAdd1");
    ASSERT_TRUE(ed->isVisible());
    SendKeyClick(ed, Qt::Key_F1);
    EXPECT_EQ(memo->text().toStdString(), "Rt");
    // A key that comes as a shortcut check first and then as a press turns the switch once.
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(ed, &check);
    SendKeyClick(ed, Qt::Key_F1);
    EXPECT_EQ(memo->text().toStdString(), "ﾒﾓ");
}

TEST_F(ListMenuEditGui, AdditionalEditorsFollowTheirColumn) {
    Open(kLstGirder);
    QTableWidget* rebar = Grid("sgrAddT", 10, 5);
    QTableWidget* concrete = Grid("sgrAddC", 10, 5);
    Find<QPushButton>("btAddTMemo")->click();  // the memo column in view
    auto* ed = Find<QLineEdit>("edAdd3");
    struct Case {
        int col, length;
        bool japanese;
    };
    for (const Case c : {Case{1, 25, false}, Case{4, 12, true}, Case{1, 25, false}, Case{0, 4, false}}) {
        ClickCell(rebar, 0, c.col);
        EXPECT_EQ(ed->maxLength(), c.length) << c.col;
        EXPECT_EQ(ed->testAttribute(Qt::WA_InputMethodEnabled), c.japanese) << c.col;
    }
    ClickCell(concrete, 0, 0);
    EXPECT_EQ(Find<QLineEdit>("edAdd1")->maxLength(), 3);
}

TEST_F(ListMenuEditGui, RebarLineTypedCellByCell) {
    Open(kLstGirder);
    QTableWidget* rebar = Grid("sgrAddT", 10, 5);
    auto* ed = Find<QLineEdit>("edAdd3");
    ClickCell(rebar, 0, 1);
    TypeEnter(ed, "35d");
    EXPECT_EQ(messages.LastText(), "最初に径を登録してください。");
    EXPECT_EQ(M().Work.Girder.AddPart.Rebar[0].Formula.text, "");

    ClickCell(rebar, 0, 0);
    TypeEnter(ed, "D13");
    EXPECT_EQ(Text(rebar, 0, 0), "D13");
    TypeEnter(ed, "35d+0.15");
    TypeEnter(ed, "4");
    EXPECT_EQ(M().Work.Girder.AddPart.Rebar[0].Formula.text, "35d+0.15");
    EXPECT_EQ(M().Work.Girder.AddPart.Rebar[0].Multiplier.text, "4");
    EXPECT_EQ(Text(rebar, 0, 3), "2.42");  // (35 x 0.013 + 0.15) x 4
    EXPECT_EQ(ed->y(), rebar->rowViewportPosition(1));

    // Shift+Delete empties the line.
    ClickCell(rebar, 0, 1);
    SendKeyClick(ed, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(ed->text().toStdString(), "");
    EXPECT_EQ(Text(rebar, 0, 0), "D");
    EXPECT_EQ(M().Work.Girder.AddPart.Rebar[0].Formula.text, "");
}

TEST_F(ListMenuEditGui, CommonControlsStoreIntoTheWorkingEntry) {
    Open(kLstFooting);
    auto* katawaku = Find<QComboBox>("cbKatawaku");
    ASSERT_EQ(katawaku->count(), 2);
    EXPECT_EQ(katawaku->itemText(1).toStdString(), "2.打放");
    katawaku->setCurrentIndex(1);
    EXPECT_EQ(M().Work.Footing.FormworkType, 1);
    auto* concrete = Find<QComboBox>("cbConcrete");
    EXPECT_EQ(concrete->itemText(0).toStdString(), "0(*).仕様書");

    Q_EMIT Find<QComboBox>("cbBelow")->activated(2);
    EXPECT_FLOAT_EQ(M().Work.Footing.BelowLocation, 3.0f);
    Find<QPushButton>("BitBtn7")->click();
    EXPECT_EQ(M().Work.Footing.ShapeType, 3);
    EXPECT_TRUE(Find<QPushButton>("BitBtn7")->isChecked());
    EXPECT_FALSE(Find<QPushButton>("BitBtn5")->isChecked());

    Find<QPushButton>("btAddKKind")->click();
    EXPECT_EQ(messages.LastText(),
              "型枠の種類を１から2までの数値で入力してください。\r\n"
              "０か＊を入力するとメイン部と同じ種類になります。");
    Find<QPushButton>("Button23")->click();
    EXPECT_EQ(messages.LastText().rfind("「入力初期値設定」で作成されたものから選びます", 0), 0u);

    // Columns have no earthwork: the box stays off.
    Open(kLstColumn);
    auto* earth = Find<QCheckBox>("ckbCalDo");
    earth->click();
    EXPECT_FALSE(earth->isChecked());
    auto* con = Find<QCheckBox>("ckbCalCon");
    con->click();
    EXPECT_TRUE(con->isChecked());
    EXPECT_EQ(M().Work.Column.CalcConcrete, 1);
}

TEST_F(ListMenuEditGui, GirderStrShapeAndContinuousFooting) {
    Open(kLstGirder);
    auto* nuno = Find<QComboBox>("cbNbase");
    ASSERT_EQ(nuno->count(), 3);
    EXPECT_EQ(nuno->itemText(0).toStdString(), "なし");
    EXPECT_EQ(nuno->itemText(2).toStdString(), "F2");
    EXPECT_TRUE(nuno->isEnabled());
    nuno->setCurrentIndex(2);
    EXPECT_EQ(M().Work.Nuno.Name.text, "F2");

    auto* str = Find<QWidget>("rgStr");
    const auto buttons = str->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_EQ(buttons[2]->text().toStdString(), "スパイラル");
    buttons[2]->click();
    EXPECT_EQ(M().Work.Girder.StrShape, 2);
}

TEST_F(ListMenuEditGui, NewWallIsAskedWhetherDoubleWhenItsSizesAreEntered) {
    Open(kLstWall);
    auto* names = Find<QComboBox>("cbLstName");
    auto* sizes = Find<QTableWidget>("sgrSize");
    auto enter = [&] {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(sizes, &in);
    };
    Q_EMIT names->activated(0);  // W12
    messages.Answer({MsgResult::Yes});
    enter();
    EXPECT_EQ(messages.LastText(), "ダブル配筋ですか？");
    EXPECT_EQ(M().Work.Wall.SingleDouble, 2);
    const auto walls = Find<QWidget>("rgWall")->findChildren<QRadioButton*>();
    ASSERT_EQ(walls.size(), 2);
    EXPECT_TRUE(walls[1]->isChecked());
    EXPECT_TRUE(Find<QLineEdit>("edInp")->isVisible());

    Q_EMIT names->activated(1);  // W
    const std::size_t asked = messages.shown.size();
    enter();
    EXPECT_EQ(messages.shown.size(), asked);
}

}  // namespace
}  // namespace tesk
