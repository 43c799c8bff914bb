#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/composite/MashiBasis.h"
#include "support/ListFixtures.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class MashiBasisGui : public ::testing::Test {
  protected:
    void SetUp() override {
        test::UseListWindowProject(work.Path());
        AppState().ProgDir = prog.Path();
        singleWall.SingleDouble = 1;
        doubleWall.SingleDouble = 2;
    }

    template <class W>
    W* Find(const QWidget& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string TextOf(const QWidget& form, const char* name) {
        return Find<QLineEdit>(form, name)->text().toStdString();
    }
    // A click into the field and its text selected, so that typing replaces it.
    void TypeInto(const QWidget& form, const char* name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(form, name);
        edit->setFocus();
        ASSERT_EQ(FocusTarget(), edit) << name;
        TypeKey(Qt::Key_A, Qt::ControlModifier);
        TypeKey(Qt::Key_Delete);
        TypeText(text);
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
    CompositeRules rules;
    int32_t rulesPage = kNoRulesPage;
    WallLstRecord singleWall, doubleWall;
};

TEST_F(MashiBasisGui, OpensOnThePageOfTheModeWithTheRules) {
    TMashiBasisform form(rules, rulesPage, kComplexSlitMode, doubleWall);
    ASSERT_TRUE(ShowActive(&form));
    EXPECT_EQ(rulesPage, kDoubleSlitPage);
    EXPECT_EQ(Find<QStackedWidget>(form, "pages")->currentWidget()->objectName().toStdString(), "Panel5");
    EXPECT_EQ(Find<QPushButton>(form, "BitBtn3")->styleSheet().toStdString(), "color: red;");
    auto* grid = Find<QTableWidget>(form, "sgrSlitType");
    EXPECT_TRUE(Find<QWidget>(form, "Panel5")->isAncestorOf(grid));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "  1");
    EXPECT_EQ(grid->item(99, 0)->text().toStdString(), "  100");
    EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "完全スリット");
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), "部分スリット");
    EXPECT_EQ(TextOf(form, "edSlitZero5"), "0");
    EXPECT_EQ(TextOf(form, "e2"), "D13");
    EXPECT_EQ(TextOf(form, "e3"), "@400");
    EXPECT_EQ(TextOf(form, "e4"), "45d+45d");
    EXPECT_EQ(TextOf(form, "edD16"), "D16");
    EXPECT_TRUE(Find<QRadioButton>(form, "e12_0")->isChecked());
    // Within the screen; the pages scroll.
    EXPECT_LE(form.height(), QApplication::primaryScreen()->availableGeometry().height());
    messages.Answer({MsgResult::No});
    form.reject();
    messages.shown.clear();

    // Switching pages moves the grid; an opening from another mode keeps the page.
    TMashiBasisform again(rules, rulesPage, 0, doubleWall);
    ASSERT_TRUE(ShowActive(&again));
    EXPECT_EQ(Find<QStackedWidget>(again, "pages")->currentIndex(), kDoubleSlitPage);
    ClickAt(Find<QPushButton>(again, "BitBtn2"), {5, 5});
    EXPECT_EQ(rulesPage, kSingleSlitPage);
    EXPECT_TRUE(Find<QWidget>(again, "Panel2")->isAncestorOf(Find<QTableWidget>(again, "sgrSlitType")));
    ClickAt(Find<QPushButton>(again, "BitBtn1"), {5, 5});
    EXPECT_FALSE(Find<QTableWidget>(again, "sgrSlitType")->isVisible());
    messages.Answer({MsgResult::No});
    again.reject();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kSharedThickeningQuestion});
}

