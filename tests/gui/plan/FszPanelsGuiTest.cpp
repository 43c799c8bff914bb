#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/plan/FszApplyLine.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszFloorOps.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszMain.h"
#include "core/plan/FszMouse.h"
#include "core/plan/FszOpeningPanel.h"
#include "core/plan/FzCtoV.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "gui/plan/FszMain1.h"
#include "support/PlanFixture.h"
#include "support/PlanWindowFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/PlanPicture.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::kFixtureStreetY1;

// The click that places a wall opening: 3 m along Y1's first span.
void PointAtWall(FszPlan& p) {
    p.HoverStreet = kFixtureStreetY1;
    p.HoverSegment = 0;
    p.MouseX = p.OriginX + static_cast<int32_t>(std::lround(3.0f * p.ScreenScale * 1000.0f));
    p.MouseY = p.OriginY;
}

// The window at 1200 by 700 pixels, its first paint done.
void ShowForm(TFsz& form) {
    form.resize(1200, 700);
    form.show();
    QApplication::processEvents();
}

// The mouse moved to `where` and a left click there.
void ClickAt(QWidget* plan, QPoint where) {
    SendMouse(plan, QEvent::MouseMove, Qt::NoButton, where);
    SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, where);
    SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, where);
}

// A right click on line `row` of the list.
void RightClickLine(QListWidget* list, int row) {
    const QPoint line = list->visualItemRect(list->item(row)).center();
    SendMouse(list->viewport(), QEvent::MouseButtonPress, Qt::RightButton, line);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, line);
}

// The kind of cbPart item `part` and the function of `button` chosen, the plan drawn; the
// plan box.
QWidget* ChooseFunction(TFsz& form, int part, const char* button) {
    form.findChild<QComboBox*>(QStringLiteral("cbPart"))->setCurrentIndex(part);
    form.findChild<QPushButton*>(QString::fromUtf8(button))->click();
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    plan->grab();
    return plan;
}

// The middle of Y1's first span on the screen.
QPoint FirstSpanOfY1(const FszPlan& p) {
    return {(p.Points[0].ScreenX + p.Points[1].ScreenX) / 2, p.Points[0].ScreenY};
}

// The window's side of the plan routines without a window, with the keys' part.
class HeadlessPlan final : public test::HeadlessPlanWindow, public FszKeyHost {
  public:
    void ResetFloor() override { ResetFloorToGrid(main.Plan(), main.Dir()); }
    void RefreshInfoPanel() override {}
    void MergeStreets() override {}
    void ArcReady() override {}
    void RestoreWholeView() override {}

    void Part(int32_t index) {
        functions.cbPartChange(kFszPartItems[static_cast<std::size_t>(index)]);
        main.State().PartIndex = functionState.PartIndex;
    }
};

constexpr int32_t kPartWall = 2;
constexpr int32_t kPartSlab = 4;

FszInfoTarget SlabTarget() { return FszInfoTarget::OfSlab(0); }
FszInfoTarget WallTarget() { return FszInfoTarget::OfRun(kFixtureStreetY1, 0, 0, 1); }

