#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/app/WorkDispatch.h"
#include "core/base/Files.h"
#include "core/grid/GridEdit.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszApplyLine.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszMain.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszMouse.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/FzDraw.h"
#include "core/plan/FzVsecDraw.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "gui/composite/ComplexMain1.h"
#include "gui/plan/FszMain1.h"
#include "support/FullDisk.h"
#include "support/GridFixture.h"
#include "support/PlanFixture.h"
#include "support/PlanWindowFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/PlanPicture.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

using HeadlessWindow = test::HeadlessPlanWindow;
using test::FilesOf;
using test::HeadlessPicture;

// The keys' host of a headless run: nothing to draw or show.
struct NoKeyHost final : FszKeyHost {
    void RefreshInfoPanel() override {}
    void MergeStreets() override {}
    void ArcReady() override {}
    void RestoreWholeView() override {}
};

// Two floors on the 6 + 7 by 5 m grid: floor 1 holds the fixture plan, floor 2 is empty.
class FszWindowGui : public ::testing::Test {
  protected:
    void SetUp() override {
        SetFloors();
        WriteProject(headless.Path());
        WriteProject(window.Path());
        messages.shown.clear();
    }

    static void SetFloors() {
        Building().FloorCount = 2;
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
    }

    static void WriteProject(const fs::path& dir) {
        test::WritePlanProject(dir);
        std::ofstream(dir / "Bukken.tes", std::ios::binary);
    }

    // Opens the floor (through the plan button's checks with `viaButton`), goes to floor 2 and back, shows
    // the beams and closes, headless; the picture of the beams at `size`.
    QImage RunHeadless(QSize size, bool viaButton) {
        AppState().WorkDir = headless.Path();
        if (viaButton) {
            EXPECT_TRUE(CheckWorkButton(WorkButton::Button2));
        }
        QImage picture;
        {
            HeadlessWindow w;
            w.main.FormShow();
            w.main.FloorChange(0);
            w.main.FloorChange(1);
            w.functions.cbPartChange(kFszPartItems[kFzPartBeam]);
            picture = HeadlessPicture(w.main.Plan(), w.main.State().PartIndex, size);
            EXPECT_TRUE(w.main.FormClose());
            w.main.FormDestroy();
        }
        return picture;
    }

    // The same steps in the window; its picture of the beams.
    static QImage RunWindow(TFsz& form) {
        auto* floor = form.findChild<QComboBox*>(QStringLiteral("cbFloor"));
        auto* part = form.findChild<QComboBox*>(QStringLiteral("cbPart"));
        EXPECT_EQ(floor->count(), 2);
        EXPECT_EQ(floor->currentText(), QStringLiteral("1F"));
        floor->setCurrentIndex(0);
        EXPECT_EQ(AppState().CurrentFloor, 2);
        floor->setCurrentIndex(1);
        part->setCurrentIndex(kFzPartBeam);
        EXPECT_EQ(form.Main().Plan().MemberKind, kFszBeam);
        form.findChild<QWidget*>(QStringLiteral("pbPlan"))->grab();  // paints the plan box
        return form.PlanImage().copy();
    }

    void ExpectSameAsHeadless(const QImage& picture, bool viaButton) {
        EXPECT_EQ(AppState().CurrentFloor, 2);  // the reload pass ends on the top floor
        const QImage expected = RunHeadless(picture.size(), viaButton);
        EXPECT_EQ(picture, expected);
        ExpectSameFiles();
    }

    // The window shown at 900 by 600 pixels, its first paint done.
    static void ShowWindow(TFsz& form) {
        form.resize(900, 600);
        form.show();
        QApplication::processEvents();
    }
    // The window's folder holds the files the headless run wrote, byte for byte, and no others.
    void ExpectSameFiles() {
        const auto written = FilesOf(window.Path());
        const auto wanted = FilesOf(headless.Path());
        for (const auto& [name, bytes] : wanted) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(written.count(name));
            EXPECT_EQ(written.at(name), bytes);
        }
        for (const auto& [name, bytes] : written) EXPECT_TRUE(wanted.count(name)) << name;
        EXPECT_TRUE(written.count(kFszSnapshotFile));
    }

    test::TempDir headless, window;
    test::ScriptedMessages messages;
};

