#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <string>
#include <utility>

#include "core/app/WorkDispatch.h"
#include "core/composite/ComplexList.h"
#include "core/plan/FszFiles.h"
#include "gui/app/SecondMenu1.h"
#include "gui/composite/ComplexMain1.h"
#include "support/BarTable.h"
#include "support/ComplexWindowFixture.h"
#include "support/PlanWindowFixture.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// The files the window writes, from its closing.
const std::string kWrittenFiles[] = {
    MashiconFileName(1),      MashiconFileName(2),   ComplexObjectFileName(1),
    ComplexObjectFileName(2), "ComplexFixSize.tes",  kComplexMashiBasisFile,
    kComplexSlitTypeFile,     kComplexSlitShiyoFile, kComplexSashiOptionFile};

struct GuiProject : test::ComplexProject {
    GuiProject() {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        test::WritePlanProject(work.Path());
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        AppState().CurrentFloor = 1;
        // The plan's openings name types no opening list holds here.
        for (int f = 1; f <= 2; ++f) std::filesystem::remove(work.Path() / FixAllFileName(f));
        for (const char* name : {"Bukken.tes", "FszVer.tes"}) work.Write(name, "");
        // A wall on Y2 besides the beams: the slit mode needs one to stay open.
        ComplexObjectRecord wall = test::ComplexBeam("W1", 2, 0);
        wall.Kind = 5;
        work.Write(ComplexObjectFileName(1),
                   CountedRecordsImage(
                       std::vector{test::ComplexBeam("G1", 0, 0), test::ComplexBeam("G2", 1, 0), wall}));
    }
};

QPushButton* ButtonOf(QWidget* form, const char* name) { return form->findChild<QPushButton*>(name); }

void Click(QWidget* form, const char* name) {
    QPushButton* b = ButtonOf(form, name);
    ASSERT_NE(b, nullptr) << name;
    ClickAt(b, b->rect().center());
}

// The click gives the list the focus and opens it; Escape closes it and the arrow key chooses
// the next line, as on the closed list of a real keyboard.
void ChooseByKey(QComboBox* box, int key) {
    ClickAt(box, box->rect().center());
    TypeKey(Qt::Key_Escape);
    ASSERT_EQ(FocusTarget(), box);
    TypeKey(key);
}

TEST(ComplexWindowGui, OpensThroughTheMenuSwitchesFloorsAndSavesAsTheCore) {
    // The same steps headless: to 1F, 梁増打, ﾃﾞｰﾀ表示, back to 基礎, close.
    GuiProject headless;
    {
        ComplexMain& w = headless.Open();
        w.ComboBox1Change(0);
        w.Button1Click();
        w.Button4Click();
        w.ComboBox1Change(1);
        ASSERT_TRUE(w.FormClose());
    }

    GuiProject p;
    TSecondMenu menu(p.prog.Path());
    QApplication::processEvents();
    AppState().WorkDir = p.work.Path();  // the menu starts on its own work folder
    AppState().ProgDir = p.prog.Path();
    Building().FloorCount = 2;
    Building().FloorNames[1] = "基礎";
    Building().FloorNames[2] = "1F";
    AppState().PlanDataDirty = 0;  // the fixture's composite files stand for a build already made
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<Tcomplex*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr) << p.messages.LastText();
        opened = true;
        form->resize(1366, 740);  // the screen the window is maximized on
        ASSERT_TRUE(ShowActive(form));
        auto* floors = form->findChild<QComboBox*>("ComboBox1");
        ASSERT_NE(floors, nullptr);
        EXPECT_EQ(floors->currentText(), QStringLiteral("基礎"));
        ChooseByKey(floors, Qt::Key_Up);
        EXPECT_EQ(AppState().CurrentFloor, 2);
        EXPECT_EQ(floors->currentText(), QStringLiteral("1F"));

        Click(form, "Button1");
        EXPECT_EQ(form->Main().State().ComplexMode, kModeThickening);
        EXPECT_FALSE(ButtonOf(form, "Button9")->isEnabled());
        EXPECT_TRUE(form->findChild<QComboBox*>("ComboBox5")->isVisible());
        Click(form, "Button4");
        auto* table = form->findChild<QTableWidget*>("StringGrid4");
        ASSERT_TRUE(table->isVisible());
        EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("梁名"));
        EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("X1[Y1-Y2]"));
        EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("G3"));

        ChooseByKey(floors, Qt::Key_Down);
        EXPECT_EQ(AppState().CurrentFloor, 1);
        EXPECT_FALSE(table->isVisible());
        EXPECT_TRUE(ButtonOf(form, "Button9")->isEnabled());

        // 構造スリット lists the slits of the floor beside the plan.
        form->Main().Store().SlitLists[1].resize(1);
        form->Main().Store().SlitLists[1][0].LengthText.Set("W");
        Click(form, "Button2");
        auto* slits = form->findChild<QListWidget*>("ListBox3");
        ASSERT_TRUE(slits->isVisible());
        ASSERT_EQ(slits->count(), 1);
        EXPECT_EQ(slits->item(0)->text(), QStringLiteral("X1[Y1-Y2]  縦 壁幅  P1"));
        Click(form, "Button3");
        EXPECT_FALSE(slits->isVisible());
        form->Main().Store().SlitLists[1].clear();
        form->reject();
    });
    menu.Button(WorkButton::Button11)->click();
    ASSERT_TRUE(opened) << p.messages.LastText() << p.messages.shown.size();
    EXPECT_EQ(AppState().LastPlanFloor, 1);
    for (const std::string& name : kWrittenFiles)
        EXPECT_EQ(p.work.Read(name), headless.work.Read(name)) << name;
}