class FszPanelsGui : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WritePlanProject(headless.Path());
        test::WritePlanProject(window.Path());
        messages.shown.clear();
    }

    // Copy floor 1 onto floor 2, name slab S1 "S9", put the opening "SD1" on Y1's wall, go to
    // floor 2, reset it, close; drawn at `size` where the window is painted.
    void RunHeadless(QSize size) {
        AppState().WorkDir = headless.Path();
        HeadlessPlan w;
        w.main.FormShow();
        FszPlan& p = w.main.Plan();
        FszCopyPanel panel;
        ASSERT_TRUE(OpenFloorCopy(p, w.main.Dir(), panel));
        SetCopyCondition(panel, kCopyToOthers);
        ClickCopyItem(panel, 0);
        EXPECT_TRUE(ExecuteFloorCopy(p, w.main.Dir(), panel));

        w.Part(kPartSlab);
        w.functions.bbItemClick(1);
        p.Slabs[0].State = kMarkMarked;
        FillInfoPanel(p, SlabTarget(), nullptr);
        p.Panel.cbxSName = "S9";
        InfoPanelKeyDown(p, w, kKeyEnter, kFieldFirst, SlabTarget());

        w.Part(kPartWall);
        w.functions.bbItemClick(4);
        test::HeadlessPicture(p, w.main.State().PartIndex, size);
        PointAtWall(p);
        p.Spans[kFixtureStreetY1][0].WallState = kMarkMarked;
        FillInfoPanel(p, WallTarget(), nullptr);
        p.Panel.edSPWFormulaEntry = "SD1";
        InfoPanelKeyDown(p, w, kKeyEnter, kFieldFirst, WallTarget());

        test::HeadlessPicture(p, w.main.State().PartIndex, size);
        w.main.FloorChange(0);
        w.ResetFloor();
        test::HeadlessPicture(p, w.main.State().PartIndex, size);
        EXPECT_TRUE(w.main.FormClose());
        w.main.FormDestroy();
    }

    // The window's folder holds the files the headless run wrote, byte for byte, and no others.
    void ExpectSameFiles() const {
        const auto written = test::FilesOf(window.Path());
        const auto wanted = test::FilesOf(headless.Path());
        for (const auto& [file, bytes] : wanted) {
            SCOPED_TRACE(file);
            ASSERT_TRUE(written.count(file));
            EXPECT_EQ(written.at(file), bytes);
        }
        for (const auto& [file, bytes] : written) EXPECT_TRUE(wanted.count(file)) << file;
    }

    test::TempDir headless, window;
    test::ScriptedMessages messages;
};

TEST_F(FszPanelsGui, CopyNamesOpeningAndResetWriteAsTheCore) {
    AppState().WorkDir = window.Path();
    messages.Answer({MsgResult::Yes});
    QSize size;
    {
        TFsz form;
        form.resize(1200, 700);
        form.show();
        QApplication::processEvents();
        FszPlan& p = form.Main().Plan();

        form.findChild<QPushButton*>(QStringLiteral("bbFzDataCopy"))->click();
        auto* copyPanel = form.findChild<QWidget*>(QStringLiteral("pnFzDataCopy"));
        ASSERT_TRUE(copyPanel->isVisible());
        auto* floors = form.findChild<QListWidget*>(QStringLiteral("lbxFzDataCopy"));
        ASSERT_EQ(floors->count(), 2);
        EXPECT_EQ(floors->item(0)->text(), ToQString("  ×  2F"));
        EXPECT_EQ(floors->item(1)->text(), ToQString("  ○  1F"));
        form.findChild<QAbstractButton*>(QStringLiteral("rgCopyCondition1"))->click();
        QApplication::processEvents();
        const QRect item = floors->visualItemRect(floors->item(0));
        SendMouse(floors->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, item.center());
        SendMouse(floors->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, item.center());
        EXPECT_TRUE(floors->item(0)->isSelected());
        form.findChild<QPushButton*>(QStringLiteral("bbFzCopyExec"))->click();
        EXPECT_FALSE(copyPanel->isVisible());

        auto* part = form.findChild<QComboBox*>(QStringLiteral("cbPart"));
        part->setCurrentIndex(kPartSlab);
        form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
        EXPECT_EQ(p.FuncNo, 1);
        p.Slabs[0].State = kMarkMarked;
        form.Panels().SetTarget(SlabTarget());
        auto* name = form.findChild<QComboBox*>(QStringLiteral("cbxSName"));
        EXPECT_EQ(name->currentText().toStdString(), p.Panel.cbxSName);  // the combo mirrors the panel
        name->setEditText(QStringLiteral("S9"));
        SendKeyClick(name, Qt::Key_Return);
        EXPECT_EQ(p.Slabs[0].Name.Text(), "S9");

        part->setCurrentIndex(kPartWall);
        form.findChild<QPushButton*>(QStringLiteral("bbItem4"))->click();
        EXPECT_EQ(p.FuncNo, 4);
        auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
        size = plan->size();
        plan->grab();
        PointAtWall(p);
        p.Spans[kFixtureStreetY1][0].WallState = kMarkMarked;
        form.Panels().SetTarget(WallTarget());
        auto* entry = form.findChild<QLineEdit*>(QStringLiteral("edSPWFormulaEntry"));
        entry->setText(QStringLiteral("SD1"));
        SendKeyClick(entry, Qt::Key_Return);
        EXPECT_EQ(p.Fixes.size(), 2u);

        plan->grab();
        form.findChild<QComboBox*>(QStringLiteral("cbFloor"))->setCurrentIndex(0);
        EXPECT_EQ(AppState().CurrentFloor, 2);
        form.ResetFloor();
        EXPECT_TRUE(p.Points[0].Name.Empty());
        plan->grab();
        form.accept();
    }
    const std::vector<std::string> shown = messages.Texts();
    EXPECT_EQ(shown.back(), kFloorResetQuestion);

    messages.shown.clear();
    messages.Answer({MsgResult::Yes});
    RunHeadless(size);
    EXPECT_EQ(messages.Texts(), shown);

    ExpectSameFiles();

    // What the steps left in the files: floor 1 with the new name and opening.
    AppState().CurrentFloor = 1;
    auto floor1 = std::make_unique<FszPlan>();
    ASSERT_TRUE(LoadPlanFloor(*floor1, window.Path()));
    EXPECT_EQ(floor1->Slabs[0].Name.Text(), "S9");
    ASSERT_EQ(floor1->Fixes.size(), 2u);
    EXPECT_EQ(floor1->Fixes[1].Name.Text(), "SD1");
}

