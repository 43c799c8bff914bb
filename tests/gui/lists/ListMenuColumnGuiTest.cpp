#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/lists/LstColumnPage.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

using R = ColumnBody;

// Floors 1F, 2F, RF without basements: columns and base columns of floor 2 are linked.
class ListMenuColumnGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Building().FloorNames[3] = "RF";
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        LstData data;
        ColumnLstRecord column;
        column.Name.text = "C1";
        column.Rows[R::kMainA].Dia1 = 2;
        column.HoopShapes = 302;
        data.Columns[2] = {column};
        ColumnHoopRecord hoop;
        hoop.Rows[4].Dia = 1;  // base-column hoops
        hoop.Rows[4].InUse = 1;
        hoop.Rows[4].Count = 100;
        hoop.Rows[4].PitchFlag = 1;
        data.ColumnHoops[2] = {hoop};
        data.ColumnAdds[2].resize(1);
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstColumn));
        // The base column has data of its own, unlike its column.
        data.BaseColumns[2] = {BaseColumnLstRecord{}};
        data.BaseColumns[2][0].Name.text = "C1";
        data.BaseColumns[2][0].TopLevel = 1.5f;
        data.BaseColumns[2][0].BarRise = 2.f;
        data.BaseColumns[2][0].HoopShapes = 101;
        data.BaseHoops[2] = {BaseColumnHoopRecord{}};
        data.BaseAdds[2] = {BaseColumnAddRecord{}};
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstBaseColumn));
    }

    template <class W>
    static W* Find(const QWidget& form, const QString& name) {
        auto* w = form.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The two pages have controls of the same names: each is looked up on the page on show.
    static QWidget& Page(const TListMenu& form) {
        auto* page = form.findChild<QWidget*>(form.State().LstKind == kLstBaseColumn ? "pnBaseColumnOwn"
                                                                                     : "pnColumnOwn");
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static QLineEdit* Box(const TListMenu& form, const char* name) {
        return Find<QLineEdit>(Page(form), name);
    }
    // Radio button `item` of a group box.
    static QRadioButton* Item(const TListMenu& form, const char* group, int item) {
        auto* box = Find<QGroupBox>(Page(form), group);
        const auto buttons = box->findChildren<QRadioButton*>();
        EXPECT_LT(item, buttons.size()) << group;
        return buttons.value(item);
    }
    static void Open(TListMenu& form, int32_t kind) {
        AppState().LastMemberType = kind;
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        Q_EMIT form.findChild<QComboBox*>("cbLstName")->activated(0);  // C1 of floor 2
    }
    // The window closes as its OK does; the focus it held goes with it.
    static void Close(TListMenu& form) {
        form.accept();
        EXPECT_FALSE(form.isVisible());
        if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    }
    static void Type(QLineEdit* box, const char* text, int key = Qt::Key_Return) {
        box->setFocus();
        box->setText(QString::fromUtf8(text));
        SendKeyClick(box, key);
    }
    static void Leave(QWidget* w) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }

    test::ListGlobals globals{3, 0, 2};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuColumnGui, HoopsShapesAndTiesOfAColumnAreSavedAndShownAgain) {
    {
        TListMenu form;
        Open(form, kLstColumn);
        EXPECT_EQ(AppState().CurrentFloor, 2);
        EXPECT_EQ(form.State().Work.Column.Name.text, "C1");
        EXPECT_TRUE(Item(form, "rgCHoop", 2)->isChecked());  // 302: 溶接１ C hoops, ｽﾊﾟｲﾗﾙ G hoops
        EXPECT_TRUE(Item(form, "rgGHoop", 1)->isChecked());
        EXPECT_EQ(Box(form, "edHoopKei5")->text().toStdString(), "D10");
        EXPECT_EQ(Box(form, "edHoopHon5")->text().toStdString(), "@100");

        // Enter stores a box and moves on; Space turns a pitch into a count.
        Type(Box(form, "edHoopKei1"), "D13");
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "edHoopHon1"));
        SendKeyClick(Box(form, "edHoopHon1"), Qt::Key_Space);
        EXPECT_EQ(Box(form, "edHoopHon1")->text().toStdString(), "本");
        Type(Box(form, "edHoopHon1"), "@150");
        EXPECT_EQ(Box(form, "edHoopHon1")->text().toStdString(), "@150");
        Type(Box(form, "edHoopY1"), "2");
        Type(Box(form, "edHoopTM1"), "0.25m");
        EXPECT_EQ(Box(form, "edHoopTM1")->text().toStdString(), "0.25");
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "edHoopTMul1"));
        // No diameter: the rest of the row is skipped; on the last row the focus leaves.
        Type(Box(form, "edHoopKei3"), "D");
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "edHoopKei4"));
        // Arrows wrap within the matrix.
        SendKeyClick(Box(form, "edHoopTMul2"), Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "edHoopKei2"));
        SendKeyClick(Box(form, "edHoopKei6"), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "edHoopKei1"));
        EXPECT_EQ(Box(form, "edHoopKei1")->selectedText().toStdString(), "13");

        Item(form, "rgGHoop", 3)->click();  // 溶接２: 304
        Item(form, "rgCHoop", 0)->click();  // 標準: 104
        Item(form, "rgHabaRange", 2)->click();
        Item(form, "rgBCHaba", 1)->click();
        Find<QPushButton>(Page(form), "BitBtn3")->click();
        Find<QPushButton>(Page(form), "Button1")->click();
        EXPECT_EQ(messages.LastText(), kBaseTieHelp);
        Close(form);
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstColumn));
    ASSERT_EQ(read.Columns[2].size(), 1u);
    const ColumnLstRecord& c = read.Columns[2][0];
    EXPECT_EQ(c.HoopShapes, 104);
    EXPECT_EQ(c.Rows[R::kCHoop].Multiplier, 102);
    EXPECT_EQ(c.BaseTieAnswer, 1);
    EXPECT_EQ(c.ShapeType, 3);
    const HoopRow& h = read.ColumnHoops[2][0].Rows[0];
    EXPECT_EQ(h.Dia, 2);
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Count, 150);
    EXPECT_EQ(h.PitchFlag, 1);
    EXPECT_EQ(h.LegsAcross, 2);
    EXPECT_EQ(h.CorrAlong, 0.25f);

    TListMenu again;
    Open(again, kLstColumn);
    EXPECT_EQ(Box(again, "edHoopKei1")->text().toStdString(), "D13");
    EXPECT_EQ(Box(again, "edHoopHon1")->text().toStdString(), "@150");
    EXPECT_EQ(Box(again, "edHoopY1")->text().toStdString(), "2");
    EXPECT_EQ(Box(again, "edHoopTM1")->text().toStdString(), "0.250");
    EXPECT_TRUE(Item(again, "rgGHoop", 3)->isChecked());
    EXPECT_TRUE(Item(again, "rgCHoop", 0)->isChecked());
    EXPECT_TRUE(Item(again, "rgHabaRange", 2)->isChecked());
    EXPECT_TRUE(Find<QPushButton>(Page(again), "BitBtn3")->isChecked());
    Close(again);
}