// The window opened on the fixture directly, shown on the screen it is maximized on.
struct OpenWindow {
    bool Show() {
        form.resize(1366, 740);
        return ShowActive(&form);
    }
    GuiProject p;
    Tcomplex form;
};

TEST(ComplexWindowGui, TheDataTableTakesTypedCellsAndDeletesARowWithShiftDelete) {
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    GuiProject& p = o.p;
    Tcomplex& form = o.form;
    ComplexMain& w = form.Main();
    w.Store().MashiconList.push_back(test::Thickening(1, "G2"));
    Click(&form, "Button1");
    Click(&form, "Button4");
    auto* table = form.findChild<QTableWidget*>("StringGrid4");
    ASSERT_TRUE(table->isVisible());

    // SL差 of G1 typed as 80 mm.
    ClickCellAsUser(table, 1, 4);
    TypeText(QStringLiteral("80"));
    TypeKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w.Store().MashiconList[0].AddDepth, 80);
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("80"));

    // 長さ above 99 is refused: metres are meant.
    ClickCellAsUser(table, 2, 7);
    TypeText(QStringLiteral("150"));
    TypeKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(p.messages.LastText(), kLengthUnitMessage);
    EXPECT_EQ(w.Store().MashiconList[1].LengthText.text, "L");
    EXPECT_EQ(table->item(2, 7)->text(), QStringLiteral("L"));

    // Shift+Delete on G1's row leaves G2 alone in the table.
    ClickCellAsUser(table, 1, 2);
    ASSERT_EQ(FocusTarget(), table);
    const int top = table->verticalScrollBar()->value();
    TypeKey(Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("G2"));
    EXPECT_TRUE(table->item(2, 2)->text().isEmpty());
    EXPECT_EQ(table->currentRow(), table->rowCount() - 1);
    EXPECT_EQ(table->verticalScrollBar()->value(), top);  // the rows shown stay

    // Only the representative beam's rows: G1 is beam 0 and has none left.
    w.State().RepresentativeBeam = 0;
    auto* scope = form.findChild<QRadioButton*>("rgSlitGridMode1");
    EXPECT_EQ(scope->text(), QStringLiteral("この梁のﾃﾞｰﾀのみ表示"));
    ClickAt(scope, scope->rect().center());
    EXPECT_TRUE(table->item(1, 2)->text().isEmpty());
    auto* all = form.findChild<QRadioButton*>("rgSlitGridMode0");
    ClickAt(all, all->rect().center());
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("G2"));

    Click(&form, "Button14");
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(w.State().DataTableOpen);
    form.reject();
}