TEST_F(MashiBasisGui, BarsCountsAndFormulasAreStoredAsTheyAreEntered) {
    TMashiBasisform form(rules, rulesPage, kComplexSlitMode, singleWall);
    ASSERT_TRUE(ShowActive(&form));
    // Pattern 0 (a): dowels D13 @400.
    TypeInto(form, "a2", "D16");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(TextOf(form, "a2"), "D16");
    EXPECT_EQ(FocusTarget(), Find<QLineEdit>(form, "a3"));
    EXPECT_EQ(rules.SlitPatterns[0].Dowels.Dia1, 3);
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeText("250");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(TextOf(form, "a3"), "@250");
    EXPECT_EQ(rules.SlitPatterns[0].Dowels.Number1, 250);
    EXPECT_EQ(FocusTarget(), Find<QLineEdit>(form, "a4"));
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeText("40d");
    TypeKey(Qt::Key_Tab);  // leaving the field stores the formula
    EXPECT_EQ(rules.SlitPatterns[0].DowelFormula.Text(), "40d");

    // Space switches the dowels of pattern 1 to a count; the blank lands after the symbol.
    Find<QLineEdit>(form, "b3")->setFocus();
    TypeKey(Qt::Key_End);
    TypeKey(Qt::Key_Space);
    EXPECT_EQ(TextOf(form, "b3"), "本 ");
    EXPECT_EQ(rules.SlitPatterns[1].Dowels.PitchMode, 0);

    // A count typed without Enter is not stored.
    TypeInto(form, "c3", "100");
    messages.Answer({MsgResult::No});
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(rules.SlitPatterns[2].Dowels.Number1, 400);
    CompositeRules read;
    ASSERT_TRUE(LoadCompositeRules(read, work.Path(), prog.Path()));
    EXPECT_EQ(read.SlitPatterns[0].Dowels.Dia1, 3);
    EXPECT_EQ(read.SlitPatterns[0].Dowels.Number1, 250);
    EXPECT_EQ(read.SlitPatterns[0].DowelFormula.Text(), "40d");
    EXPECT_EQ(read.SlitPatterns[2].Dowels.Number1, 400);
}

TEST_F(MashiBasisGui, ABadSlitWidthKeepsTheWindowOpenAndWritesNothing) {
    TMashiBasisform form(rules, rulesPage, kComplexSlitMode, doubleWall);
    ASSERT_TRUE(ShowActive(&form));
    TypeInto(form, "edSlitZero1", "30");
    TypeInto(form, "edSlitZero7", "12.5");
    form.accept();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kReenterMessage});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(fs::is_empty(work.Path()));
    EXPECT_EQ(rules.SlitPatterns[0].Width, 0);

    messages.shown.clear();
    TypeInto(form, "edSlitZero7", "12");
    messages.Answer({MsgResult::Yes});
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kSharedSlitQuestion});
    EXPECT_EQ(rules.SlitPatterns[6].Width, 12);
    EXPECT_EQ(rules.SlitPatterns[0].Width, 30);
    for (const char* name : {kComplexSlitTypeFile, kComplexSlitShiyoFile, kComplexSashiOptionFile}) {
        EXPECT_TRUE(fs::exists(work / name)) << name;
        EXPECT_TRUE(fs::exists(prog / name)) << name;
    }
    EXPECT_FALSE(fs::exists(prog / kComplexMashiBasisFile));
}

TEST_F(MashiBasisGui, ADeletedSlitTypeStaysDeleted) {
    rules.SlitTypes.resize(1);
    rules.SlitTypes[0].Name.Set("部分スリット");
    TMashiBasisform form(rules, rulesPage, kComplexSlitMode, WallLstRecord{});
    ASSERT_TRUE(ShowActive(&form));
    auto* grid = Find<QTableWidget>(form, "sgrSlitType");
    EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "部分スリット");
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), "");
    form.resize(1288, 700);  // as wide as it opens on a 1366 x 768 screen
    QApplication::processEvents();
    ClickCellAsUser(grid, 2, 1);
    TypeText("SA");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(rules.SlitTypes.size(), 2u);
    messages.Answer({MsgResult::No});
    form.accept();
    CompositeRules read;
    ASSERT_TRUE(LoadCompositeRules(read, work.Path(), prog.Path()));
    ASSERT_EQ(read.SlitTypes.size(), 2u);
    EXPECT_EQ(read.SlitTypes[0].Name.Text(), "部分スリット");
    EXPECT_EQ(read.SlitTypes[1].Name.Text(), "SA");
}