TEST_F(FszWindowGui, WindowWritesAndDrawsAsTheCore) {
    AppState().WorkDir = window.Path();
    QImage picture;
    {
        TFsz form;
        form.resize(900, 600);
        form.show();
        QApplication::processEvents();
        picture = RunWindow(form);
        form.accept();
        EXPECT_FALSE(form.isVisible());
    }
    ASSERT_FALSE(picture.isNull());
    // The fixture's beams are drawn: the picture is not the bare ground.
    QImage ground(picture.size(), QImage::Format_RGB32);
    ground.fill(ToQColor(Settings().PlanBackColor));
    EXPECT_NE(picture, ground);
    ExpectSameAsHeadless(picture, false);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST_F(FszWindowGui, PlanButtonOpensTheWindowModally) {
    test::TempDir prog;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();
    AppState().WorkDir = window.Path();
    SetFloors();
    QImage picture;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TFsz*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        picture = RunWindow(*form);
        form->accept();
    });
    menu.Button(WorkButton::Button2)->click();
    ASSERT_FALSE(picture.isNull()) << messages.LastText();
    ExpectSameAsHeadless(picture, true);
}

// Composite data without its reference positions: the plan button first runs the window for
// the composite build of every floor, which opens and closes at once, then the window itself.
TEST_F(FszWindowGui, PlanButtonRunsTheCompositeBuildFirst) {
    std::ofstream(window.Path() / "complex1.tes", std::ios::binary) << "x";
    test::TempDir prog;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();
    AppState().WorkDir = window.Path();
    SetFloors();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TFsz*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        opened = true;
        EXPECT_EQ(AppState().ComplexBuildAll, 0);
        form->accept();
    });
    menu.Button(WorkButton::Button2)->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_EQ(menu.Button(WorkButton::Button2)->text(), QStringLiteral("伏図"));
    // Both floors' objects and their reference positions were made, into the files as they are
    // spelt: the footings and columns, beams, wall and slabs of floor 1 (20 objects of 80
    // bytes), none on floor 2.
    for (const auto& [name, size] :
         {std::pair{"Complex1.tes", 4 + 20 * 80}, std::pair{"ComplexPLoc1.tes", 4 + 20 * 20},
          std::pair{"Complex2.tes", 4}})
        EXPECT_EQ(fs::file_size(ResolveFileNoCase(window.Path(), name)), static_cast<std::uintmax_t>(size))
            << name;
    EXPECT_TRUE(fs::exists(window.Path() / "complex1.tes"));
}

// The composite button with the plan changed since its data were made: the plan window's
// batch run makes every floor's composite files first, and the button turns green.
TEST_F(FszWindowGui, CompositeButtonMakesThePlanDataFirst) {
    std::ofstream(window.Path() / "FixAll1.tes", std::ios::binary) << std::string(4, '\0');  // no openings
    test::TempDir prog;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();
    AppState().WorkDir = window.Path();
    SetFloors();
    AppState().PlanDataDirty = 1;
    // The composite window opens after the build, on the data made: closed as it comes.
    bool opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<Tcomplex*>(QApplication::activeModalWidget())) {
            opened = true;
            EXPECT_EQ(AppState().PlanDataDirty, 0);
            closer.stop();
            form->reject();
        }
    });
    closer.start(20);
    menu.Button(WorkButton::Button11)->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    // The way back shows the plan again, which marks it for the next build.
    EXPECT_EQ(fs::file_size(window.Path() / "Complex1.tes"), 4u + 20u * 80u);
    QPushButton* button = menu.Button(WorkButton::Button11);
    EXPECT_EQ(button->text(), QStringLiteral("複合部材"));
    EXPECT_EQ(button->styleSheet(), QStringLiteral("color: green;"));
}