// The keys' host of a headless run that reaches the mouse's arc and street steps as the
// window's panels do.
class HeadlessKeys final : public FszKeyHost {
  public:
    HeadlessKeys(FszPlan& plan, FszMouse& mouse) : plan_(plan), mouse_(mouse) {}
    void RefreshInfoPanel() override { FillInfoPanel(plan_, mouse_.InfoTarget(), nullptr); }
    void MergeStreets() override { tesk::MergeStreets(plan_, mouse_.s.Chain); }
    void ArcReady() override { mouse_.ArcMade(); }
    void RestoreWholeView() override {}
    void Key(int32_t key, int32_t field) { InfoPanelKeyDown(plan_, *this, key, field, mouse_.InfoTarget()); }

  private:
    FszPlan& plan_;
    FszMouse& mouse_;
};

// Through the sub-panels of the info panel and the side panels: the wall heights of Y1 by two
// Enters, an opening at keypad position C three times by the multiplier, the rename of AD1,
// and an arc from point 3 to point 4 by its rise; each kind shows only its own sub-panel.
TEST_F(FszPanelsGui, SubPanelsWriteAsTheCore) {
    AppState().WorkDir = window.Path();
    messages.Answer({MsgResult::Yes});
    // The plan box's size at each function: the side panels take their room from it.
    std::vector<QSize> sizes;
    {
        TFsz form;
        ShowForm(form);
        FszPlan& p = form.Main().Plan();
        auto find = [&](const char* name) { return form.findChild<QWidget*>(QString::fromUtf8(name)); };
        auto combo = [&](const char* name) { return form.findChild<QComboBox*>(QString::fromUtf8(name)); };
        auto click = [&](const char* name) {
            form.findChild<QPushButton*>(QString::fromUtf8(name))->click();
        };
        auto text = [&](const char* name) {
            return form.findChild<QLabel*>(QString::fromUtf8(name))->text();
        };
        auto* plan = find("pbPlan");
        auto* info = find("pnInfo");
        auto at = [&p](int i) {
            return QPoint(p.Points[i].ScreenX + p.Points[i].ScreenOffsetX,
                          p.Points[i].ScreenY + p.Points[i].ScreenOffsetY);
        };
        auto shown = [&](const char* name) { return find(name)->isVisibleTo(info); };

        combo("cbPart")->setCurrentIndex(kPartWall);
        click("bbItem3");
        plan->grab();
        sizes.push_back(plan->size());
        ClickAt(plan, (at(0) + at(1)) / 2);  // 3 m along Y1's first span
        ASSERT_TRUE(info->isVisible());
        EXPECT_TRUE(shown("pnINfoWHigh"));
        EXPECT_FALSE(shown("pnInfoGSL"));  // the beams' levels
        EXPECT_FALSE(shown("cbxSLSt"));
        EXPECT_FALSE(shown("pnInfoFix"));
        EXPECT_EQ(combo("cbxWallHeightSt")->currentText(), QStringLiteral("2.800"));
        combo("cbxWallHeightSt")->setEditText(QStringLiteral("3.1"));
        SendKeyClick(combo("cbxWallHeightSt"), Qt::Key_Return);
        EXPECT_EQ(combo("cbxWallHeightEd")->currentText(), QStringLiteral("3.1"));
        combo("cbxWallHeightEd")->setEditText(QStringLiteral("3.2"));
        SendKeyClick(combo("cbxWallHeightEd"), Qt::Key_Return);
        // The run of both spans rises from 3.1 to 3.2 over its 13 m: 6 m of it at X2.
        EXPECT_FLOAT_EQ(p.Spans[kFixtureStreetY1][0].WallHeightStart, 3.1f);
        EXPECT_NEAR(p.Spans[kFixtureStreetY1][0].WallHeightEnd, 3.1 + 0.1 * 6 / 13, 1e-5);
        EXPECT_FLOAT_EQ(p.Spans[kFixtureStreetY1][1].WallHeightEnd, 3.2f);
        EXPECT_FALSE(info->isVisible());

        click("bbItem4");
        auto* side = find("pnSide");
        EXPECT_TRUE(find("pnFixList")->isVisibleTo(side));
        EXPECT_TRUE(find("lbxFixList")->isVisibleTo(side));
        EXPECT_FALSE(find("lbxSPOPen")->isVisibleTo(side));
        EXPECT_TRUE(find("Panel30")->isVisibleTo(side));
        plan->grab();
        sizes.push_back(plan->size());
        ClickAt(plan, (at(0) + at(1)) / 2);
        EXPECT_TRUE(shown("pnInfoFix"));
        EXPECT_FALSE(shown("pnINfoWHigh"));
        auto* entry = form.findChild<QLineEdit*>(QStringLiteral("edSPWFormulaEntry"));
        click("pnFix12");
        EXPECT_EQ(entry->text(), QStringLiteral("W*"));
        EXPECT_EQ(text("pnSPWLocateEntry"), QStringLiteral("C"));
        EXPECT_EQ(text("lbFixReBar"), QStringLiteral("0+1+0"));
        entry->setText(QStringLiteral("W*2"));
        click("bbMul3");
        EXPECT_EQ(text("pnSPWMultiEntry"), QStringLiteral("3"));
        EXPECT_EQ(entry->text(), QStringLiteral("W*2"));
        SendKeyClick(entry, Qt::Key_Return);
        ASSERT_EQ(p.Fixes.size(), 4u);
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(p.Fixes[i].Name.Text(), "W*2");
        EXPECT_EQ(p.Fixes[1].Position, 12);

        click("Panel31");
        auto* renameButton = form.findChild<QPushButton*>(QStringLiteral("Panel31"));
        EXPECT_EQ(renameButton->text().toStdString(), kRenameEndCaption);
        form.findChild<QLineEdit*>(QStringLiteral("edNameBefore"))->setText(QStringLiteral("AD1"));
        form.findChild<QLineEdit*>(QStringLiteral("edNameAfter"))->setText(QStringLiteral("AD7"));
        click("Panel32");
        EXPECT_EQ(p.Fixes[0].Name.Text(), "AD7");
        EXPECT_EQ(renameButton->text().toStdString(), kRenameStartCaption);

        click("bbRLineAdd");
        EXPECT_FALSE(find("pnFixList")->isVisibleTo(side));
        plan->grab();
        sizes.push_back(plan->size());
        SendMouse(plan, QEvent::MouseMove, Qt::NoButton, at(3));
        SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, at(3));
        SendMouse(plan, QEvent::MouseMove, Qt::LeftButton, at(4));
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, at(4));
        EXPECT_TRUE(shown("pnInfoR"));
        EXPECT_FALSE(shown("pnInfoFix"));
        combo("cbxGBWR")->setEditText(QStringLiteral("1"));
        SendKeyClick(combo("cbxGBWR"), Qt::Key_Return);
        EXPECT_EQ(form.Mouse().s.ArcReady, 1);
        SendMouse(plan, QEvent::MouseButtonPress, Qt::RightButton, at(4));
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::RightButton, at(4));
        EXPECT_GE(p.SpanLineCount, 6);  // the arc added
        EXPECT_EQ(form.Mouse().s.ArcShown, 0);
        plan->grab();
        form.accept();
    }
    const std::vector<std::string> shownTexts = messages.Texts();
    ASSERT_EQ(shownTexts.size(), 1u) << ::testing::PrintToString(shownTexts);  // the rename's question
    ASSERT_EQ(sizes.size(), 3u);

    messages.shown.clear();
    messages.Answer({MsgResult::Yes});
    AppState().WorkDir = headless.Path();
    {
        HeadlessPlan w;
        FszPlan& p = w.main.Plan();
        FszMouseHost host;
        FszMouse mouse(p, w.functionState, host, w.main.Dir());
        HeadlessKeys keys(p, mouse);
        w.main.FormShow();
        auto x = [&p](int i) { return p.Points[i].ScreenX + p.Points[i].ScreenOffsetX; };
        auto y = [&p](int i) { return p.Points[i].ScreenY + p.Points[i].ScreenOffsetY; };
        auto clickPlan = [&](int32_t cx, int32_t cy) {
            mouse.PlanMouseMove(cx, cy);
            mouse.PlanMouseDown(false, cx, cy);
            mouse.PlanMouseUp(cx, cy);
        };
        // Halfway between two points, rounded as the window's click was.
        auto clickBetween = [&](int a, int b) {
            const QPoint m = (QPoint(x(a), y(a)) + QPoint(x(b), y(b))) / 2;
            clickPlan(m.x(), m.y());
        };
        w.Part(kPartWall);
        w.functions.bbItemClick(3);
        mouse.FunctionChosen();
        test::HeadlessPicture(p, w.main.State().PartIndex, sizes.at(0));
        clickBetween(0, 1);
        p.Panel.cbxWallHeightSt = "3.1";
        keys.Key(kKeyEnter, kFieldFirst);
        p.Panel.cbxWallHeightEd = "3.2";
        keys.Key(kKeyEnter, kFieldSecond);
        mouse.ResetInput();

        w.functions.bbItemClick(4);
        mouse.FunctionChosen();
        test::HeadlessPicture(p, w.main.State().PartIndex, sizes.at(1));
        clickBetween(0, 1);
        FszOpeningPanel opening;
        SelectOpeningPosition(p, opening, 12);
        p.Panel.edSPWFormulaEntry = "W*2";
        SelectOpeningMultiplier(p, 3);
        keys.Key(kKeyEnter, kFieldFirst);

        FszRenamePanel rename;
        ToggleRenameMode(rename);
        rename.NameBefore = "AD1";
        rename.NameAfter = "AD7";
        RenameOpenings(p, rename);

        w.functions.bbRLineAddClick();
        mouse.FunctionChosen();
        test::HeadlessPicture(p, w.main.State().PartIndex, sizes.at(2));
        mouse.PlanMouseMove(x(3), y(3));
        mouse.PlanMouseDown(false, x(3), y(3));
        mouse.PlanMouseMove(x(4), y(4));
        mouse.PlanMouseUp(x(4), y(4));
        p.Panel.cbxGBWR = "1";
        keys.Key(kKeyEnter, kFieldFirst);
        mouse.PlanMouseDown(true, x(4), y(4));
        mouse.PlanMouseUp(x(4), y(4));
        test::HeadlessPicture(p, w.main.State().PartIndex, sizes.at(2));
        EXPECT_TRUE(w.main.FormClose());
        w.main.FormDestroy();
    }
    EXPECT_EQ(messages.Texts(), shownTexts);
    ExpectSameFiles();
}

