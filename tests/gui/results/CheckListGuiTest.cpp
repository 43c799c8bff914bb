#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "core/base/RecordStream.h"
#include "core/calc/CalcMenu.h"
#include "core/results/CheckListOutput.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/results/AvailableData.h"
#include "gui/results/teskResult.h"
#include "support/CalcProjectFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class CheckListGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        AppState().DataCheckMode = 0;
        RegisterCheckListWindow();
        RegisterReferenceDataWindow();
    }
    void TearDown() override {
        CalcWindowOpeners().erase("TteskResultCheck");
        CalcWindowOpeners().erase("TTeskAvailable");
    }
    int Files(const char* extension) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(work.Path())) n += e.path().extension() == extension;
        return n;
    }
    // The PDFs of prints without a printer.
    static int Pdfs() {
        std::error_code ec;
        if (!fs::exists(PrintFolder(), ec)) return 0;
        int n = 0;
        for (const auto& e : fs::directory_iterator(PrintFolder())) n += e.path().extension() == ".pdf";
        return n;
    }
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

void Click(QWidget* w, const char* name) { w->findChild<QPushButton*>(QString::fromUtf8(name))->click(); }

std::string Cell(QTableWidget* g, int row, int col) {
    const QTableWidgetItem* item = g->item(row, col);
    return item == nullptr ? std::string() : item->text().toStdString();
}

// Runs `step` on the window of type W once it is the modal one (the totals step before it may
// run the event loop).
template <class W>
void WhenOpen(std::function<void(W*)> step) {
    QTimer::singleShot(0, [step] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<W*>(top); w != nullptr && w->isVisible()) return step(w);
        WhenOpen<W>(step);
    });
}

TEST_F(CheckListGuiTest, CheckListOpensAfterTheTotalsAndForgetsTheLastTable) {
    TCalcMenuForm calc;
    CalcMenu().Totals->ConcreteSum = "99.00";  // stale: the totals are summed anew first
    bool opened = false;
    WhenOpen<TteskResultCheck>([&](TteskResultCheck* form) {
        opened = true;
        EXPECT_EQ(form->Shown().Kind, CheckTableKind::None);
        EXPECT_EQ(form->sgrMainDisplay->rowCount(), 0);
        Click(form, "btResultCon");
        EXPECT_EQ(form->Shown().Kind, CheckTableKind::Concrete);
        ASSERT_EQ(form->sgrMainDisplay->columnCount(), 24);
        ASSERT_EQ(form->sgrMainDisplay->rowCount(), test::kCalcFixtureFloors + 8);
        EXPECT_EQ(Cell(form->sgrMainDisplay, 0, 0), "コンクリ");
        EXPECT_EQ(Cell(form->sgrMainDisplay, test::kCalcFixtureFloors + 4, 19), "");
        EXPECT_FALSE(form->Panel3->isVisible());

        Click(form, "Button5");
        EXPECT_EQ(form->Shown().Kind, CheckTableKind::MemberSizes);
        EXPECT_TRUE(form->Panel3->isVisible());
        EXPECT_TRUE(form->CheckBox1->isVisible());
        EXPECT_EQ(form->PanelLabels[0]->text().toStdString(), "平均ｽﾗﾌﾞ厚（ｺﾝｸﾘｰﾄ/ｽﾗﾌﾞ面積）");
        const std::string slab = form->PanelLabels[1]->text().toStdString();
        EXPECT_TRUE(slab.starts_with("###(mm)=") && slab.ends_with("/0.00")) << slab;
        form->CheckBox1->click();
        EXPECT_NE(form->Label1->text().toStdString().find("梁長、壁長は内法で算出"), std::string::npos);

        messages.Answer({MsgResult::Yes});
        Click(form, "Button7");
        EXPECT_TRUE(fs::exists(work / "試験物件チェックリスト（部材面積、部材長さ）.csv"));
        EXPECT_EQ(messages.LastText(),
                  (work / "試験物件チェックリスト（部材面積、部材長さ）.csv").string() + " を作成しました。");
        Click(form, "Button1");
        EXPECT_FALSE(form->CheckBox1->isVisible());
        form->reject();
    });
    calc.findChild<QPushButton*>(QStringLiteral("Panel6"))->click();
    EXPECT_TRUE(opened);

    // Opened again: no table chosen, so the questions lead to nothing.
    const int csvs = Files(".csv");
    opened = false;
    WhenOpen<TteskResultCheck>([&](TteskResultCheck* form) {
        opened = true;
        EXPECT_EQ(form->Shown().Kind, CheckTableKind::None);
        messages.Answer({MsgResult::Yes, MsgResult::Yes});
        Click(form, "Button6");
        EXPECT_EQ(messages.LastText(), kCheckListPrintQuestion);
        Click(form, "Button7");
        EXPECT_EQ(messages.LastText(), kCheckListCsvQuestion);
        form->reject();
    });
    calc.findChild<QPushButton*>(QStringLiteral("Panel6"))->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Files(".csv"), csvs);
    EXPECT_EQ(Pdfs(), 0);
}

