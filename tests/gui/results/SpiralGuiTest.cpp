#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>

#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"
#include "core/state/ProjectState.h"
#include "gui/results/Spiral1.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class SpiralGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        Defaults().Reset();
        Defaults().MxRangeData.DiaNames[3] = "D13";
        Defaults().BarGradeNames[3] = "SD295A";
    }
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(SpiralGuiTest, ANewProjectShowsTheDefaultsAndClosingWritesEveryCopy) {
    TSpiral form;
    EXPECT_EQ(form.windowTitle().toStdString(), "計算に関する設定");
    EXPECT_EQ(form.edCKg->text().toStdString(), "35.00");
    EXPECT_EQ(form.edGKg->text().toStdString(), "35.00");
    EXPECT_EQ(form.edCjoint->text().toStdString(), "L/2");
    ASSERT_EQ(form.clbTeichecked->count(), 100);
    EXPECT_EQ(form.clbTeichecked->item(2)->text().toStdString(), "D13   SD295A");
    for (int i = 0; i < 100; ++i) EXPECT_EQ(form.clbTeichecked->item(i)->checkState(), Qt::Unchecked);
    EXPECT_NE(form.Memo1->toPlainText().toStdString().find("***　定尺換算しない鉄筋の種類"),
              std::string::npos);
    EXPECT_TRUE(messages.shown.empty());

    form.edCKg->setText(QString());  // cleared: named, the limit stays
    EXPECT_EQ(messages.LastText(), kSpiralLimitEmptyMessage);
    form.edGKg->setText(QStringLiteral("28"));
    form.edCjoint->setText(QString());
    form.clbTeichecked->item(2)->setCheckState(Qt::Checked);
    const std::size_t before = messages.shown.size();
    form.show();
    form.close();  // the window's close button: no question
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.shown.size(), before);

    for (const test::TempDir* dir : {&work, &prog}) {
        SpiralShiyoRecord r = ReadSpiralShiyo(dir->Path(), dir->Path());
        EXPECT_FLOAT_EQ(r.SpiralColumnLimit, 35.0f);
        EXPECT_FLOAT_EQ(r.SpiralGirderLimit, 28.0f);
        EXPECT_EQ(r.SpiralColumnJoint, "0");
        const std::string flags = dir->Read(kTeiCheckedIronFile);
        ASSERT_EQ(flags.size(), 101u);
        EXPECT_EQ(flags.substr(1, 4), "0010");
    }
}

TEST_F(SpiralGuiTest, TheWorkCopyIsShownAndClosingCopiesItToTheSharedFolder) {
    SpiralShiyoRecord shared;
    shared.SpiralColumnLimit = 20.0f;
    SaveSpiralSettings(shared, {}, prog.Path(), prog.Path());
    SpiralShiyoRecord r;
    r.SpiralColumnLimit = 40.0f;
    r.SpiralGirderJoint = "30d";
    std::array<bool, 100> checked{};
    checked[0] = true;
    SaveSpiralSettings(r, checked, work.Path(), work.Path());
    TSpiral form;
    EXPECT_EQ(form.edCKg->text().toStdString(), "40.00");
    EXPECT_EQ(form.edGJoint->text().toStdString(), "30d");
    EXPECT_EQ(form.clbTeichecked->item(0)->checkState(), Qt::Checked);
    form.show();
    form.reject();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(prog.Read(kSpiralShiyoFile), work.Read(kSpiralShiyoFile));
    EXPECT_EQ(prog.Read(kTeiCheckedIronFile), work.Read(kTeiCheckedIronFile));
    EXPECT_FLOAT_EQ(ReadSpiralShiyo(prog.Path(), prog.Path()).SpiralColumnLimit, 40.0f);
    EXPECT_EQ(prog.Read(kTeiCheckedIronFile).substr(1, 2), "10");
}

}  // namespace
}  // namespace tesk
