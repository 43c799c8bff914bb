#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/lists/LstBendCheck.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstSlabPage.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class ListMenuSlabGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
    }

    template <class W>
    static W* Find(const TListMenu& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Open(TListMenu& form, int32_t kind) {
        AppState().LastMemberType = kind;
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
    }
    static void Close(TListMenu& form) {
        form.accept();
        if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    }
    static void Register(TListMenu& form, const char* name) {
        QLineEdit* box = Find<QComboBox>(form, "cbLstName")->lineEdit();
        box->setText(QString::fromUtf8(name));
        SendKeyClick(box, Qt::Key_Return);
    }
    static void Focus(QWidget* w, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // Types into the grid's current cell and confirms it.
    static void EnterCell(QTableWidget* grid, const char* text) {
        grid->currentItem()->setText(QString::fromUtf8(text));
        SendKeyClick(grid, Qt::Key_Return);
    }
    static std::vector<std::string> Row(const QTableWidget* grid, int row) {
        std::vector<std::string> cells;
        for (int c = 1; c <= kOpeningCols; ++c) cells.push_back(grid->item(row, c)->text().toStdString());
        return cells;
    }

    test::ListGlobals globals{2, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuSlabGui, ASlabWithOpeningsAndEndSettingsIsSavedAndShownAgain) {
    {
        TListMenu form;
        Open(form, kLstSlab);
        Register(form, "S1");
        ASSERT_EQ(form.State().Data.Slabs.size(), 1u);

        // A slab without bars is asked about its mesh when the rebar grid is entered.
        messages.Answer({MsgResult::Yes});
        Focus(Find<QWidget>(form, "sgrIron"), QEvent::FocusIn);
        EXPECT_EQ(messages.LastText(), kMochiQuestion);
        EXPECT_TRUE(Find<QCheckBox>(form, "chkMochiS")->isChecked());
        EXPECT_EQ(form.State().Work.Slab.Mochi, 1);
        Find<QCheckBox>(form, "chkBendL2")->click();
        EXPECT_EQ(form.State().Work.Slab.Bend[3], 1);

        // End settings: upper-cased, refused characters and trials on the model panel.
        struct Case {
            const char* box;
            const char* typed;
            const char* shown;
            std::vector<std::string> messages;
        } const cases[] = {
            {"edXU", "s/4", "S/4", {}},
            {"edYU", "S", "S", {kMiddleZeroWarning}},
            {"edXD", "X", "S/4", {std::string("X") + kEndCharRefused}},
            {"edYD", "L/5", "L/5", {}},
        };
        for (const Case& c : cases) {
            auto* box = Find<QLineEdit>(form, c.box);
            messages.shown.clear();
            box->setText(QString::fromUtf8(c.typed));
            Focus(box, QEvent::FocusOut);
            EXPECT_EQ(box->text().toStdString(), c.shown) << c.box;
            EXPECT_EQ(messages.Texts(), c.messages) << c.box;
        }

        auto* panel = Find<QWidget>(form, "pnSlabOpen");
        auto* grid = Find<QTableWidget>(form, "sgrSlabOpen");
        EXPECT_TRUE(panel->isHidden());
        std::vector<std::string> heads;
        for (int c = 0; c < grid->columnCount(); ++c)
            heads.push_back(grid->horizontalHeaderItem(c)->text().toStdString());
        EXPECT_EQ(heads,
                  (std::vector<std::string>{"No", "Ｘｻｲｽﾞ", "Ｙｻｲｽﾞ", "位置", "コ控除", "型控除", "鉄控除"}));
        Find<QPushButton>(form, "BitBtn10")->click();
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 1);

        // Opening 1 by typing and the buttons.
        EnterCell(grid, "1.5");
        EnterCell(grid, "0.8");
        Find<QPushButton>(form, "Button4")->click();  // C, then on to the concrete deduction
        EXPECT_EQ(grid->currentColumn(), 4);
        Find<QPushButton>(form, "Button6")->click();  // する
        Find<QPushButton>(form, "Button7")->click();  // しない
        EnterCell(grid, "1");
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->currentColumn(), 1);
        // Opening 2 with a wrong letter and deduction: the message and the default.
        EnterCell(grid, "2");
        EnterCell(grid, "1");
        messages.shown.clear();
        EnterCell(grid, "x");
        EnterCell(grid, "5");
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kOpeningPosMessage, kDeductMessage}));
        EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"2", "1", "A", "1", "", ""}));
        // Opening 3, then opening 2 deleted: 3 moves up.
        grid->setCurrentCell(2, 1);
        EnterCell(grid, "3");
        EnterCell(grid, "2");
        EnterCell(grid, "b");
        grid->setCurrentCell(1, 2);
        messages.shown.clear();
        SendKeyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
        // Every row is stored then: the missing concrete deduction gets its message and default.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kDeductMessage});
        EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"3", "2", "B", "1", "", ""}));
        EXPECT_EQ(Row(grid, 2), (std::vector<std::string>(6)));
        EXPECT_EQ(form.State().Work.SlabVoid.OpeningX[1], 3.f);
        EXPECT_EQ(form.State().Work.SlabVoid.OpeningX[2], 0.f);

        Find<QPushButton>(form, "BitBtn15")->click();
        EXPECT_EQ(messages.LastText(), kOpeningHelp);
        Find<QPushButton>(form, "BitBtn12")->click();
        EXPECT_EQ(messages.LastText(), kVoidSlabHelp);
        Close(form);
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstSlab));
    ASSERT_EQ(read.Slabs.size(), 1u);
    EXPECT_EQ(read.Slabs[0].Mochi, 1);
    EXPECT_EQ(read.Slabs[0].Bend[3], 1);
    const SlabVoidPartRecord& part = read.SlabVoids[0];
    EXPECT_EQ(part.EndTexts[0].text, "S/4");
    EXPECT_EQ(part.EndTexts[1].text, "S");
    EXPECT_EQ(part.EndTexts[2].text, "S/4");
    EXPECT_EQ(part.EndTexts[3].text, "L/5");
    EXPECT_EQ(part.OpeningX[0], 1.5f);
    EXPECT_EQ(part.OpeningY[0], 0.8f);
    EXPECT_EQ(part.OpeningPos[0].text, "C");
    EXPECT_EQ(part.DeductConcrete[0], 1);
    EXPECT_EQ(part.DeductFormwork[0], 0);
    EXPECT_EQ(part.DeductRebar[0], 1);
    EXPECT_EQ(part.OpeningX[1], 3.f);
    EXPECT_EQ(part.OpeningPos[1].text, "B");
    EXPECT_EQ(part.OpeningX[2], 0.f);

    TListMenu again;
    Open(again, kLstSlab);
    Q_EMIT Find<QComboBox>(again, "cbLstName")->activated(0);
    EXPECT_TRUE(Find<QCheckBox>(again, "chkMochiS")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(again, "chkBendL2")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(again, "chkBendS1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(again, "edYD")->text().toStdString(), "L/5");
    EXPECT_FALSE(Find<QWidget>(again, "pnSlabOpen")->isHidden());
    auto* grid = Find<QTableWidget>(again, "sgrSlabOpen");
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"1.500", "0.800", "C", "1", "0", "1"}));
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"3.000", "2.000", "B", "1", "0", "0"}));
    Close(again);
}