// The kind combo and the function buttons set the plan's kind and function, the captions of
// the kind and the one button in red.
TEST_F(FszWindowGui, KindAndButtonsSetTheState) {
    AppState().WorkDir = window.Path();
    TFsz form;
    form.show();
    QApplication::processEvents();
    auto* part = form.findChild<QComboBox*>(QStringLiteral("cbPart"));
    auto button = [&](const char* name) { return form.findChild<QPushButton*>(QString::fromUtf8(name)); };
    struct Step {
        const char* what;
        const char* click;  // a button, or none for the beams in cbPart
        FszKind kind;
        FszFunc func;
        const char* red;  // the button in red, or none
        const char* item3;
    } steps[] = {
        {"footing offset", "bbItem2", kFszFootingColumn, 2, "bbItem2", "回転"},
        {"beams", nullptr, kFszBeam, 1, nullptr, "高低"},
        {"beam level", "bbItem3", kFszBeam, 3, "bbItem3", "高低"},
        {"zoom", "bbZoom", kFszPointsLines, kFszFuncZoom, "bbZoom", "高低"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.click)
            button(s.click)->click();
        else
            part->setCurrentIndex(kFzPartBeam);
        EXPECT_EQ(form.Main().Plan().MemberKind, s.kind);
        EXPECT_EQ(form.Main().Plan().FuncNo, s.func);
        for (const char* name : {"bbItem1", "bbItem2", "bbItem3", "bbZoom"}) {
            const bool red = s.red && std::string(name) == s.red;
            EXPECT_EQ(button(name)->styleSheet().contains(QStringLiteral("red")), red) << name;
        }
        EXPECT_EQ(button("bbItem3")->text().toStdString(), s.item3);
        EXPECT_EQ(button("bbItem1")->text().toStdString(), "名称");
    }
    form.accept();
}

// On floor 2 the section function opens the strip under the plan; a click on a line shows
// that line's section, drawn as the core draws it; the function again closes the strip.
TEST_F(FszWindowGui, SectionStripOnAnUpperFloor) {
    AppState().WorkDir = window.Path();
    AppState().CurrentFloor = 2;
    auto upper = test::FixturePlan();
    upper->RPlateCount = upper->SlabCount = 0;  // their ground work above floor 1 is reported at close
    WriteFloorPlan(*upper, window.Path());
    TFsz form;
    form.resize(900, 600);
    form.show();
    QApplication::processEvents();
    form.findChild<QComboBox*>(QStringLiteral("cbFloor"))->setCurrentIndex(0);
    ASSERT_EQ(AppState().CurrentFloor, 2);
    auto button = [&](const char* name) { return form.findChild<QPushButton*>(QString::fromUtf8(name)); };
    auto* strip = form.findChild<QWidget*>(QStringLiteral("pnFszVBottom"));
    auto* box = form.findChild<QWidget*>(QStringLiteral("pbFszVBottomL"));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(strip->isVisible());
    const int planHeight = form.PlanAreaHeight();
    button("bbStreetName")->click();
    button("bbStLineAdd")->click();
    QApplication::processEvents();
    EXPECT_EQ(form.Main().Plan().FuncNo, kFszFuncSection);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->height(), planHeight / 3);

    form.SectionLineClick(test::kFixtureStreetY2);
    EXPECT_EQ(form.Main().State().SectionLine, test::kFixtureStreetY2);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(ToQColor(kSectionButtonFace));
    {
        QPainter p(&expected);
        QtCanvas c(p);
        FzVsecDraw(form.Main().Plan(), c, test::kFixtureStreetY2, shown.width(), shown.height())
            .PaintSectionView();
    }
    EXPECT_EQ(shown, expected);
    QImage ground(shown.size(), QImage::Format_RGB32);
    ground.fill(ToQColor(kSectionButtonFace));
    EXPECT_NE(shown, ground);

    form.SectionLineClick(99);  // no such line: the view stays
    EXPECT_EQ(form.Main().State().SectionLine, test::kFixtureStreetY2);
    button("bbStLineAdd")->click();
    EXPECT_FALSE(strip->isVisible());
    form.accept();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// A floor that cannot be saved keeps the window on it: the combo goes back, and the window