// The beams' name list beside the plan: a name typed once joins it, and its right release
// gives that name to the beam chosen next.
TEST_F(FszPanelsGui, NameListRightReleaseNamesTheChosenBeam) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    form.findChild<QComboBox*>(QStringLiteral("cbPart"))->setCurrentIndex(1);  // beams
    form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
    auto* side = form.findChild<QWidget*>(QStringLiteral("pnSide"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lbxListName"));
    EXPECT_TRUE(list->isVisibleTo(side));
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnFixList"))->isVisibleTo(side));
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    plan->grab();
    auto mid = [&p](int a, int b) {
        return QPoint((p.Points[a].ScreenX + p.Points[b].ScreenX) / 2,
                      (p.Points[a].ScreenY + p.Points[b].ScreenY) / 2);
    };
    ClickAt(plan, mid(0, 1));
    auto* name = form.findChild<QComboBox*>(QStringLiteral("cbxGName"));
    name->setEditText(QStringLiteral("G9"));
    SendKeyClick(name, Qt::Key_Return);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][0].BeamName.Text(), "G9");
    ASSERT_EQ(list->count(), 2);  // 初期化, then the typed name
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("G9"));

    ClickAt(plan, mid(1, 2));
    EXPECT_EQ(p.Spans[kFixtureStreetY1][1].BeamState, kMarkMarked);
    RightClickLine(list, 1);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][1].BeamName.Text(), "G9");
    EXPECT_EQ(p.Spans[kFixtureStreetY1][1].BeamState, 0);
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnInfo"))->isVisible());
    EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// A right release on the wall's opening line deletes that opening and ends the input.