// 仕様変更 on G1's row shows its bars on the check page; a formula typed there is written into
// the thickening by 変更決定, the other bars kept.
TEST(ComplexWindowGui, ABarChangeIsTypedOnTheCheckPage) {
    test::SetBarTable();
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    Tcomplex& form = o.form;
    ComplexMain& w = form.Main();
    MashiconRecord& m = w.Store().MashiconList[0];
    m.Flags = {1, 0, 1};  // the extra stirrups set by hand
    m.Bars[1].Dia1 = 2;   // D13
    m.Bars[1].Number1 = 200;
    m.Bars[1].PitchMode = 1;
    m.Bars[1].NumberKind = 1;
    m.Texts[1].text = "W+2*a";
    Click(&form, "Button1");
    Click(&form, "Button4");
    auto* table = form.findChild<QTableWidget*>("StringGrid4");
    ASSERT_TRUE(table->isVisible());

    // The pointed row's bar settings in the memo.
    const QRect cell = table->visualItemRect(table->item(1, 2));
    SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, cell.center());
    auto* memo = form.findChild<QPlainTextEdit*>("Memo2");
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("副帯D13@200(W+2*a)")))
        << memo->toPlainText().toStdString();

    ClickCellAsUser(table, 1, 2);
    Click(&form, "Button20");
    EXPECT_EQ(ButtonOf(&form, "Button20")->text(), QStringLiteral("変更終了"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("*変更"));
    ASSERT_TRUE(ButtonOf(&form, "Button21")->isVisible());
    auto* size = form.findChild<QLineEdit*>("edHoopKei");
    auto* formula = form.findChild<QLineEdit*>("edHoopFormula");
    ASSERT_TRUE(formula->isVisible());
    EXPECT_EQ(size->text(), QStringLiteral("D13"));
    EXPECT_TRUE(formula->isEnabled());
    EXPECT_FALSE(form.findChild<QLineEdit*>("edKataKei")->isEnabled());  // follows the rules
    ClickAt(formula, formula->rect().center());
    ASSERT_EQ(FocusTarget(), formula);
    TypeKey(Qt::Key_End);
    TypeText(QStringLiteral("+0.1"));
    Click(&form, "Button21");
    EXPECT_EQ(m.Texts[1].text, "W+2*a+0.1");
    EXPECT_EQ(m.Bars[1].Dia1, 2);
    EXPECT_EQ(m.Bars[1].Number1, 200);
    EXPECT_EQ(m.Flags, (std::array<uint8_t, 3>{1, 0, 1}));

    Click(&form, "Button20");
    EXPECT_EQ(ButtonOf(&form, "Button20")->text(), QStringLiteral("仕様変更"));
    EXPECT_FALSE(ButtonOf(&form, "Button21")->isVisible());
    form.reject();
}

TEST(ComplexWindowGui, AFreeOpeningIsTypedInMillimetres) {
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    GuiProject& p = o.p;
    Tcomplex& form = o.form;
    Click(&form, "Button9");
    form.Main().State().OpeningGhost = 0;  // no outline drawn yet
    auto* free = form.findChild<QCheckBox*>("CheckBox9");
    ASSERT_TRUE(free->isVisible());
    EXPECT_EQ(free->text(), QStringLiteral("任意開口の作成と設定"));
    ClickAt(free, free->rect().center());
    auto* entry = form.findChild<QLineEdit*>("Edit4");
    ASSERT_TRUE(entry->isVisible());
    ASSERT_EQ(FocusTarget(), entry);
    const std::size_t before = form.Main().Store().FixSizeList.size();
    TypeText(QStringLiteral("900*H"));
    EXPECT_EQ(entry->text(), QStringLiteral("900*H"));
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(p.messages.LastText(), "");
    // 900 mm wide, as high as the wall.
    ASSERT_EQ(form.Main().Store().FixSizeList.size(), before + 1);
    EXPECT_FLOAT_EQ(form.Main().State().FreeOpeningW, 0.9f);
    EXPECT_EQ(form.Main().Store().FixSizeList.back().Sizes[1].Text(), "8888");
    EXPECT_FALSE(entry->isVisible());
    auto* list = form.findChild<QListWidget*>("ListBox1");
    ASSERT_EQ(list->count(), static_cast<int>(before) + 1);
    EXPECT_EQ(list->currentRow(), static_cast<int>(before));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral(" Fx%1 (0.900xH) ").arg(before));
    form.reject();
}