// stays open until the save succeeds.
TEST_F(FszWindowGui, FailedSaveKeepsTheFloorAndTheWindow) {
    AppState().WorkDir = window.Path();
    TFsz form;
    form.show();
    QApplication::processEvents();
    auto* floor = form.findChild<QComboBox*>(QStringLiteral("cbFloor"));
    {
        test::FullDisk full(100);
        floor->setCurrentIndex(0);
        EXPECT_EQ(AppState().CurrentFloor, 1);
        EXPECT_EQ(floor->currentIndex(), 1);
        form.accept();
        EXPECT_TRUE(form.isVisible());
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find("Fsz1.tes"), std::string::npos) << messages.shown[0].text;
    form.accept();
    EXPECT_FALSE(form.isVisible());
}

// Without a grid the window opens empty, writes nothing and closes.
TEST_F(FszWindowGui, NoGridLeavesTheFolderAlone) {
    fs::remove(window.Path() / "Grid.tes");
    const auto before = FilesOf(window.Path());
    AppState().WorkDir = window.Path();
    {
        TFsz form;
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(messages.LastText(), kFszNoGridMessage);
        EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("cbFloor"))->count(), 0);
        form.accept();
    }
    EXPECT_EQ(FilesOf(window.Path()), before);
}

// The mouse on the plan: a beam level by a left click on the beam and a right click after
// the values, then a new line from point 0 to point 4 by a drag, in the window and headless.
TEST_F(FszWindowGui, MouseEditsWriteAsTheCore) {
    AppState().WorkDir = window.Path();
    QSize size;
    {
        TFsz form;
        ShowWindow(form);
        auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
        form.findChild<QComboBox*>(QStringLiteral("cbPart"))->setCurrentIndex(kFzPartBeam);
        form.findChild<QPushButton*>(QStringLiteral("bbItem3"))->click();
        plan->grab();
        size = plan->size();
        FszPlan& p = form.Main().Plan();
        ASSERT_EQ(p.FuncNo, kFszFuncLineLevels);
        auto at = [&p](int i) {
            return QPoint(p.Points[i].ScreenX + p.Points[i].ScreenOffsetX,
                          p.Points[i].ScreenY + p.Points[i].ScreenOffsetY);
        };
        auto* info = form.findChild<QWidget*>(QStringLiteral("pnInfo"));
        auto* caption = form.findChild<QLabel*>(QStringLiteral("lbInfoCaption"));
        auto* levelSt = form.findChild<QComboBox*>(QStringLiteral("cbxSLSt"));
        auto* levelEd = form.findChild<QComboBox*>(QStringLiteral("cbxSLEd"));
        ASSERT_TRUE(info && caption && levelSt && levelEd);
        EXPECT_FALSE(info->isVisible());
        // The first beam of Y1, 6 m from X1 to X2 at -0.050: its values under the cursor.
        const QPoint beam = (at(0) + at(1)) / 2;
        SendMouse(plan, QEvent::MouseMove, Qt::NoButton, beam);
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(info->parentWidget(), plan->parentWidget());  // the scroll box's view
        EXPECT_EQ(info->x(), beam.x() + 18);                    // beside the cursor, the plan not scrolled
        EXPECT_EQ(caption->text(), QStringLiteral("(Y1:X1-X2)*6.000m"));
        EXPECT_EQ(levelSt->currentText(), QStringLiteral("-0.050"));
        EXPECT_EQ(levelEd->currentText(), QStringLiteral("-0.050"));
        SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, beam);
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, beam);
        EXPECT_EQ(p.Spans[test::kFixtureStreetY1][0].BeamState, kMarkMarked);
        EXPECT_TRUE(info->isVisible());
        // Typed into the panel and applied by the right click, which ends the input.
        levelSt->setEditText(QStringLiteral("-0.1"));
        levelEd->setEditText(QStringLiteral("-0.2"));
        SendMouse(plan, QEvent::MouseButtonPress, Qt::RightButton, beam);
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::RightButton, beam);
        EXPECT_FLOAT_EQ(p.Spans[test::kFixtureStreetY1][0].BeamLevelStart, -0.1f);
        EXPECT_FLOAT_EQ(p.Spans[test::kFixtureStreetY1][0].BeamLevelEnd, -0.2f);
        EXPECT_FALSE(info->isVisible());
        EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
        // The second beam by two Enters: the first copies the start level to the end.
        const QPoint second = (at(1) + at(2)) / 2;
        SendMouse(plan, QEvent::MouseMove, Qt::NoButton, second);
        EXPECT_EQ(caption->text(), QStringLiteral("(Y1:X2-X3)*7.000m"));
        SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, second);
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, second);
        levelSt->setEditText(QStringLiteral("-0.3"));
        SendKeyClick(levelSt, Qt::Key_Return);
        EXPECT_EQ(levelEd->currentText(), QStringLiteral("-0.3"));
        EXPECT_FLOAT_EQ(p.Spans[test::kFixtureStreetY1][1].BeamLevelStart, -0.05f);  // not yet
        levelEd->setEditText(QStringLiteral("-0.4"));
        SendKeyClick(levelEd, Qt::Key_Return);
        EXPECT_FLOAT_EQ(p.Spans[test::kFixtureStreetY1][1].BeamLevelStart, -0.3f);
        EXPECT_FLOAT_EQ(p.Spans[test::kFixtureStreetY1][1].BeamLevelEnd, -0.4f);
        EXPECT_FALSE(info->isVisible());
        EXPECT_EQ(form.Mouse().s.PanelOpen, 0);

        form.findChild<QPushButton*>(QStringLiteral("bbStLineAdd"))->click();
        plan->grab();
        SendMouse(plan, QEvent::MouseMove, Qt::NoButton, at(0));
        SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, at(0));
        SendMouse(plan, QEvent::MouseMove, Qt::LeftButton, at(4));
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, at(4));
        EXPECT_EQ(p.SpanLineCount, 6);
        plan->grab();
        form.accept();
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    AppState().WorkDir = headless.Path();
    {
        HeadlessWindow w;
        FszMouseHost host;
        FszPlan& p = w.main.Plan();
        FszMouse mouse(p, w.main.State(), host, w.main.Dir());
        w.main.FormShow();
        w.functions.cbPartChange(kFszPartItems[kFzPartBeam]);
        w.functions.bbItemClick(3);
        mouse.FunctionChosen();
        HeadlessPicture(p, w.main.State().PartIndex, size);
        auto x = [&p](int i) { return p.Points[i].ScreenX + p.Points[i].ScreenOffsetX; };
        auto y = [&p](int i) { return p.Points[i].ScreenY + p.Points[i].ScreenOffsetY; };
        const int32_t bx = (x(0) + x(1)) / 2, by = (y(0) + y(1)) / 2;
        mouse.PlanMouseMove(bx, by);
        mouse.PlanMouseDown(false, bx, by);
        mouse.PlanMouseUp(bx, by);
        p.Panel.cbxSLSt = "-0.1";
        p.Panel.cbxSLEd = "-0.2";
        mouse.PlanMouseDown(true, bx, by);
        mouse.PlanMouseUp(bx, by);
        const int32_t cx = (x(1) + x(2)) / 2, cy = (y(1) + y(2)) / 2;
        mouse.PlanMouseMove(cx, cy);
        mouse.PlanMouseDown(false, cx, cy);
        mouse.PlanMouseUp(cx, cy);
        NoKeyHost keys;
        const FszInfoTarget target = mouse.InfoTarget();
        p.Panel.cbxSLSt = "-0.3";
        InfoPanelKeyDown(p, keys, kKeyEnter, kFieldFirst, target);
        p.Panel.cbxSLEd = "-0.4";
        InfoPanelKeyDown(p, keys, kKeyEnter, kFieldSecond, target);
        mouse.ResetInput();
        w.functions.bbStLineAddClick();
        mouse.FunctionChosen();
        HeadlessPicture(p, w.main.State().PartIndex, size);
        mouse.PlanMouseMove(x(0), y(0));
        mouse.PlanMouseDown(false, x(0), y(0));
        mouse.PlanMouseMove(x(4), y(4));
        mouse.PlanMouseUp(x(4), y(4));
        HeadlessPicture(p, w.main.State().PartIndex, size);
        EXPECT_TRUE(w.main.FormClose());
        w.main.FormDestroy();
    }
    ExpectSameFiles();
}

