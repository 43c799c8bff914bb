#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "core/shiyo/ShiyoFiles.h"
#include "core/shiyo/ShiyoPageView.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/shiyo/Shiyo1.h"
#include "gui/shiyo/ShiyoHokyoForm1.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

class ShiyoGui : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "work");
        std::filesystem::create_directories(dir.Path() / "prog");
        AppState().WorkDir = dir.Path() / "work";
        AppState().ProgDir = dir.Path() / "prog";
        AppState().ProjectName = "本社ビル";
        Building().FloorCount = 3;
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Building().FloorNames[3] = "RF";
    }

    // The window as large as the screen it is made for, out of its maximized state.
    static void ScreenSized(TShiyo& form) {
        form.setWindowState(Qt::WindowNoState);
        form.resize(1366, 740);
    }

    template <class W>
    static W* Find(const QWidget& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Types the text into the cell and presses Enter there.
    static void Enter(QTableWidget* grid, int row, int column, const char* text) {
        grid->setCurrentCell(row, column);
        grid->item(row, column)->setText(QString::fromUtf8(text));
        SendKeyClick(grid, Qt::Key_Return);
    }

    static std::string Cell(const QTableWidget* grid, int row, int column) {
        return grid->item(row, column)->text().toStdString();
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(ShiyoGui, CellsOfEveryPageAreStoredAndFoundAfterReopening) {
    {
        TShiyo form;
        form.show();
        EXPECT_EQ(form.windowTitle().toStdString(), "仕様設定( 共有仕様）");
        QTableWidget* member = Find<QTableWidget>(form, "sgrShiyoBase");
        EXPECT_EQ(Cell(member, 0, 2), "規格なし");
        EXPECT_EQ(Cell(member, 1, 1), "圧接(D)以上");
        const char* buttons[] = {"btF", "btFC", "btR", "btFG", "btC", "btG", "btS", "btD", "btW"};
        for (int page = 1; page <= kShiyoPageCount; ++page) {
            Find<QPushButton>(form, buttons[page - 1])->click();
            EXPECT_EQ(static_cast<int>(form.State().CurrentPage), page);
            Enter(member, 2, 3, "35d");
            EXPECT_EQ(Cell(member, 2, 3), "35d") << page;
            EXPECT_EQ(member->currentRow(), 3) << page;
        }
        messages.Answer({MsgResult::Yes, MsgResult::No});
        form.done(QDialog::Accepted);
    }
    TShiyo again;
    messages.Answer({MsgResult::Yes});  // the project's copy
    again.show();
    EXPECT_EQ(again.windowTitle().toStdString(), "仕様設定( 当物件仕様）");
    for (const ShiyoPageInfo& info : kShiyoPages)
        EXPECT_EQ(again.State().Data.Rules.At(info.page, 1, 0, 0).Text(shiyo_field::Lap), "35d")
            << info.button;
    messages.Answer({MsgResult::No, MsgResult::No});
}

// Typed into the open cell editor as a keyboard does: Enter stores the typed lap once and
// moves one row down.
TEST_F(ShiyoGui, LapsTypedIntoTheCellEditorAreStoredAsTyped) {
    test::QtLog log;
    TShiyo form;
    ASSERT_TRUE(ShowActive(&form));
    QTableWidget* member = Find<QTableWidget>(form, "sgrShiyoBase");
    ClickCellAsUser(member, 2, 3);
    TypeText("40d");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Cell(member, 2, 3), "40d");
    EXPECT_EQ(member->currentRow(), 3);
    EXPECT_EQ(member->currentColumn(), 3);
    TypeText("30d");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Cell(member, 3, 3), "30d");
    EXPECT_EQ(member->currentRow(), 4);
    EXPECT_EQ(form.State().Data.Rules.At(form.State().CurrentPage, 1, 0, 0).Text(shiyo_field::Lap), "40d");
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();
    messages.Answer({MsgResult::No, MsgResult::No});
}