TEST_F(MashiBasisGui, ThickeningPageChecksTheCornerBarAndResets) {
    TMashiBasisform form(rules, rulesPage, kComplexThickeningMode, WallLstRecord{});
    ASSERT_TRUE(ShowActive(&form));
    EXPECT_EQ(Find<QStackedWidget>(form, "pages")->currentWidget()->objectName().toStdString(), "Panel1");
    EXPECT_TRUE(Find<QLineEdit>(form, "ed3")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(form, "edKataPitch")->isEnabled());
    ClickAt(Find<QRadioButton>(form, "RadioGroup14_1"), {5, 5});
    EXPECT_FALSE(Find<QLineEdit>(form, "ed3")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(form, "edKataPitch")->isEnabled());
    ClickAt(Find<QRadioButton>(form, "RadioGroup13_2"), {5, 5});
    EXPECT_FALSE(Find<QLineEdit>(form, "edD16")->isEnabled());
    ClickAt(Find<QRadioButton>(form, "RadioGroup13_0"), {5, 5});

    TypeInto(form, "edD16", "D19");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCornerBarMessage});
    messages.shown.clear();
    form.accept();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCornerBarMessage});
    EXPECT_TRUE(form.isVisible());

    TypeInto(form, "ed35aa", "");
    TypeInto(form, "edKataPitch", "@250");
    ClickAt(Find<QPushButton>(form, "Button1"), {5, 5});
    EXPECT_EQ(TextOf(form, "edD16"), "D16");
    EXPECT_EQ(TextOf(form, "ed35aa"), "35");
    EXPECT_EQ(TextOf(form, "edKataPitch"), "@250");  // kept
    EXPECT_TRUE(Find<QLineEdit>(form, "ed3")->isEnabled());
    TypeInto(form, "ed35aa", "");
    messages.shown.clear();
    messages.Answer({MsgResult::Yes});
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kSharedThickeningQuestion});
    EXPECT_EQ(rules.MashiBasisData.StirrupExtensions[1].Text(), "0");
    EXPECT_EQ(rules.MashiBasisData.CornerPitch.Text(), "@250");
    EXPECT_TRUE(fs::exists(prog / kComplexMashiBasisFile));
    EXPECT_TRUE(fs::exists(prog / kComplexMashiBasisSubFile));
    EXPECT_FALSE(fs::exists(prog / kComplexSlitShiyoFile));
}

TEST_F(MashiBasisGui, SlitSheetGoesToAPdfWithoutAPrinter) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    TMashiBasisform form(rules, rulesPage, kComplexSlitMode, singleWall);
    ASSERT_TRUE(ShowActive(&form));
    TypeInto(form, "edSlitZero2", "75");
    Find<QCheckBox>(form, "h11")->setChecked(true);
    ClickAt(Find<QPushButton>(form, "BitBtn5"), {5, 5});
    const fs::path pdf = PrintFolder() / "構造スリット仕様.pdf";
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    EXPECT_EQ(test::PdfPagesPortrait(pdf), std::vector<bool>{false});
    const std::string text = test::PdfText(pdf);
    for (const char* expected : {"構造スリット仕様（シングル配筋の壁）", "構造スリット仕様（ダブル配筋の壁）",
                                 "<垂直スリットパタン２>", "逃げが75mm", "横筋は定着させない", "45d+45d",
                                 "差し筋", "壁縦筋と同ピ ッチ", "シングル"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    messages.Answer({MsgResult::No});
    form.accept();
}

}  // namespace
}  // namespace tesk