// A click in the zoom function zooms by 1.2 about it: the plan box grows in its scroll box,
// scrolls by a fifth of the click's position and the street bars follow; 原寸 fits it again.
TEST_F(FszWindowGui, ZoomResizesAndScrollsThePlan) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto* box = form.findChild<QScrollArea*>(QStringLiteral("sbxPlan"));
    ASSERT_NE(box, nullptr);
    form.findChild<QPushButton*>(QStringLiteral("bbZoom"))->click();
    plan->grab();
    const QSize fitted = plan->size();
    ASSERT_EQ(fitted, box->viewport()->size());
    SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 50));
    SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 50));
    EXPECT_EQ(plan->size(), QSize(qRound(fitted.width() * 1.2), qRound(fitted.height() * 1.2)));
    EXPECT_EQ(box->horizontalScrollBar()->value(), 20);
    EXPECT_EQ(box->verticalScrollBar()->value(), 10);
    plan->grab();
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("pbStreetX"))->width(), plan->width());
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("pbStreetY"))->height(), plan->height());
    // The street bars stand scrolled as far as the plan, so their names stay on the lines.
    EXPECT_EQ(form.findChild<QScrollArea*>(QStringLiteral("sbxStreetX"))->horizontalScrollBar()->value(), 20);
    EXPECT_EQ(form.findChild<QScrollArea*>(QStringLiteral("sbxStreetY"))->verticalScrollBar()->value(), 10);
    form.findChild<QPushButton*>(QStringLiteral("bbSizeOrg"))->click();
    QApplication::processEvents();
    EXPECT_EQ(plan->size(), box->viewport()->size());
    form.accept();
}