// A "***" cell opens no editor: the keys typed there and Enter leave the covers of grade
// columns 0 and 1 as they were (row 8 of 規格なし shows grade column 1's cover) and only move
// the caret down; on every page that shows such cells.
TEST_F(ShiyoGui, StarCellsTakeNoTyping) {
    TShiyo form;
    ASSERT_TRUE(ShowActive(&form));
    QTableWidget* member = Find<QTableWidget>(form, "sgrShiyoBase");
    Enter(member, 7, 2, "0.07");
    Enter(member, 8, 2, "0.06");
    const struct {
        const char* page;
        int row, column;
    } cases[] = {{"btF", 8, 3},  {"btF", 7, 11}, {"btF", 4, 5}, {"btFG", 7, 4},
                 {"btW", 26, 6}, {"btS", 3, 2},  {"btD", 3, 5}};
    for (const auto& c : cases) {
        auto* button = Find<QPushButton>(form, c.page);
        for (QWidget* w = button; w != nullptr; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(button);
        QApplication::processEvents();
        ClickAt(button, button->rect().center());
        const std::string at =
            std::string(c.page) + " " + std::to_string(c.row) + "," + std::to_string(c.column);
        ASSERT_EQ(Cell(member, c.row, c.column), "***") << at;
        const ShiyoData before = form.State().Data;  // as the page was shown
        for (const char* typed : {"0.5", "abc"}) {
            ClickCellAsUser(member, c.row, c.column);
            TypeText(QString::fromUtf8(typed));
            EXPECT_EQ(QApplication::focusWidget(), member) << at << " " << typed;
            EXPECT_EQ(member->currentRow(), c.row) << at << " " << typed;
            TypeKey(Qt::Key_Return);
            EXPECT_EQ(Cell(member, c.row, c.column), "***") << at << " " << typed;
            EXPECT_EQ(member->currentRow(), c.row + 1) << at;
        }
        EXPECT_TRUE(form.State().Data == before) << at;
        EXPECT_FALSE(member->item(c.row, 1)->flags() & Qt::ItemIsEditable) << at << " caption";
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    Find<QPushButton>(form, "btF")->click();
    EXPECT_EQ(Cell(member, 7, 2), "0.07");
    EXPECT_EQ(Cell(member, 8, 2), "0.06");
    messages.Answer({MsgResult::No, MsgResult::No});
}

// On a 1366 x 768 screen (740 below the task bar) every member page keeps the window on the
// screen with every button in it, before and after 係数登録; the open coefficient table shows
// a good part of its rows, the others scroll into view.
TEST_F(ShiyoGui, EveryPageFitsTheScreenWithAndWithoutTheCoefficients) {
    const QSize screen(1366, 740);
    TShiyo form;
    ASSERT_TRUE(ShowActive(&form));
    form.resize(screen);
    QApplication::processEvents();
    QTableWidget* coef = Find<QTableWidget>(form, "StringGrid1");
    const char* pages[] = {"btF", "btFC", "btR", "btFG", "btC", "btG", "btS", "btD", "btW"};
    for (bool coefficients : {false, true}) {
        if (coefficients) {
            auto* open = Find<QPushButton>(form, "BitBtn7");
            for (QWidget* w = open; w != nullptr; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(open);
            QApplication::processEvents();
            ClickAt(open, open->rect().center());
        }
        for (const char* page : pages) {
            auto* button = Find<QPushButton>(form, page);
            ClickAt(button, button->rect().center());
            QApplication::processEvents();
            const std::string at = std::string(page) + (coefficients ? " with the coefficients" : "");
            EXPECT_LE(form.minimumSizeHint().width(), screen.width()) << at;
            EXPECT_LE(form.minimumSizeHint().height(), screen.height()) << at;
            EXPECT_LE(form.width(), screen.width()) << at;
            EXPECT_LE(form.height(), screen.height()) << at;
            for (const char* name : {"btRightCopyS", "btDownCopyS", "btRightCopy", "btDownCopy"}) {
                auto* copy = Find<QPushButton>(form, name);
                const QRect r(copy->mapTo(&form, QPoint(0, 0)), copy->size());
                EXPECT_TRUE(form.rect().contains(r)) << at << " " << name;
            }
            if (!coefficients) continue;
            ASSERT_TRUE(coef->isVisible());
            int whole = 0;
            for (int row = 0; row < coef->rowCount(); ++row)
                if (coef->viewport()->rect().contains(coef->visualItemRect(coef->item(row, 0)))) ++whole;
            EXPECT_GE(whole, 7) << at;
        }
    }
    coef->scrollToItem(coef->item(coef->rowCount() - 1, 0));
    EXPECT_TRUE(coef->viewport()->rect().contains(coef->visualItemRect(coef->item(coef->rowCount() - 1, 0))));
    messages.Answer({MsgResult::No, MsgResult::No});
}

// With 係数登録 open on the screen the window is made for, the explanation box shows whole under
// the table: in view from edge to edge, its text wrapped to its width, four lines at the least.
TEST_F(ShiyoGui, TheCoefficientExplanationShowsWhole) {
    TShiyo form;
    ScreenSized(form);
    ASSERT_TRUE(ShowActive(&form));
    auto* open = Find<QPushButton>(form, "BitBtn7");
    open->click();
    QApplication::processEvents();
    auto* memo = Find<QPlainTextEdit>(form, "Memo2");
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->visibleRegion().boundingRect(), memo->rect());
    EXPECT_GE(memo->viewport()->height(), 4 * memo->fontMetrics().lineSpacing());
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(memo->toPlainText().startsWith(QString::fromUtf8("横軸に記号")));
    messages.Answer({MsgResult::No, MsgResult::No});
}

// The headings of the two type grids show whole ("基礎柱" was cut on both ends).
TEST_F(ShiyoGui, TypeGridHeadingsShowWhole) {
    TShiyo form;
    form.show();
    for (const char* name : {"sgrShiyoType", "sgrConType"}) {
        const QHeaderView* header = Find<QTableWidget>(form, name)->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << name << " " << header->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }
    messages.Answer({MsgResult::No, MsgResult::No});
}

// The type-name grid shows its two headings, the type numbers 1..100 in its first column (not
// typed into) and the names beside them, each column half of the grid.
TEST_F(ShiyoGui, TheTypeNameGridSharesItsWidthUnderItsTwoHeadings) {
    TShiyo form;
    ScreenSized(form);
    ASSERT_TRUE(ShowActive(&form));
    QTableWidget* names = Find<QTableWidget>(form, "sgrConName");
    ASSERT_EQ(names->columnCount(), 2);
    EXPECT_EQ(names->horizontalHeaderItem(0)->text().toStdString(), "入力記号");
    EXPECT_EQ(names->horizontalHeaderItem(1)->text().toStdString(), "タイプ名");
    ASSERT_EQ(names->rowCount(), 100);
    EXPECT_EQ(Cell(names, 0, 0), "1");
    EXPECT_EQ(Cell(names, 99, 0), "100");
    EXPECT_FALSE(names->item(5, 0)->flags() & Qt::ItemIsEditable);
    const QHeaderView* header = names->horizontalHeader();
    const int w = names->viewport()->width();
    EXPECT_LE(std::abs(names->columnWidth(0) - w / 2), 1) << names->columnWidth(0) << " of " << w;
    EXPECT_LE(std::abs(names->columnWidth(1) - w / 2), 1) << names->columnWidth(1) << " of " << w;
    for (int c = 0; c < 2; ++c) EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
    // A number typed on a type number neither opens an editor nor goes looking for that number.
    names->scrollToTop();
    ClickCellAsUser(names, 1, 0);
    TypeText("9");
    EXPECT_EQ(names->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), names);
    messages.Answer({MsgResult::No, MsgResult::No});
}

TEST_F(ShiyoGui, AColumnIsCopiedAndPastedFromTheGridsMenu) {
    TShiyo form;
    form.show();
    QTableWidget* member = Find<QTableWidget>(form, "sgrShiyoBase");
    Enter(member, 0, 3, "SD345");
    Enter(member, 0, 4, "SD390");
    Enter(member, 2, 3, "40d");
    const auto menu = [&](int column, const char* action) {
        const QRect cell = member->visualRect(member->model()->index(2, column));
        SendMouse(member->viewport(), QEvent::MouseMove, Qt::NoButton, cell.center());
        Find<QAction>(form, action)->trigger();
    };
    menu(3, "Copy1");
    menu(4, "Paste1");
    EXPECT_EQ(Cell(member, 2, 4), "40d");
    EXPECT_EQ(Cell(member, 0, 4), "SD390");
    EXPECT_EQ(Find<QLabel>(form, "Label1")->text().toStdString(), "SD345からSD390へコピー");
    messages.Answer({MsgResult::No, MsgResult::No});
}

TEST_F(ShiyoGui, ClosingUpConcreteNamesKeepsEveryFloorOnItsType) {
    TShiyo form;
    form.show();
    QTableWidget* names = Find<QTableWidget>(form, "sgrConName");
    QTableWidget* types = Find<QTableWidget>(form, "sgrConType");
    names->setFocus();
    Enter(names, 0, 1, "Fc21");
    Enter(names, 2, 1, "Fc24");
    types->setFocus();  // leaving the name grid closes the names up
    EXPECT_EQ(Cell(names, 1, 1), "Fc24");
    Enter(types, 1, 5, "2");  // beams of floor 2 take Fc24
    EXPECT_EQ(form.State().Data.Types.ConcreteTypeOf(ShiyoKind::Beam, 2), 1);
    names->setFocus();
    Enter(names, 0, 1, "");
    types->setFocus();
    EXPECT_EQ(Cell(names, 0, 1), "Fc24");
    EXPECT_EQ(form.State().Data.Types.ConcreteTypeOf(ShiyoKind::Beam, 2), 0);
    EXPECT_EQ(Cell(types, 1, 5), "1");
    Find<QPushButton>(form, "btDispMode")->click();
    EXPECT_EQ(Cell(types, 1, 5), "Fc24");
    messages.Answer({MsgResult::No, MsgResult::No});
}

TEST_F(ShiyoGui, TheFootingJointDialogEditsTheRuleOfTheShiyo) {
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    FootingJointRule rule;
    TShiyoHokyoForm form(rule);
    form.show();
    Find<QPushButton>(form, "btnNormalSet")->click();
    EXPECT_EQ(Find<QLineEdit>(form, "edHokyo22")->text().toStdString(), "1.00");
    auto* limit = Find<QLineEdit>(form, "edHokyo21");
    limit->setText(QStringLiteral("0.7"));
    SendKeyClick(limit, Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(form, "edHokyo12")->text().toStdString(), "0.7");
    EXPECT_FLOAT_EQ(rule.Limit2, 0.7F);
    QTableWidget* second = Find<QTableWidget>(form, "sgrHokyoF2");
    Enter(second, 0, 1, "D13.D10");
    EXPECT_EQ(rule.GroupA2.NumberKind, 2);
    Enter(second, 2, 1, "7");
    EXPECT_EQ(Cell(second, 2, 1), "本4.3");
    Find<QPushButton>(form, "btnHokyoIni")->click();
    EXPECT_EQ(rule.GroupA2.NumberKind, 0);
    EXPECT_EQ(rule.GroupB2.PitchMode, 1);
}

// At the dialog's opening size each range box shows its value whole (".00" was left of "0.00"):
// with the caret at the end the text is not scrolled, the caret stands where the text ends.
TEST_F(ShiyoGui, TheJointRangeBoxesShowTheirValuesWhole) {
    FootingJointRule rule;
    rule.Limit1 = 12.5F;
    rule.Limit2 = 99;
    rule.Limit3 = 0;
    TShiyoHokyoForm form(rule);
    ASSERT_TRUE(ShowActive(&form));
    for (const char* name : {"edHokyo11", "edHokyo12", "edHokyo21", "edHokyo22"}) {
        auto* box = Find<QLineEdit>(form, name);
        const QString text = box->text();
        ASSERT_FALSE(text.isEmpty()) << name;
        const auto caret = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        box->setCursorPosition(0);
        const int start = caret().center().x();
        box->setCursorPosition(static_cast<int>(text.size()));
        const int end = caret().center().x();
        EXPECT_EQ(end - start, box->fontMetrics().horizontalAdvance(text))
            << name << " \"" << text.toStdString() << "\" in " << box->width();
        EXPECT_LT(end, box->rect().right()) << name;
    }
}

TEST_F(ShiyoGui, WithoutAPrinterTheMemberPageGoesToAPdf) {
    TShiyo form;
    form.show();
    Find<QPushButton>(form, "Button2")->click();
    const std::string text = test::PdfText(PrintFolder() / "仕様書.pdf");
    EXPECT_EQ(test::PdfWordsOnRuledLines(PrintFolder() / "仕様書.pdf"), std::vector<std::string>{});
    EXPECT_NE(text.find("仕様 {仕様1}"), std::string::npos) << text;
    EXPECT_NE(text.find("基礎/"), std::string::npos) << text;
    EXPECT_NE(text.find("継手(d,m)"), std::string::npos) << text;
    messages.Answer({MsgResult::No, MsgResult::No});
}

}  // namespace
}  // namespace tesk