TEST_F(FszPanelsGui, RightReleaseDeletesTheWallOpening) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    auto* plan = ChooseFunction(form, kPartWall, "bbItem4");
    ClickAt(plan, FirstSpanOfY1(p));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lbxSPW"));
    ASSERT_EQ(list->count(), 1);  // the fixture's door AD1
    RightClickLine(list, 0);
    EXPECT_TRUE(p.Fixes.empty());
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnInfo"))->isVisible());
    EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// The angle line's panel: its end button turns the end the length is measured from, shown
// in its caption and colour.
TEST_F(FszPanelsGui, AngleLineEndButton) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    form.findChild<QPushButton*>(QStringLiteral("bbAngleLn"))->click();
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    plan->grab();
    const QPoint span((p.Points[0].ScreenX + p.Points[1].ScreenX) / 2, p.Points[0].ScreenY);
    SendMouse(plan, QEvent::MouseMove, Qt::NoButton, span);
    auto* info = form.findChild<QWidget*>(QStringLiteral("pnInfo"));
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("pnInfoAngleLn"))->isVisibleTo(info));
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnInfoXingAddOn"))->isVisibleTo(info));
    auto* end = form.findChild<QPushButton*>(QStringLiteral("bbAngleLen"));
    EXPECT_EQ(end->text().toStdString(), kFszAngleEndRed);
    end->click();
    EXPECT_EQ(p.AngleBaseEnd, 1);
    EXPECT_EQ(end->text().toStdString(), kFszAngleEndGreen);
    EXPECT_TRUE(end->styleSheet().contains(QStringLiteral("green")));
    end->click();
    EXPECT_EQ(p.AngleBaseEnd, 0);
    EXPECT_TRUE(end->styleSheet().contains(QStringLiteral("red")));
    // 角度 beside it changes neither the end nor the panel.
    auto* angle = form.findChild<QPushButton*>(QStringLiteral("bbAngle"));
    ASSERT_TRUE(angle);
    EXPECT_TRUE(angle->isVisibleTo(info));
    EXPECT_EQ(angle->text(), QStringLiteral("角度"));
    angle->click();
    EXPECT_EQ(p.AngleBaseEnd, 0);
    EXPECT_EQ(end->text().toStdString(), kFszAngleEndRed);
    EXPECT_TRUE(info->isVisible());
    form.accept();
}