// The drag timer runs from the press to the release; Esc ends the input, not the window.
TEST_F(FszWindowGui, DragTimerAndEscape) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto* timer = form.findChild<QTimer*>(QStringLiteral("FszTimer"));
    ASSERT_NE(timer, nullptr);
    form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
    plan->grab();
    SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kFszTimerMs);
    SendMouse(plan, QEvent::MouseMove, Qt::LeftButton, QPoint(40, 30));
    EXPECT_TRUE(form.Mouse().DragFrameShown());
    SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(40, 30));
    EXPECT_FALSE(timer->isActive());
    form.Mouse().s.PanelOpen = 1;
    SendKeyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
    EXPECT_TRUE(form.isVisible());
    form.accept();
}

// The page switches, the zoom, the whole plan and the angle line carry their captions and
// hints; the member page switch is hidden at the opening.
TEST_F(FszWindowGui, ToolBarButtonsHaveCaptions) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    auto button = [&](const char* name) { return form.findChild<QPushButton*>(QString::fromUtf8(name)); };
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } cases[] = {
        {"bbStreetName", "→", "追加機能（通り名、傾斜など）"},
        {"bbZoom", "Zm", "画面の拡大／縮小"},
        {"bbSizeOrg", "全図", "画面を全伏図に戻す"},
        {"bbAngleLn", "線外点（角度）", "角度指定、延長線上の点"},
        {"bbObjMaterial", "→", "その他の付加機能へ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(button(c.name)->text().toStdString(), c.caption);
        EXPECT_EQ(button(c.name)->toolTip().toStdString(), c.hint);
    }
    EXPECT_TRUE(button("bbStreetName")->isVisible());
    EXPECT_FALSE(button("bbObjMaterial")->isVisible());
    form.accept();
}