// "柱と同じ" and the link switch live in the bottom strip of the window.
TEST_F(ListMenuColumnGui, ABaseColumnTakesItsColumnsDataAndTheLinkIsSaved) {
    {
        TListMenu form;
        auto* same = form.findChild<QAbstractButton*>(QStringLiteral("btnBColumn"));
        auto* link = form.findChild<QAbstractButton*>(QStringLiteral("cbCBEqual"));
        auto* help = form.findChild<QAbstractButton*>(QStringLiteral("Button15"));
        Open(form, kLstBaseColumn);
        EXPECT_EQ(Box(form, "edHoopKei5")->text().toStdString(), "D");
        EXPECT_EQ(Page(form).findChild<QLineEdit*>("edHoopKei1"), nullptr);  // rows 5 and 6 only
        EXPECT_EQ(Box(form, "Edit2")->text().toStdString(), "1.500");
        EXPECT_TRUE(Item(form, "RadioGroup1", 1)->isChecked());

        help->click();
        EXPECT_EQ(messages.LastText(), kBaseColumnLinkHelp);
        messages.Answer({MsgResult::Cancel});
        same->click();
        EXPECT_EQ(messages.LastText(), "基礎柱C1に柱と同じデータを設定してよろしいですか？");
        EXPECT_EQ(form.State().Work.BaseColumn.Rows[R::kMainA].Dia1, 0);
        same->click();
        EXPECT_EQ(form.State().Work.BaseColumn.Rows[R::kMainA].Dia1, 2);
        EXPECT_EQ(form.State().Data.BaseColumns[2][0].HoopShapes, 302);
        // Shown again: the hoops and the top and rise, both "not set" now.
        EXPECT_EQ(Box(form, "edHoopKei5")->text().toStdString(), "D10");
        EXPECT_EQ(Box(form, "edHoopHon5")->text().toStdString(), "@100");
        EXPECT_TRUE(Item(form, "RadioGroup1", 0)->isChecked());
        EXPECT_TRUE(Item(form, "rgMainBarH", 0)->isChecked());
        link->click();
        EXPECT_EQ(form.State().Data.LinkFlag, 1);
        Close(form);
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstBaseColumn));
    ASSERT_EQ(read.BaseColumns[2].size(), 1u);
    const BaseColumnLstRecord& b = read.BaseColumns[2][0];
    EXPECT_EQ(b.Rows[R::kMainA].Dia1, 2);
    EXPECT_EQ(b.HoopShapes, 302);
    EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(read.BaseHoops[2][0].Rows[0].Dia, 1);
    EXPECT_EQ(read.LinkFlag, 1);
}