// The pixel of plan point (x, y) metres in the plan box, less the 4 that centre a mark on it.
QPoint MarkAt(const FszPlan& p, double x, double y) {
    return {p.OriginX + static_cast<int>(std::lround(p.ScreenScale * x * 1000)) - 4,
            p.OriginY - static_cast<int>(std::lround(p.ScreenScale * y * 1000)) - 4};
}

// The eccentricity panel puts the red mark on the first reference face and the green one on
// the second, the face button moves the red one, and the end of the input takes both away.
TEST_F(FszPanelsGui, ReferenceFaceMarksFollowTheInput) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    auto* plan = ChooseFunction(form, 0, "bbItem2");
    ASSERT_EQ(p.FuncNo, kFszFuncFCEccentricity);
    auto* red = form.findChild<QLabel*>(QStringLiteral("lbFaceDot1"));
    auto* green = form.findChild<QLabel*>(QStringLiteral("lbFaceDot2"));
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->parentWidget(), plan);
    EXPECT_FALSE(red->isVisible());
    auto at = [&p](int i) {
        return QPoint(p.Points[i].ScreenX + p.Points[i].ScreenOffsetX,
                      p.Points[i].ScreenY + p.Points[i].ScreenOffsetY);
    };

    // Point 0: footing F1 at (0, 0), not in the list: 1 x 1 m, centred both ways; the marks
    // stand 0.2 m off its +X and -Y faces.
    SendMouse(plan, QEvent::MouseMove, Qt::NoButton, at(0));
    ASSERT_TRUE(red->isVisible());
    ASSERT_TRUE(green->isVisible());
    EXPECT_EQ(red->pos(), MarkAt(p, 0.7, 0));
    EXPECT_EQ(green->pos(), MarkAt(p, 0, -0.7));
    EXPECT_EQ(red->width(), kFaceDotWidth);

    // Point 4: column C1 at (6, 5), 0.5 x 0.5 m, its +Y face 0.1 m above the point: centre
    // (6, 4.85). Face 1 across X: (6.25 + 0.2, 4.85 + 0.25); centred across Y: 0.45 below.
    ClickAt(plan, at(4));
    ASSERT_EQ(form.Mouse().s.PanelOpen, 1);
    EXPECT_EQ(red->pos(), MarkAt(p, 6.45, 5.1));
    EXPECT_EQ(green->pos(), MarkAt(p, 6, 4.4));
    // The next face: face 2, the -Y side.
    form.findChild<QPushButton*>(QStringLiteral("bbFCRefFace1"))->click();
    EXPECT_EQ(red->pos(), MarkAt(p, 6.45, 4.6));
    EXPECT_EQ(green->pos(), MarkAt(p, 6, 4.4));
    EXPECT_TRUE(red->isVisible());

    // A larger window fits the plan anew: the marks go with their points.
    form.resize(form.width() + 200, form.height() + 100);
    QApplication::processEvents();
    plan->grab();
    EXPECT_EQ(red->pos(), MarkAt(p, 6.45, 4.6));
    EXPECT_EQ(green->pos(), MarkAt(p, 6, 4.4));

    SendKeyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(red->isVisible());
    EXPECT_FALSE(green->isVisible());
    // The names panel places no marks.
    form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
    SendMouse(plan, QEvent::MouseMove, Qt::NoButton, at(1));
    EXPECT_FALSE(red->isVisible());
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// The opening side panel names what its multiplier counts, and the caption over the entry
// says how to write it, also after a side position of the slab forms.
TEST_F(FszPanelsGui, OpeningPanelCaptions) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    struct Case {
        int32_t part;
        const char* button;
        int position;  // a keypad button clicked, 0 none
        const char* count;
        const char* entry;
    } cases[] = {
        {kPartWall, "bbItem4", 0, "開口数", "建具(W*H)"},
        {kPartSlab, "bbItem3", 0, "開口数", "横 * 縦"},
        {kPartSlab, "bbItem3", 13, "開口数", "縦 * 横"},
        {kPartSlab, "bbItem4", 0, "段差数", "横 * 縦 * 段差"},
        {kPartSlab, "bbItem4", 11, "段差数", "横 * 縦 * 段差"},
        {kPartSlab, "bbItem4", 15, "段差数", "縦 * 横 * 段差"},
        {kPartSlab, "bbItem3", 0, "開口数", "横 * 縦"},  // the button again: the form's caption
    };
    auto* part = form.findChild<QComboBox*>(QStringLiteral("cbPart"));
    auto* count = form.findChild<QLabel*>(QStringLiteral("lbFixCount"));
    auto* entry = form.findChild<QLabel*>(QStringLiteral("lbSPWEntryCaption"));
    ASSERT_TRUE(count && entry);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.position));
        part->setCurrentIndex(c.part);
        form.findChild<QPushButton*>(QString::fromUtf8(c.button))->click();
        if (c.position) form.findChild<QPushButton*>(QStringLiteral("pnFix%1").arg(c.position))->click();
        form.Panels().SetTarget(c.part == kPartWall ? WallTarget() : SlabTarget());
        EXPECT_EQ(count->text().toStdString(), c.count);
        EXPECT_EQ(entry->text().toStdString(), c.entry);
    }
    // Over the entry of a wall the click opened.
    auto* plan = ChooseFunction(form, kPartWall, "bbItem4");
    ClickAt(plan, FirstSpanOfY1(form.Main().Plan()));
    auto* info = form.findChild<QWidget*>(QStringLiteral("pnInfo"));
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(entry->isVisibleTo(info));
    EXPECT_EQ(entry->text().toStdString(), "建具(W*H)");
    EXPECT_TRUE(count->isVisible());
    form.accept();
}