// Maximised on a 1366 x 768 screen the window fits, with the name list or the opening panels
// open beside the plan, and its tool bar shows every button.
TEST_F(FszWindowGui, WindowFitsTheScreen) {
    AppState().WorkDir = window.Path();
    TFsz form;
    form.resize(1366, 740);
    ASSERT_TRUE(ShowActive(&form));
    auto* bar = form.findChild<QScrollArea*>(QStringLiteral("pnFunction"));
    ASSERT_NE(bar, nullptr);
    auto* part = form.findChild<QComboBox*>(QStringLiteral("cbPart"));
    auto fits = [&](const char* what) {
        SCOPED_TRACE(what);
        const QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
        EXPECT_LE(least.width(), 1366);
        EXPECT_LE(least.height(), 740);
        form.resize(1366, 740);
        QApplication::processEvents();
        EXPECT_LE(form.width(), 1366);
        EXPECT_LE(form.height(), 740);
    };
    fits("opening");
    form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
    fits("name list");
    part->setCurrentIndex(kFzPartWall);
    form.findChild<QPushButton*>(QStringLiteral("bbItem4"))->click();
    fits("wall openings");
    // At that width the two rows of the tool bar hold every button without scrolling.
    ASSERT_EQ(bar->horizontalScrollBar()->value(), 0);
    for (QWidget* w : bar->widget()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w))) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect shown(w->mapTo(bar->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(bar->viewport()->rect().contains(shown));
    }
    form.accept();
}

// The 名 box writes the member names on the screen plan and takes them off again.
TEST_F(FszWindowGui, NameBoxWritesTheNamesOnThePlan) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto* names = form.findChild<QCheckBox*>(QStringLiteral("cbName"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text(), QStringLiteral("名"));
    plan->grab();
    const QImage without = form.PlanImage().copy();
    ClickAt(names, names->rect().center());
    EXPECT_TRUE(names->isChecked());
    plan->grab();
    const QImage with = form.PlanImage().copy();
    EXPECT_NE(with, without);
    ClickAt(names, names->rect().center());
    EXPECT_FALSE(names->isChecked());
    plan->grab();
    EXPECT_EQ(form.PlanImage(), without);
    form.accept();
}

// Buttons and boxes that change nothing drawn paint the plan no more; one that changes the
// colours paints it once.
TEST_F(FszWindowGui, PlanIsPaintedOnlyWhenItsPictureChanges) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto click = [&](const char* name) {
        form.findChild<QPushButton*>(QString::fromUtf8(name))->click();
        QApplication::processEvents();
        plan->grab();
    };
    plan->grab();
    const int before = form.PlanPaints();
    click("bbStreetName");  // the other point/line page
    click("bbXingDel");     // the input position there
    click("bbXingDel");
    click("bbStreetName");
    form.findChild<QComboBox*>(QStringLiteral("cbPart"))->setCurrentIndex(0);  // the kind shown
    plan->grab();
    EXPECT_EQ(form.PlanPaints(), before);
    click("bbItem3");  // rotation: the spans' colours of the function
    EXPECT_EQ(form.PlanPaints(), before + 1);
    click("bbItem3");
    EXPECT_EQ(form.PlanPaints(), before + 1);
    form.accept();
}