TEST_F(CheckListGuiTest, PrintingATableWithoutPrinterMakesThePdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    CalcMenuLifetime store{0};
    TteskResultCheck form;
    Click(&form, "Button1");
    ASSERT_EQ(form.Shown().Kind, CheckTableKind::MemberCounts) << messages.LastText();
    messages.Answer({MsgResult::Cancel});
    Click(&form, "Button6");
    EXPECT_EQ(Pdfs(), 0);
    messages.Answer({MsgResult::Yes});
    Click(&form, "Button6");
    EXPECT_EQ(Pdfs(), 1);
    // The sizes too; no text of either sheet runs into a rule, the long headings included.
    Click(&form, "Button5");
    ASSERT_EQ(form.Shown().Kind, CheckTableKind::MemberSizes) << messages.LastText();
    messages.Answer({MsgResult::Yes});
    Click(&form, "Button6");
    ASSERT_EQ(Pdfs(), 2);
    for (const auto& e : fs::directory_iterator(PrintFolder())) {
        if (e.path().extension() != ".pdf") continue;
        EXPECT_EQ(test::PdfWordsOnRuledLines(e.path()), std::vector<std::string>{}) << e.path();
    }
}

// 1F: slab 1 "S1" on G1 (2 m) with item 1 and on G2 (4 m) with item 2.
void WriteEdges(const test::TempDir& work) {
    RecordWriter out;
    out.WriteInt32(2);
    for (const auto& [member, marks, length] :
         {std::tuple{"G1", "100000", 2.0f}, std::tuple{"G2", "010000", 4.0f}}) {
        out.WriteInt32(1);
        out.WriteShortString("S1", 6);
        out.WriteShortString(member, 6);
        out.WriteShortString(marks, 6);
        out.WriteZeros(3);
        out.WriteSingle(length);
    }
    work.Write("SlabSheetLen1.tes", out.Bytes());
}

TEST_F(CheckListGuiTest, ReferenceDataListsComputesSavesAndLoads) {
    TCalcMenuForm calc;
    WriteEdges(work);
    bool opened = false;
    WhenOpen<TTeskAvailable>([&](TTeskAvailable* form) {
        opened = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "試験物件");
        EXPECT_EQ(form->cbMemoFlA->count(), test::kCalcFixtureFloors + 1);
        EXPECT_EQ(form->cbItems->count(), 11);
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 0), "");  // empty until asked for
        Click(form, "btResultCon");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 0, 6), "   B");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 2), "#1");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 2, 2), "");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 2, 7), "1.000");  // 4 x 0.25
        EXPECT_EQ(form->edResult->text().toStdString(), "1.500");

        form->edNomikomi->setText(QStringLiteral("0.5"));
        Click(form, "Panel4");
        EXPECT_EQ(form->edResult->text().toStdString(), "3.000");
        form->sgrMainDisplay->item(1, 6)->setText(QStringLiteral("x"));
        Click(form, "Panel5");
        EXPECT_EQ(messages.LastText(), std::string(kEdgeListNoNumberMessage) + "\r1行目：x");
        EXPECT_EQ(form->edResult->text().toStdString(), "3.000");
        form->sgrMainDisplay->item(1, 6)->setText(QStringLiteral("1"));
        Click(form, "Panel5");
        EXPECT_EQ(form->edResult->text().toStdString(), "4.000");

        form->cbFileName1->setEditText(QString());
        Click(form, "Button8");  // saved under the default name
        EXPECT_EQ(form->cbFileName1->currentText().toStdString(), kEdgeListDefaultName);
        EXPECT_EQ(form->cbFileName1->count(), 1);

        form->cbItems->setCurrentIndex(2);  // item 2 only: G2, numbered 1, with its slab
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 0), "1");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 2), "#1");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 4), "G2");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 2, 4), "");

        Click(form, "Button9");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 0, 0), "");  // the header is cleared
        EXPECT_EQ(Cell(form->sgrMainDisplay, 1, 6), "1");
        EXPECT_EQ(Cell(form->sgrMainDisplay, 2, 4), "G2");
        EXPECT_EQ(form->edResult->text().toStdString(), "4.000");
        form->reject();
    });
    calc.findChild<QPushButton*>(QStringLiteral("Panel21"))->click();
    EXPECT_TRUE(opened);
    // Closing wrote the names.
    EXPECT_EQ(ReadEdgeListNames(work.Path()), std::vector<std::string>{kEdgeListDefaultName});
}

}  // namespace
}  // namespace tesk