// The dump grid beside the plan lists the points of the footing kind; a function button
// takes it away again.
TEST_F(FszPanelsGui, CheckDumpFillsTheGrid) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    ChooseFunction(form, 0, "bbItem1");
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("sgrCheck"));
    auto* names = form.findChild<QWidget*>(QStringLiteral("pnListName"));
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->isVisible());
    auto* check = form.findChild<QPushButton*>(QStringLiteral("btCheck1"));
    EXPECT_EQ(check->width(), 0);
    check->click();
    QApplication::processEvents();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(names->width(), 220);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 10000);
    auto cell = [&](int r, int c) { return grid->item(r, c) ? grid->item(r, c)->text().toStdString() : ""; };
    // Six points: X 0, 6, 13 on Y 0 and 5.
    const char* rows[][3] = {{"Column[0]", "0.000", "0.000"},
                             {"Column[2]", "13.000", "0.000"},
                             {"Column[4]", "6.000", "5.000"},
                             {"", "", ""}};
    const int at[] = {0, 2, 4, 6};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(cell(at[i], c), rows[i][c]) << at[i] << "," << c;
    form.findChild<QPushButton*>(QStringLiteral("bbItem2"))->click();
    EXPECT_FALSE(grid->isVisible());
    form.accept();
}

// A key in the hidden span entry joins the runs at the chosen point of the hovered street;
// with no street hovered it does nothing.
TEST_F(FszPanelsGui, SpanMergeEntryJoinsTheRuns) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    ChooseFunction(form, 1, "bbItem1");  // beams
    auto* merge = form.findChild<QLineEdit*>(QStringLiteral("edspnlength"));
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->width(), 0);
    EXPECT_EQ(merge->focusPolicy(), Qt::NoFocus);
    const int32_t endBefore = p.Spans[kFixtureStreetY1][0].BeamEnd;
    p.Points[1].State = kMarkMarked;
    p.HoverStreet = kNoPoint;
    SendKeyClick(merge, Qt::Key_A);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][0].BeamEnd, endBefore);
    p.HoverStreet = kFixtureStreetY1;
    SendKeyClick(merge, Qt::Key_A);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][0].BeamEnd, 1 - kRunContinues);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][1].BeamStart, 1 - kRunContinues);
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// The beam ends are chosen with the panel's buttons while the keyboard waits in the hidden
// field; Enter there applies them and ends the input.
TEST_F(FszPanelsGui, EnterInTheHiddenFieldAppliesTheBeamEnds) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowForm(form);
    FszPlan& p = form.Main().Plan();
    const std::string otherEnd = p.Spans[kFixtureStreetY1][1].BeamEndCodeEnd.Text();
    auto* plan = ChooseFunction(form, 1, "bbItem4");  // beams
    ClickAt(plan, FirstSpanOfY1(p));
    ASSERT_EQ(p.FuncNo, kFszFuncBeamEnds);
    ASSERT_EQ(form.Mouse().s.PanelOpen, 1);
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("edDumyDel"));
    ASSERT_TRUE(field);
    EXPECT_EQ(form.focusWidget(), field);
    // The end at X2 carries no code: inner; the end's button turns it outer. The start keeps
    // what its label shows.
    auto* endLabel = form.findChild<QLabel*>(QStringLiteral("lbExtEd"));
    EXPECT_EQ(endLabel->text().toStdString(), kInnerEndText);
    form.findChild<QPushButton*>(QStringLiteral("bbExtEd"))->click();
    EXPECT_EQ(endLabel->text().toStdString(), kOuterEndText);
    const bool startOuter =
        form.findChild<QLabel*>(QStringLiteral("lbExtSt"))->text().toStdString() == kOuterEndText;
    SendKeyClick(field, Qt::Key_Return);
    EXPECT_EQ(p.Spans[kFixtureStreetY1][0].BeamEndCodeStart.Text(), startOuter ? "A" : "C");
    EXPECT_EQ(p.Spans[kFixtureStreetY1][0].BeamEndCodeEnd.Text(), "A");
    EXPECT_EQ(p.Spans[kFixtureStreetY1][1].BeamEndCodeEnd.Text(), otherEnd);  // not chosen
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnInfo"))->isVisible());
    EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
    EXPECT_EQ(form.focusWidget(), field);
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

}  // namespace
}  // namespace tesk