// A wall on the bottom line in the opening function: the panel stands wholly on the plan and
// its entry takes what is typed next.
TEST_F(FszWindowGui, OpeningPanelStaysOnThePlanAndTakesTheKeys) {
    AppState().WorkDir = window.Path();
    TFsz form;
    form.resize(900, 600);
    ASSERT_TRUE(ShowActive(&form));
    FszPlan& p = form.Main().Plan();
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto* box = form.findChild<QScrollArea*>(QStringLiteral("sbxPlan"));
    form.findChild<QComboBox*>(QStringLiteral("cbPart"))->setCurrentIndex(kFzPartWall);
    form.findChild<QPushButton*>(QStringLiteral("bbItem4"))->click();
    plan->grab();
    const QPoint mid((p.Points[0].ScreenX + p.Points[1].ScreenX) / 2,
                     (p.Points[0].ScreenY + p.Points[1].ScreenY) / 2);
    SendMouse(plan, QEvent::MouseMove, Qt::NoButton, mid);
    ClickAt(plan, mid);
    auto* info = form.findChild<QWidget*>(QStringLiteral("pnInfo"));
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(box->viewport()->rect().contains(info->geometry()))
        << info->geometry().y() << "+" << info->height();
    TypeText(QStringLiteral("SD1"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edSPWFormulaEntry"))->text(), QStringLiteral("SD1"));
    // Another floor ends the input: the panel of the wall left behind goes with it.
    form.findChild<QComboBox*>(QStringLiteral("cbFloor"))->setCurrentIndex(0);
    EXPECT_EQ(AppState().CurrentFloor, 2);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(form.Mouse().s.PanelOpen, 0);
    form.accept();
}

// A name typed on the foundation floor is not offered for the columns of the floor above.
TEST_F(FszWindowGui, NameBoxForgetsTheFloorLeft) {
    AppState().WorkDir = window.Path();
    TFsz form;
    form.resize(900, 600);
    ASSERT_TRUE(ShowActive(&form));
    auto* plan = form.findChild<QWidget*>(QStringLiteral("pbPlan"));
    auto* name = form.findChild<QComboBox*>(QStringLiteral("cbxFCName"));
    ASSERT_NE(name, nullptr);
    auto nameAll = [&] {
        form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
        plan->grab();
        SendMouse(plan, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(1, 1));
        SendMouse(plan, QEvent::MouseMove, Qt::NoButton, QPoint(plan->width() - 2, plan->height() - 2));
        SendMouse(plan, QEvent::MouseButtonRelease, Qt::LeftButton,
                  QPoint(plan->width() - 2, plan->height() - 2));
        QApplication::processEvents();
    };
    ASSERT_EQ(AppState().CurrentFloor, 1);
    nameAll();
    ASSERT_TRUE(name->isVisible());
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(QStringLiteral("F9"));
    TypeKey(Qt::Key_Return);
    form.findChild<QComboBox*>(QStringLiteral("cbFloor"))->setCurrentIndex(0);
    ASSERT_EQ(AppState().CurrentFloor, 2);
    nameAll();
    ASSERT_TRUE(name->isVisible());
    EXPECT_TRUE(name->currentText().startsWith(QStringLiteral("C"))) << name->currentText().toStdString();
    form.accept();
}

// The name list is as wide as its longest line with the sizes.
TEST_F(FszWindowGui, NameListShowsWholeLines) {
    AppState().WorkDir = window.Path();
    TFsz form;
    ShowWindow(form);
    FootingLstRecord footing;
    footing.Name.text = "F1";
    footing.Size3 = {2.4f, 2.4f, 0.3f};
    footing.H1 = 0.6f;
    footing.H2 = 0.3f;
    form.Main().Plan().FootingEntries.push_back(footing);
    form.findChild<QPushButton*>(QStringLiteral("bbItem1"))->click();
    QApplication::processEvents();
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lbxListName"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("F1    <2.40*2.40/H=0.60+0.30/D=0.30>"));
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    form.accept();
}

}  // namespace
}  // namespace tesk
