#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/grid/GridEdit.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FzPrtMain.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/plan/FszMain1.h"
#include "gui/plan/FzPrtMain1.h"
#include "support/GridFixture.h"
#include "support/PdfText.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

template <class W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The fixture floor on the 6 + 7 by 5 m grid as floor 1 of two, the program folder apart.
class FzPrtGui : public ::testing::Test {
  protected:
    void SetUp() override {
        Building().FloorCount = 2;
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        GridModel model;
        GridEditor ed(model);
        test::BuildBaseGridFromSpans(ed, model, {"6", "7"}, {"5"});
        CloseGrid(work.Path(), model, 2);
        AppState().CurrentFloor = 1;
        WriteFloorPlan(*test::FixturePlan(), work.Path());
        std::ofstream(work.Path() / "Bukken.tes", std::ios::binary);
    }

    // Opens the plan window, goes to the extra point/line page and opens the print settings
    // with function 14; `inside` runs in the print settings window, which is closed after it.
    void InPrintSettings(const std::function<void(TFsz_Prt&)>& inside) {
        TFsz form;
        form.resize(900, 600);
        form.show();
        QApplication::processEvents();
        Child<QPushButton>(&form, "bbStreetName")->click();
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFsz_Prt*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            inside(*dialog);
            dialog->accept();
        });
        Child<QPushButton>(&form, "bbRLineAdd")->click();
        EXPECT_TRUE(opened);
        EXPECT_EQ(form.Main().Plan().FszPrinting, 0);
        form.accept();
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(FzPrtGui, WhatIsSetIsWrittenAsTheCoreWritesIt) {
    InPrintSettings([](TFsz_Prt& d) {
        EXPECT_EQ(Child<QLineEdit>(&d, "edScale")->text(), QStringLiteral("14.310"));
        Child<QCheckBox>(&d, "cbFszPrtBeam")->click();
        Child<QCheckBox>(&d, "cbFszPrtGNum")->click();  // unticks 梁
        EXPECT_FALSE(Child<QCheckBox>(&d, "cbFszPrtBeam")->isChecked());
        Child<QCheckBox>(&d, "cbFszPrtFix")->click();
        Child<QCheckBox>(&d, "cbFszPrtCol")->click();
        Child<QPushButton>(&d, "bbLetterApo")->click();
        EXPECT_TRUE(Child<QWidget>(&d, "pnFszPrtLetter")->isVisible());
        EXPECT_FALSE(Child<QWidget>(&d, "pnFszPrtPartApo")->isVisible());
        Child<QSpinBox>(&d, "seWallLIne")->setValue(7);
        Child<QSpinBox>(&d, "seSlabletter")->setValue(99);  // held to 70
        Child<QSpinBox>(&d, "seColLetter")->setValue(31);
        Child<QLineEdit>(&d, "edScale")->setText(QStringLiteral("13.5"));
    });
    // The same settings made headless.
    auto plan = test::FixturePlan();
    FszPrtMain h(*plan, work.Path());
    h.FormShow();
    h.BoxClick(kPrtBeam, true);
    h.BoxClick(kPrtGNum, true);
    h.BoxClick(kPrtFix, true);
    h.BoxClick(kPrtCol, true);
    h.SpinChange(kSeWallLine, 7);
    h.SpinChange(kSeSlabLetter, 99);
    h.SpinChange(kSeColLetter, 31);
    h.Form().ScaleEdit = "13.5";
    const std::string written = prog.Read(kFszMesuringFile);
    EXPECT_EQ(written, EncodeFszMesuring(h.Record()));
    ASSERT_EQ(written.size(), 57u);
    EXPECT_EQ(written.substr(15, 6), std::string("\1\0\0\1\0\0", 6));  // 基礎・柱 and 壁開口
    EXPECT_EQ(written[29], 7);
    EXPECT_EQ(written[53], 70);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    // The next opening shows them again; the number box starts unticked.
    InPrintSettings([](TFsz_Prt& d) {
        EXPECT_TRUE(Child<QCheckBox>(&d, "cbFszPrtCol")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(&d, "cbFszPrtGNum")->isChecked());
        EXPECT_EQ(Child<QSpinBox>(&d, "seWallLIne")->value(), 7);
        EXPECT_EQ(Child<QLineEdit>(&d, "edScale")->text(), QStringLiteral("13.5"));
        EXPECT_TRUE(Child<QWidget>(&d, "pnFszPrtPartApo")->isVisible());
    });
}

TEST_F(FzPrtGui, AProgramFolderThatRefusesTheFileIsToldAndTheWindowStillCloses) {
    AppState().ProgDir = prog.Path() / "gone";
    InPrintSettings([](TFsz_Prt& d) { Child<QCheckBox>(&d, "cbFszPrtWall")->click(); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find((prog.Path() / "gone" / kFszMesuringFile).string()), std::string::npos)
        << messages.LastText();
}

TEST_F(FzPrtGui, WithoutAPrinterEachPrintIsAOnePagePdfNamedToTheUser) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    InPrintSettings([this](TFsz_Prt& d) {
        // Before any calibration nothing prints.
        Child<QPushButton>(&d, "bbtb972")->click();
        EXPECT_EQ(messages.LastText(), kFszNoCalibrationMessage);
        for (const auto& e : fs::directory_iterator(work.Path())) EXPECT_NE(e.path().extension(), ".pdf");

        struct Step {
            const char* button;
            const char* pdf;
            const char* text;  // a text the page holds
        };
        const Step steps[] = {
            {"bbtb974", "縮尺設定.pdf", "計測数値"},
            {"BitBtn1", "縮尺確認.pdf", "1/100"},
            {"bbtb972", "伏図.pdf", "1F伏図"},
            {"bbtb972", "伏図_2.pdf", "7000"},  // the first one stays; the span between X2 and X3
        };
        Child<QLineEdit>(&d, "edScale")->setText(QString());  // taken as 14.310
        for (const Step& s : steps) {
            messages.shown.clear();
            Child<QPushButton>(&d, s.button)->click();
            const fs::path pdf = PrintFolder() / s.pdf;
            ASSERT_EQ(messages.shown.size(), 1u) << s.button << ": " << messages.LastText();
            EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
            EXPECT_EQ(test::PdfPageCount(pdf), 1) << s.pdf;
            const std::string text = test::PdfText(pdf);
            EXPECT_NE(text.find(s.text), std::string::npos) << s.pdf << ": " << text;
        }
        for (const char* sheet : {"縮尺設定.pdf", "縮尺確認.pdf"})
            EXPECT_EQ(test::PdfWordsOnRuledLines(PrintFolder() / sheet), std::vector<std::string>{}) << sheet;
        // The plan's span figures stand across their dimension lines, on a ground that breaks the
        // line under them (the Y span turned along its line); every other text of the plan keeps
        // off the lines.
        for (const std::string& word : test::PdfWordsOnRuledLines(PrintFolder() / "伏図.pdf"))
            EXPECT_TRUE(word == "page 1: 6000" || word == "page 1: 7000" || word == "page 1: 5000") << word;
        EXPECT_GT(d.Logic().Form().Settings.ScaleValue, 0);
        EXPECT_EQ(d.Logic().Form().ScaleDenominator, 100);
        EXPECT_EQ(Child<QLineEdit>(&d, "edScale")->text(), QStringLiteral("14.310"));
    });
}

}  // namespace
}  // namespace tesk