TEST_F(ListMenuColumnGui, TopAndRiseOfTheBaseColumnAndTheWholeFloor) {
    {
        TListMenu form;
        Open(form, kLstBaseColumn);
        QLineEdit* rise = Box(form, "edMainBarH");
        EXPECT_EQ(rise->text().toStdString(), "2.000");
        // A negative rise is refused by Enter as by leaving the box.
        Type(rise, "-1");
        EXPECT_EQ(messages.LastText(), kNoMinusValue);
        EXPECT_EQ(rise->text().toStdString(), "0");
        EXPECT_EQ(form.State().Work.BaseColumn.BarRise, 2.f);
        EXPECT_EQ(QApplication::focusWidget(), rise)
            << QApplication::focusWidget()->objectName().toStdString();
        messages.shown.clear();
        rise->setText(QStringLiteral("-3"));
        Leave(rise);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoMinusValue});
        EXPECT_EQ(form.State().Work.BaseColumn.BarRise, 2.f);
        Type(rise, "0.75");
        EXPECT_EQ(rise->text().toStdString(), "0.750");
        EXPECT_EQ(form.State().Work.BaseColumn.BarRise, 0.75f);

        // Enter in the top box takes the value whatever the radio group shows.
        Item(form, "RadioGroup1", 0)->click();
        EXPECT_EQ(form.State().Work.BaseColumn.TopLevel, kNotSet);
        Type(Box(form, "Edit2"), "2.5");
        EXPECT_EQ(form.State().Work.BaseColumn.TopLevel, 2.5f);

        Item(form, "rgMainBarH", 0)->click();
        Find<QPushButton>(form, "Panel51")->click();
        EXPECT_EQ(messages.LastText(),
                  "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端までとしてよろしいですか？");
        EXPECT_EQ(form.State().Data.BaseColumns[2][0].BarRise, kNotSet);
        Find<QPushButton>(form, "Panel49")->click();
        EXPECT_EQ(messages.LastText(),
                  "この階のすべての基礎柱の天端は、ＳＬから2.500mの位置としてよろしいですか？");
        EXPECT_EQ(form.State().Data.BaseColumns[2][0].TopLevel, 2.5f);
        Close(form);
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstBaseColumn));
    EXPECT_EQ(read.BaseColumns[2][0].TopLevel, 2.5f);
    EXPECT_EQ(read.BaseColumns[2][0].BarRise, kNotSet);

    TListMenu again;
    Open(again, kLstBaseColumn);
    EXPECT_TRUE(Item(again, "RadioGroup1", 1)->isChecked());
    EXPECT_EQ(Box(again, "Edit2")->text().toStdString(), "2.500");
    EXPECT_TRUE(Item(again, "rgMainBarH", 0)->isChecked());
    EXPECT_EQ(Box(again, "edMainBarH")->text().toStdString(), "0");
    Close(again);
}

TEST_F(ListMenuColumnGui, TheLinkBoxIsOffAboveTheBaseColumnFloors) {
    TListMenu form;
    auto* link = form.findChild<QAbstractButton*>(QStringLiteral("cbCBEqual"));
    auto* help = form.findChild<QAbstractButton*>(QStringLiteral("Button15"));
    Open(form, kLstColumn);
    EXPECT_TRUE(link->isEnabled());
    help->click();
    EXPECT_EQ(messages.LastText(), kColumnLinkHelp);
    form.findChild<QComboBox*>("cbLstFloor")->setCurrentIndex(0);  // RF
    EXPECT_EQ(AppState().CurrentFloor, 3);
    EXPECT_FALSE(link->isEnabled());
    Close(form);
}

// A building of one floor has no base columns: the floor-wide buttons touch nothing.
TEST_F(ListMenuColumnGui, FloorButtonsOfAOneFloorBuildingDoNothing) {
    TListMenu form;
    auto* same = form.findChild<QAbstractButton*>(QStringLiteral("btnBColumn"));
    Open(form, kLstBaseColumn);
    Building().FloorCount = 1;
    messages.shown.clear();
    Find<QPushButton>(form, "Panel49")->click();
    Find<QPushButton>(form, "Panel51")->click();
    same->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form.State().Data.BaseColumns[2][0].TopLevel, 1.5f);
    EXPECT_EQ(form.State().Data.BaseColumns[1].size(), 0u);
    Close(form);
}

}  // namespace
}  // namespace tesk
