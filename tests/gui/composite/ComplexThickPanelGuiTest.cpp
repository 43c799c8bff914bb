#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <memory>

#include "core/composite/ComplexThickPanel.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/BarTable.h"
#include "support/ComplexWindowFixture.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// The window on the two-floor project, in 梁増打 on 基礎 with the beams of the section floors:
// SL at 3.0, G1 300 wide, its top 50 and its bottom 600 below SL.
struct ThickWindow : ::testing::Test {
    ThickWindow() {
        test::SetBarTable();
        Defaults().MxRangeData.KataNames[0] = "普通";
        Defaults().MxRangeData.KataNames[1] = "打放";
        Building().ProjectHeader.FloorHeights[1] = 3.0f;
        AppState().WorkDir = p.work.Path();
        AppState().ProgDir = p.prog.Path();
    }
    bool Open() {
        form = std::make_unique<Tcomplex>();
        form->resize(1366, 740);
        if (!ShowActive(form.get())) return false;
        Click("Button1");
        ComplexWindowState& s = form->Main().State();
        s.DetailCutShown = test::ThickeningBeamCut();
        return s.ComplexMode == kModeThickening;
    }
    template <class W = QLineEdit>
    W* Find(const char* name) {
        W* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The bar rows scroll in the side panel: the widget is brought into view first.
    void ClickOn(QWidget* target) {
        if (auto* page = form->findChild<QScrollArea*>("Panel25"); page && page->isAncestorOf(target))
            page->ensureWidgetVisible(target);
        ClickAt(target, target->rect().center());
    }
    void Click(const char* name) { ClickOn(Find<QWidget>(name)); }
    // G1 (object 0 of PlaceThickeningBeams) clicked at (3, 0) on the plan drawn: its section
    // opens with the range panel below it.
    void PickG1() {
        auto* plan = Find<ComplexImageView>("PaintBox1");
        plan->Invalidate();
        plan->Image();
        const ComplexView& v = form->Main().State().View;
        const QPoint at(v.PlanX(3), v.PlanY(0));
        MouseAt(plan, QEvent::MouseMove, at, Qt::NoButton);
        ClickAt(plan, at);
    }
    // Clicks into the entry, replaces its text as typed and presses Enter.
    void Retype(const char* name, const QString& text) {
        QLineEdit* e = Find(name);
        ClickOn(e);
        ASSERT_EQ(FocusTarget(), e) << name;
        TypeKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(text);
        TypeKey(Qt::Key_Return);
    }

    test::ComplexProject p;
    std::unique_ptr<Tcomplex> form;
};

// SL - and W = show the form's 0 each time 梁増打 is entered; a value typed replaces it.
TEST_F(ThickWindow, TheThicknessEntriesOpenOnZero) {
    ASSERT_TRUE(Open());
    QLineEdit* level = Find("edAtsu1");
    QLineEdit* side = Find("edAtsu2");
    ASSERT_TRUE(level->isVisible() && side->isVisible());
    EXPECT_EQ(level->text(), QStringLiteral("0"));
    EXPECT_EQ(side->text(), QStringLiteral("0"));
    Click("Button3");  // 処理終了
    Click("Button1");  // 梁増打 anew
    EXPECT_EQ(level->text(), QStringLiteral("0"));
    ClickOn(side);
    ASSERT_EQ(FocusTarget(), side);
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(QStringLiteral("120"));
    EXPECT_EQ(form->Main().State().ThicknessText2, "120");
    form->reject();
}

TEST_F(ThickWindow, BarRowsTakeTypedSizesCountsAndTheSpaceToggle) {
    ASSERT_TRUE(Open());
    MashiconRecord& work = form->Main().Store().WorkMashicon;
    ASSERT_TRUE(Find<QScrollArea>("Panel25")->isVisible());
    QLineEdit* size = Find("edKataKei");
    EXPECT_EQ(size->text(), QStringLiteral("D"));  // blank until a beam is picked
    EXPECT_FALSE(size->isEnabled());               // the rules give the corner bars
    // Unticked, the row is filled afresh from the rules (D16 over "L") and takes typing.
    Click("cbIsKataOriginal");
    ASSERT_TRUE(size->isEnabled());
    EXPECT_EQ(size->text(), QStringLiteral("D16"));
    EXPECT_EQ(Find("edKataFormula")->text(), QStringLiteral("L"));

    Retype("edKataKei", QStringLiteral("D19"));
    EXPECT_EQ(size->text(), QStringLiteral("D19"));
    EXPECT_EQ(work.Bars[0].Dia1, 4);
    QLineEdit* count = Find("edKataHonsu");
    ASSERT_EQ(FocusTarget(), count);
    EXPECT_EQ(count->cursorPosition(), count->text().size());
    TypeKey(Qt::Key_Backspace);
    TypeText(QStringLiteral("3"));
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(count->text(), QStringLiteral("本3"));
    EXPECT_EQ(work.Bars[0].Number1, 3);
    EXPECT_EQ(FocusTarget(), Find("edKataFormula"));

    // Space in the stirrup pitch switches it to a count and back; no blank is typed.
    Click("cbIsHoopOriginal");
    QLineEdit* hoop = Find("edHoopHonsu");
    ClickOn(hoop);
    TypeKey(Qt::Key_Space);
    EXPECT_EQ(hoop->text(), QStringLiteral("本"));
    TypeKey(Qt::Key_Space);
    EXPECT_EQ(hoop->text(), QStringLiteral("@"));

    // スターラップと同径同ピッチ locks the stirrup size and pitch.
    Click("CheckBox3");
    EXPECT_EQ(hoop->text(), QStringLiteral("***"));
    EXPECT_FALSE(hoop->isEnabled());
    Click("CheckBox3");
    EXPECT_EQ(hoop->text(), QStringLiteral("@"));
    EXPECT_TRUE(hoop->isEnabled());

    // The multiplier of additional bar 1: Enter on an empty entry gives 1, leaving it takes it.
    Click("cbIsAdd1Original");
    QLineEdit* multi = Find("edAdd1Multi");
    ASSERT_TRUE(multi->isEnabled());
    Retype("edAdd1Multi", QStringLiteral("4"));
    EXPECT_EQ(FocusTarget(), Find("edAdd1Formula"));
    EXPECT_EQ(work.Bars[3].Multiplier, 4);
    form->reject();
}

TEST_F(ThickWindow, ThicknessRangeAndOkMakeTheThickening) {
    ASSERT_TRUE(Open());
    ComplexMain& w = form->Main();
    ComplexWindowState& s = w.State();
    test::PlaceThickeningBeams(w.Store());
    PickG1();
    ASSERT_EQ(s.RepresentativeBeam, 0);
    ASSERT_EQ(w.Store().ObjectLists[1][0].Place.Colour, kSelectedColour);
    ASSERT_TRUE(Find("Edit2")->isVisible());
    s.DetailCutShown = test::ThickeningBeamCut();
    s.Thickening.BeamStartX = 0.5f;
    s.Thickening.BeamEndX = 5.5f;
    s.Thickening.RangeOriginX = 0.5f;  // left over from another beam
    MashiconRecord& work = w.Store().WorkMashicon;
    work.FaceCodes[0] = 1;  // the bottom face picked in the detail view

    Retype("edAtsu1", QStringLiteral("-800"));
    EXPECT_EQ(work.FaceCount, 1);
    EXPECT_NEAR(work.FaceThickness[0], 0.2f, 1e-5);  // from SL - 600 down to SL - 800
    ASSERT_EQ(FocusTarget(), Find("Edit2"));
    // The range is counted from the start node of G1's span, X1's start at section x 0.
    EXPECT_FLOAT_EQ(s.Thickening.RangeOriginX, 0);
    EXPECT_TRUE(s.Thickening.OriginShown);

    // 1000 and 3000 mm from the origin: the range 1.0 .. 3.0.
    TypeText(QStringLiteral("1000"));
    TypeKey(Qt::Key_Return);
    ASSERT_EQ(FocusTarget(), Find("Edit3"));
    TypeText(QStringLiteral("3000"));
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(FocusTarget(), Find<QPushButton>("Button7"));
    EXPECT_FLOAT_EQ(s.Thickening.RangeStartX, 1.0f);
    EXPECT_FLOAT_EQ(s.Thickening.RangeEndX, 3.0f);

    // No formwork quantity, the formwork kind 1.普通 chosen by key on the closed list.
    Click("cbIsKata");
    auto* kinds = Find<QComboBox>("cbKataKind");
    ASSERT_EQ(kinds->count(), 3);
    ClickOn(kinds);
    TypeKey(Qt::Key_Escape);
    ASSERT_EQ(FocusTarget(), kinds);
    TypeKey(Qt::Key_Down);
    TypeKey(Qt::Key_Down);
    EXPECT_EQ(kinds->currentText(), QStringLiteral("1.普通"));

    Click("Button7");
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    const MashiconRecord& made = w.Store().MashiconList[0];
    EXPECT_EQ(made.Name.text, "G1");
    EXPECT_EQ(made.ThickeningType, 2);
    EXPECT_FLOAT_EQ(made.AddDepth, -800);
    EXPECT_EQ(made.FormworkOn, 0);
    EXPECT_EQ(made.ConcreteOn, 1);
    EXPECT_EQ(made.FormworkKind, 1);
    EXPECT_EQ(made.ConcreteKind, 0);        // none chosen
    EXPECT_TRUE(p.messages.shown.empty());  // nothing grouped
    EXPECT_TRUE(Find("edAtsu1")->text().isEmpty());
    EXPECT_TRUE(Find("Edit2")->text().isEmpty());

    // UnDo empties what was typed.
    QLineEdit* side = Find("edAtsu2");
    ClickOn(side);
    TypeText(QStringLiteral("120"));
    Click("Button6");
    EXPECT_TRUE(side->text().isEmpty());
    EXPECT_TRUE(s.ThicknessText2.empty());
    form->reject();
}

}  // namespace
}  // namespace tesk
