#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "core/plan/FszFiles.h"
#include "core/plan/FszFloorOps.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszMain.h"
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

    const auto written = test::FilesOf(window.Path());
    const auto wanted = test::FilesOf(headless.Path());
    for (const auto& [file, bytes] : wanted) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(written.count(file));
        EXPECT_EQ(written.at(file), bytes);
    }
    for (const auto& [file, bytes] : written) EXPECT_TRUE(wanted.count(file)) << file;

    // What the steps left in the files: floor 1 with the new name and opening.
    AppState().CurrentFloor = 1;
    auto floor1 = std::make_unique<FszPlan>();
    ASSERT_TRUE(LoadPlanFloor(*floor1, window.Path()));
    EXPECT_EQ(floor1->Slabs[0].Name.Text(), "S9");
    ASSERT_EQ(floor1->Fixes.size(), 2u);
    EXPECT_EQ(floor1->Fixes[1].Name.Text(), "SD1");
}

}  // namespace
}  // namespace tesk