// The pressure slab has its own controls; a void slab is not asked about its mesh.
TEST_F(ListMenuSlabGui, PressureSlabPageAndVoidSlabs) {
    TListMenu form;
    Open(form, kLstRPlate);
    Register(form, "VS1");
    messages.shown.clear();
    Focus(Find<QWidget>(form, "sgrIron"), QEvent::FocusIn);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form.State().Work.RPlate.Mochi, 0);

    Find<QPushButton>(form, "BitBtn11")->click();
    auto* grid = Find<QTableWidget>(form, "sgrRPlateOpen");
    EnterCell(grid, "2");
    EnterCell(grid, "2");
    Find<QPushButton>(form, "Button9")->click();  // B: the grid stays on its column
    EXPECT_EQ(grid->currentColumn(), 3);
    Find<QPushButton>(form, "Button12")->click();  // する goes to the deductions
    EXPECT_EQ(grid->item(0, 4)->text().toStdString(), "1");
    EXPECT_EQ(grid->currentColumn(), 5);
    // A row whose X size is emptied is cleared when the grid is left.
    grid->item(0, 1)->setText(QString());
    grid->setFocus();
    Find<QComboBox>(form, "cbLstName")->setFocus();
    EXPECT_EQ(form.State().Work.RPlateVoid.OpeningX[0], 0.f);
    EXPECT_TRUE(form.State().Work.RPlateVoid.OpeningPos[0].text.empty());
    EXPECT_EQ(form.State().Work.RPlateVoid.DeductConcrete[0], 0);
    EXPECT_TRUE(form.State().Work.SlabVoid.OpeningPos[0].text.empty());
    Find<QPushButton>(form, "BitBtn11")->click();
    EXPECT_TRUE(Find<QWidget>(form, "pnRPlateOpen")->isHidden());
    Close(form);
}

}  // namespace
}  // namespace tesk