// The tool bar's 開口位置 is its own button: clicked, it resets the floor's opening positions
// after its two questions (意匠根拠図 beside it stays disabled and does nothing).
TEST(ComplexWindowGui, TheOpeningPositionButtonResetsTheFloorsOpenings) {
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    Tcomplex& form = o.form;
    QPushButton* reset = ButtonOf(&form, "Button23");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("開口位置"));
    EXPECT_FALSE(ButtonOf(&form, "Button17")->isEnabled());
    form.Main().Store().FixLists[1].resize(1);
    form.Main().Store().FixLists[1][0].CompositeA = 2.5f;
    o.p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    Click(&form, "Button23");
    EXPECT_EQ(form.Main().Store().FixLists[1][0].CompositeA, 9999.0f);
    form.Main().Store().FixLists[1].clear();
    form.reject();
}

// The tool bar's commands the form keeps disabled stay so through a mode's entry and exit,
// with their captions whole.
TEST(ComplexWindowGui, TheDisabledCommandsOfTheToolBarStayDisabled) {
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    Tcomplex& form = o.form;
    const auto check = [&] {
        for (auto [name, caption] : {std::pair{"Button5", "型枠指定"},
                                     {"Button17", "意匠根拠図"},
                                     {"Button11", "付帯部材"},
                                     {"Button13", "frame"}}) {
            QPushButton* b = ButtonOf(&form, name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->text(), QString::fromUtf8(caption));
            EXPECT_FALSE(b->isEnabled()) << name;
            EXPECT_TRUE(b->isVisible()) << name;
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << name;
        }
    };
    check();
    Click(&form, "Button1");  // 梁増打
    check();
    Click(&form, "Button3");  // 処理終了
    check();
    form.reject();
}

// 通り壁入力 lets the representative wall go; the slit mode offers the bar patterns.
TEST(ComplexWindowGui, TheSectionAndPatternChoicesOfTheOpeningAndSlitModes) {
    OpenWindow o;
    ASSERT_TRUE(o.Show());
    Tcomplex& form = o.form;
    ComplexMain& w = form.Main();
    Click(&form, "Button9");
    QApplication::processEvents();
    auto* through = form.findChild<QRadioButton*>("RadioGroup1Item1");
    ASSERT_TRUE(through->isVisible());
    EXPECT_EQ(through->text(), QStringLiteral("通り壁入力"));
    EXPECT_TRUE(form.findChild<QCheckBox*>("CheckBox2")->isVisible());
    w.Store().ObjectLists[1][1].Place.Colour = kSelectedColour;
    w.State().RepresentativeBeam = 1;
    ClickAt(through, QPoint(6, through->height() / 2));  // on the button's mark
    EXPECT_EQ(w.State().RadioGroup1Index, 1);
    EXPECT_EQ(w.State().RepresentativeBeam, kNoObject);
    EXPECT_EQ(w.Store().ObjectLists[1][1].Place.Colour, 0);
    Click(&form, "Button3");

    Click(&form, "Button2");
    QApplication::processEvents();  // the side panel laid out for the mode
    EXPECT_EQ(form.findChild<QRadioButton*>("RadioGroup1Item1")->text(), QStringLiteral("全階入力"));
    auto* second = form.findChild<QRadioButton*>("RadioGroup4Item1");
    ASSERT_TRUE(second->isVisible());
    w.State().CurrentWallName = "W18";
    ClickAt(second, QPoint(6, second->height() / 2));
    EXPECT_EQ(w.State().RadioGroup4Index, 1);
    EXPECT_EQ(form.findChild<QLabel*>("Panel47")->text(), QStringLiteral("W18  T=150mm  "));
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox2")->isVisible());
    form.reject();
}

}  // namespace
}  // namespace tesk
