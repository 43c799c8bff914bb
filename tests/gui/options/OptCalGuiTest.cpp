// The option formula window as the user meets it: opened from the main menu's 計算式, entries
// typed through the focus path, kept when the window closes and found when it opens again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/app/WorkDispatch.h"
#include "core/base/Files.h"
#include "core/calc/CalcOptRecords.h"
#include "core/options/OptCal1.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/options/OptCal1.h"
#include "support/FullDisk.h"
#include "support/ListFixtures.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/DocumentsFolder.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class OptCalGui : public ::testing::Test {
  protected:
    void SetUp() override {
        QApplication::processEvents();  // the menu's deferred New
        std::filesystem::create_directories(AppState().WorkDir);
        std::ofstream(AppState().WorkDir / "Bukken.tes") << "x";
        std::ofstream(AppState().WorkDir / "Grid.tes") << "x";
        AppState().ProjectName = "試験";
        Building().FloorCount = 3;
        for (int f = 1; f <= 3; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        Defaults().ZatsuNames = {"雑１", "雑２", "雑３"};
        const char* bars[] = {"", "D10", "D13", "D16"};
        for (std::size_t i = 0; i < std::size(bars); ++i) Defaults().MxRangeData.DiaNames[i] = bars[i];
    }

    // Presses 計算式 and runs `use` on the window while it is open; false when none opened.
    bool InWindow(const std::function<void(TOptCal&)>& use) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TOptCal*>(w); form && form->isVisible()) {
                    opened = true;
                    // As on the screen it is made for: the test platform's screen is smaller.
                    form->setWindowState(Qt::WindowNoState);
                    form->resize(1366, 740);
                    EXPECT_TRUE(ShowActive(form));
                    use(*form);
                    form->reject();
                }
        });
        menu.Button(WorkButton::Button4)->click();
        return opened;
    }

    template <class W>
    static W* Child(const TOptCal& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
    static std::string Cell(const QTableWidget* grid, int row, int col) {
        return grid->item(row, col)->text().toStdString();
    }
    // A click on the named button of the window.
    static void Press(const TOptCal& form, const char* button) {
        auto* b = Child<QPushButton>(form, button);
        ClickAt(b, b->rect().center());
    }
    // The member type of `button` shown, the input in the name field.
    static void ShowType(const TOptCal& form, const char* button) {
        Press(form, button);
        ClickAt(Child<QLineEdit>(form, "edName"), QPoint(5, 5));
    }
    static void Enter(const char* text) {
        TypeText(QString::fromUtf8(text));
        TypeKey(Qt::Key_Return);
    }

    test::TempDir prog;
    test::ScriptedMessages messages;
    TSecondMenu menu{prog.Path()};
};

TEST_F(OptCalGui, TypedEntryIsKeptAndFoundWhenTheWindowOpensAgain) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "計算式  (試験)");
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "基礎");
        EXPECT_EQ(FocusTarget(), Child<QLineEdit>(form, "edName"));
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
        Enter("F1");  // the name registers the entry at once
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edFnum")).find('1') != std::string::npos, true);
        EXPECT_EQ(FocusTarget(), Child<QLineEdit>(form, "edMember"));
        Enter("2");
        // The floors, A to C, 定 継 余 圧 and the memo keep what they show.
        for (int i = 0; i < 10; ++i) TypeKey(Qt::Key_Return);
        // After the memo the concrete grid's editor opens on row 1, column 1.
        QLineEdit* editor = form.CellEditor(1);
        ASSERT_EQ(FocusTarget(), editor);
        Enter("");       // type: the floor's concrete
        Enter("1.5*2");  // quantity
        Enter("3");      // multiplier
        QTableWidget* concrete = form.Grid(1);
        EXPECT_EQ(Cell(concrete, 0, 1), "*");
        EXPECT_EQ(Cell(concrete, 0, 2), "1.5*2");
        EXPECT_EQ(Cell(concrete, 0, 3), "3");
        // 1.5 * 2 = 3 m3 a piece, times 3 pieces.
        EXPECT_EQ(Cell(concrete, 0, 4), "9.000");
        EXPECT_EQ(FocusTarget(), editor);  // on to row 2
        // Escape leaves the window open.
        TypeKey(Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
    }));
    // Saved when the window closed: one footing entry.
    const auto counts = ReadOptCounts(*ReadIfPresent(AppState().WorkDir, kOptCountFile));
    EXPECT_EQ(counts[0], 1);
    const auto entries = ReadOptEntries(*ReadIfPresent(AppState().WorkDir, OptionFileOf(1)), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name.Text(), "F1");
    EXPECT_EQ(entries[0].Multiplier, 2);

    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        // A new entry after the one saved; F1 goes back to it.
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   2");
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "F1");
        EXPECT_EQ(Cell(form.Grid(1), 0, 2), "1.5*2");
        EXPECT_EQ(Cell(form.Grid(1), 0, 4), "9.000");
        // F2 on the last entry stays.
        TypeKey(Qt::Key_F2);
        EXPECT_EQ(messages.LastText(), "これ以上は登録されていません");
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
    }));
}

// A save that fails at closing keeps the window and what was typed, unless the user says to close.
TEST_F(OptCalGui, AFailedSaveAtClosingKeepsTheWindowOpen) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        {
            test::FullDisk full(100);
            messages.Answer({MsgResult::No});
            form.reject();
        }
        EXPECT_EQ(messages.LastText(), "計算式データは保存されていません。保存せずに閉じますか？");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "F1");
    }));
    // The window's own close afterwards saved the entry.
    const auto entries = ReadOptEntries(*ReadIfPresent(AppState().WorkDir, OptionFileOf(1)), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name.Text(), "F1");
}

TEST_F(OptCalGui, CtrlTabInAFieldShowsTheNextMemberType) {
    AppState().LastMemberType = 0;
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        TypeKey(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "基礎柱");
        EXPECT_EQ(form.State().CurMemberType, 2);
    }));
    // Closed on 基礎柱: the member-list window's kind 7 is stored, which opens 基礎柱 again.
    EXPECT_EQ(AppState().LastMemberType, 7);
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "基礎柱");
    }));
}

TEST_F(OptCalGui, F1InTheConcreteEditorShowsTheMemoColumn) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        QTableWidget* concrete = form.Grid(1);
        ClickCellAsUser(concrete, 0, 2);
        ASSERT_EQ(FocusTarget(), form.CellEditor(1));
        const int result = concrete->columnWidth(4);
        EXPECT_GT(result, 0);
        EXPECT_EQ(concrete->columnWidth(5), 0);
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(concrete->columnWidth(5), result);
        EXPECT_EQ(concrete->columnWidth(4), 0);
        EXPECT_EQ(Child<QPushButton>(form, "btConMemo")->text().toStdString(), "Rt");
    }));
}

// Shift+Delete in a cell editor empties its row; the memo cell opens the input method.
TEST_F(OptCalGui, ShiftDeleteEmptiesTheRowAndTheMemoTakesTheInputMethod) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        for (int i = 0; i < 11; ++i) TypeKey(Qt::Key_Return);
        QLineEdit* editor = form.CellEditor(1);
        EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
        Enter("");
        Enter("1.5*2");
        Enter("3");
        QTableWidget* concrete = form.Grid(1);
        ASSERT_EQ(Cell(concrete, 0, 4), "9.000");
        ClickCellAsUser(concrete, 0, 2);
        ASSERT_EQ(FocusTarget(), editor);
        TypeKey(Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(Cell(concrete, 0, 2), "");
        EXPECT_EQ(Cell(concrete, 0, 3), "");
        EXPECT_EQ(Text(editor), "");
        // With the memo shown, its column is typed with the input method open.
        Press(form, "btConMemo");
        ClickCellAsUser(concrete, 0, 5);
        ASSERT_EQ(FocusTarget(), editor);
        EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
        Enter("基礎梁");
        EXPECT_EQ(Cell(concrete, 0, 5), "基礎梁");
    }));
}

// The function keys store and move between entries also while the section page is open.
TEST_F(OptCalGui, FunctionKeysWorkWhileTheSectionPageIsOpen) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btSTR");
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "階段");
        Enter("S1");
        auto* toList = Child<QPushButton>(form, "bnToList");
        ASSERT_TRUE(toList->isEnabled());
        Press(form, "bnToList");
        ASSERT_EQ(toList->text().toStdString(), "キャンセル");
        ASSERT_NE(FocusTarget(), Child<QLineEdit>(form, "edName"));
        TypeKey(Qt::Key_F7);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   2");
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "S1");
    }));
}

// 印刷 without a printer: every entry of the type goes into a new PDF of the project's folder.
TEST_F(OptCalGui, PrintPutsTheTypesEntriesIntoAPdf) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        Enter("2");
        for (int i = 0; i < 10; ++i) TypeKey(Qt::Key_Return);
        Enter("");
        Enter("1.5*2");
        Enter("3");  // a row prints with its multiplier
        Press(form, "Button1");
        // The entry in work is a new one again, after the one printed.
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   2");
    }));
    const auto pdf = PrintFolder() / "計算式.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    const std::string text = test::PdfText(pdf);
    EXPECT_NE(text.find("F1"), std::string::npos) << text;
    EXPECT_NE(text.find("1.5*2"), std::string::npos) << text;
    EXPECT_NE(text.find("9.000"), std::string::npos) << text;  // 1.5 * 2 * 3
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
}

// A type without entries prints nothing: no empty PDF.
TEST_F(OptCalGui, PrintOfATypeWithoutEntriesMakesNoPdf) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Press(form, "Button1");
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
    }));
    EXPECT_FALSE(std::filesystem::exists(PrintFolder() / "計算式.pdf"));
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// A group renamed on its button; the window asks at its close whether the shared copy takes it.
TEST_F(OptCalGui, RenamedGroupIsSavedAlsoAsTheSharedNames) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Press(form, "BitBtn1");
        auto* edit = Child<QLineEdit>(form, "edBuiName");
        ASSERT_EQ(FocusTarget(), edit);
        EXPECT_EQ(Text(edit), "雑１");
        Enter("パラペット");
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(Child<QPushButton>(form, "btZ1")->text().toStdString(), "パラペット");
        messages.Answer({MsgResult::Yes});
    }));
    EXPECT_EQ(Defaults().ZatsuNames[0], "パラペット");
    EXPECT_EQ(messages.LastText(), kZatsuShareQuestion);
    EXPECT_TRUE(std::filesystem::exists(AppState().WorkDir / "ZatsuName.tes"));
    EXPECT_TRUE(std::filesystem::exists(prog.Path() / "ZatsuName.tes"));
}

// A name typed and left with the mouse is not taken; Enter takes it.
TEST_F(OptCalGui, LeavingTheNameWithoutEnterRestoresIt) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        auto* name = Child<QLineEdit>(form, "edName");
        TypeText("X9");
        ClickAt(Child<QLineEdit>(form, "edMemo"), QPoint(5, 5));
        EXPECT_EQ(Text(name), "");
        EXPECT_EQ(form.State().EntryCounts[0], 0);
        ClickAt(name, QPoint(5, 5));
        Enter("X9");
        EXPECT_EQ(Text(name), "X9");
        EXPECT_EQ(form.State().EntryCounts[0], 1);
    }));
}

// The earthwork item list: a slit length is refused outside walls; another item retitles the grid.
TEST_F(OptCalGui, EarthworkItemChoiceRetitlesTheGrid) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Press(form, "btChgN");
        auto* items = Child<QListWidget>(form, "lbxChgBuzai");
        ASSERT_TRUE(items->isVisible());
        ASSERT_EQ(items->count(), 19);
        EXPECT_EQ(items->item(10)->text().toStdString(), "***指定不可");
        items->scrollToItem(items->item(10));
        ClickAt(items->viewport(), items->visualItemRect(items->item(10)).center());
        EXPECT_EQ(messages.LastText(), "指定不可");
        EXPECT_TRUE(items->isVisible());
        items->scrollToItem(items->item(2));
        ClickAt(items->viewport(), items->visualItemRect(items->item(2)).center());  // 残土
        EXPECT_FALSE(items->isVisible());
        EXPECT_EQ(form.Grid(4)->horizontalHeaderItem(1)->text().toStdString(), "残土計算式");
        // A change button while the list is open only closes it.
        Press(form, "btChgN");
        ASSERT_TRUE(items->isVisible());
        Press(form, "btChgN");
        EXPECT_FALSE(items->isVisible());
        EXPECT_EQ(form.Grid(4)->horizontalHeaderItem(1)->text().toStdString(), "残土計算式");
    }));
}

// Ctrl+Tab in a cell editor switches the type as in the header fields; 雑３ goes back to 基礎.
TEST_F(OptCalGui, CtrlTabInACellEditorSwitchesTheType) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Press(form, "btZ3");
        ASSERT_EQ(form.State().CurMemberType, 11);
        ClickCellAsUser(form.Grid(1), 0, 2);
        ASSERT_EQ(FocusTarget(), form.CellEditor(1));
        TypeKey(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form.State().CurMemberType, 1);
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "基礎");
    }));
}

// 同部位間コピー: the rows of another entry of the type come into the shown one.
TEST_F(OptCalGui, CopyWithinTheTypeFillsTheShownEntry) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        for (int i = 0; i < 11; ++i) TypeKey(Qt::Key_Return);
        Enter("");
        Enter("1.5*2");
        TypeKey(Qt::Key_F7);
        Enter("F2");
        EXPECT_EQ(Cell(form.Grid(1), 0, 2), "");
        auto* copy = Child<QComboBox>(form, "cbCopyOpt");
        ClickAt(copy, QPoint(5, 5));
        // The entries stored so far: F2 reaches the list when it is registered.
        ASSERT_EQ(copy->count(), 1);
        EXPECT_EQ(copy->itemText(0).toStdString().rfind("F1(", 0), 0u);
        messages.Answer({MsgResult::Yes});
        TypeKey(Qt::Key_F4);
        TypeKey(Qt::Key_Down);
        TypeKey(Qt::Key_Return);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   2");
        EXPECT_EQ(messages.LastText(), "コピーしてもよろしいですか？");
        EXPECT_EQ(Cell(form.Grid(1), 0, 2), "1.5*2");
    }));
}

// A stair entry made from its section: sizes and a bar row typed on the section page, then
// 計算式作成; the rows are kept and found when the window opens again.
TEST_F(OptCalGui, StairEntryIsGeneratedFromItsSection) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btSTR");
        Enter("S1");
        auto* toList = Child<QPushButton>(form, "bnToList");
        Press(form, "bnToList");
        auto* sizes = Child<QTableWidget>(form, "sgrReBar1Edit");
        ASSERT_EQ(FocusTarget(), sizes);
        // A段S厚, B踏面, C蹴上, D踊S厚, 階段数, 階段巾
        for (const char* size : {"0.15", "0.3", "0.18", "0", "10", "1.2"}) Enter(size);
        EXPECT_EQ(Cell(sizes, 0, 2), "0.300");
        EXPECT_EQ(Cell(sizes, 0, 5).find("10") != std::string::npos, true);
        // Bar row 1 (上主筋, by pitch): D13 at 200, anchorages 40 and 40.
        QTableWidget* bars = Child<QTableWidget>(form, "sgrListEdit");
        ClickCellAsUser(bars, 0, 1);
        ASSERT_EQ(FocusTarget(), Child<QLineEdit>(form, "edStepList"));
        // The editor opens on the cell's text with the caret after it: "D", "@0", "", "".
        for (const char* cell : {"13", "200", "40", "40"}) Enter(cell);
        EXPECT_EQ(Cell(bars, 0, 1), "D13");
        EXPECT_EQ(Cell(bars, 0, 3), "40d");
        Press(form, "bnToFormula");
        EXPECT_EQ(toList->text().toStdString(), "断面リストの入力");
        EXPECT_FALSE(Child<QPushButton>(form, "bnToFormula")->isVisible());
    }));
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btSTR");
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "S1");
        // 段部: tread x riser x steps / 2 x width = 0.3 * 0.18 * 10 / 2 * 1.2 = 0.324.
        EXPECT_EQ(Cell(form.Grid(1), 0, 2), "0.300*0.180*10/2*1.200");
        EXPECT_EQ(Cell(form.Grid(1), 0, 4), "0.324");
        // 段下: the slope sqrt(0.3^2 + 0.18^2) * 10 = 3.4985712, times 0.15 and 1.2 = 0.630.
        EXPECT_EQ(Cell(form.Grid(1), 1, 2), "3.499*0.150*1.200");
        EXPECT_EQ(Cell(form.Grid(1), 1, 4), "0.630");
        // 踏面: 0.3 * 10 steps * 1.2 = 3.6 m2.
        EXPECT_EQ(Cell(form.Grid(2), 0, 2), "0.3*10*1.2");
        EXPECT_EQ(Cell(form.Grid(2), 0, 4), "3.600");
        // The slope with both anchorages; 1.2 m at 200 gives 6 pitches and 7 bars.
        EXPECT_EQ(Cell(form.Grid(3), 0, 1), "D13");
        EXPECT_EQ(Cell(form.Grid(3), 0, 2), "3.499+40d+40d");
        EXPECT_EQ(Cell(form.Grid(3), 0, 6), "7");
    }));
}

// A group's entry: the header's Enter chain ends on 断面リストの入力, whose page shows the parapet;
// キャンセル gives back the sizes the page opened with.
TEST_F(OptCalGui, GroupSectionPageShowsTheParapetAndCancelRestoresIt) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btZ1");
        Enter("P1");
        for (int i = 0; i < 11; ++i) TypeKey(Qt::Key_Return);
        auto* toList = Child<QPushButton>(form, "bnToList");
        ASSERT_EQ(FocusTarget(), toList);
        TypeKey(Qt::Key_Return);
        ASSERT_EQ(toList->text().toStdString(), "キャンセル");
        auto* sizes = Child<QTableWidget>(form, "sgrReBar1Edit");
        ASSERT_EQ(sizes->columnCount(), 7);
        EXPECT_EQ(sizes->horizontalHeaderItem(6)->text().toStdString(), "全長");
        EXPECT_FALSE(Child<QWidget>(form, "pnReBar2Head")->isVisible());
        EXPECT_EQ(Cell(Child<QTableWidget>(form, "sgrListEdit"), 2, 0), "3.縦補強");
        ASSERT_EQ(FocusTarget(), sizes);
        Enter("0.5");
        EXPECT_EQ(Cell(sizes, 0, 1), "0.500");
        Press(form, "bnToList");  // キャンセル
        EXPECT_EQ(toList->text().toStdString(), "断面リストの入力");
        Press(form, "bnToList");
        EXPECT_EQ(Cell(sizes, 0, 1), "0.000");
    }));
}

// The mouse over a mark of the stair picture draws that mark red.
TEST_F(OptCalGui, HoverOverAStairMarkHighlightsIt) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btSTR");
        Enter("S1");
        Press(form, "bnToList");
        auto* picture = Child<QWidget>(form, "pbMice_ReBar1");
        picture->repaint();  // the marks are placed when the picture is drawn
        ASSERT_GT(form.State().LabelAnchors.size(), 1u);
        const CanvasPoint mark = form.State().LabelAnchors[1];
        EXPECT_EQ(form.State().HighlightLabel, 0);
        SendMouse(picture, QEvent::MouseMove, Qt::NoButton, QPoint(mark.x + 2, mark.y));
        EXPECT_EQ(form.State().HighlightLabel, 2);
    }));
}

// 抹消 after its question: the only entry goes and a new entry numbered 1 is shown.
TEST_F(OptCalGui, EraseTakesTheShownEntryAway) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        TypeKey(Qt::Key_F7);
        TypeKey(Qt::Key_F1);
        ASSERT_EQ(Text(Child<QLineEdit>(form, "edName")), "F1");
        messages.Answer({MsgResult::Ok});
        Press(form, "btnErase");
        EXPECT_EQ(messages.LastText(), "F1 を抹消します");
        EXPECT_EQ(form.State().EntryCounts[0], 0);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   1");
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "");
        EXPECT_EQ(FocusTarget(), Child<QLineEdit>(form, "edName"));
    }));
}

// 他の部位からのデータコピー: the footing entries appended to the columns.
TEST_F(OptCalGui, CopyFromAnotherTypeAppendsItsEntries) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        for (int i = 0; i < 11; ++i) TypeKey(Qt::Key_Return);
        Enter("");
        Enter("1.5*2");
        Press(form, "btC");
        ASSERT_EQ(form.State().CurMemberType, 3);
        auto* source = Child<QComboBox>(form, "ComboBox1");
        Press(form, "Button2");
        EXPECT_EQ(messages.LastText(), "コピー元の部位を選択してください。");
        ClickAt(source, QPoint(5, 5));
        ASSERT_EQ(source->count(), 11);
        TypeKey(Qt::Key_F4);
        TypeKey(Qt::Key_Return);  // the first item, 基礎
        EXPECT_EQ(source->currentText().toStdString(), "基礎");
        messages.Answer({MsgResult::Yes});
        Press(form, "Button2");
        EXPECT_EQ(form.State().EntryCounts[2], 1);
        EXPECT_EQ(source->currentText().toStdString(), "コピー元部位選択");
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "F1");
        EXPECT_EQ(Cell(form.Grid(1), 0, 2), "1.5*2");
    }));
}

// Closed on 階段, the window opens on 階段 again; the member lists then open on footings.
TEST_F(OptCalGui, ClosedOnTheStairsTheWindowOpensOnThemAgain) {
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        ShowType(form, "btSTR");
        ASSERT_EQ(form.State().CurMemberType, 8);
    }));
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        EXPECT_EQ(Child<QLabel>(form, "lblSecShow")->text().toStdString(), "階段");
        EXPECT_EQ(form.State().CurMemberType, 8);
        EXPECT_TRUE(Child<QPushButton>(form, "bnToList")->isEnabled());
    }));
}

// A real that is no number in the second footing entry: the window opens naming the file, shows
// the first entry, asks before a change and, told No, leaves the file as it was.
TEST_F(OptCalGui, ADamagedEntryFileIsNamedAndNotWrittenBack) {
    std::vector<OptEntryRecord> entries(2);
    entries[0].Name.Set("F1");
    entries[1].Name.Set("F2");
    std::string bytes = OptEntriesImage(entries);
    const float nan = std::nanf("");
    bytes.replace(OptEntryRecord::Size + 28, 4, reinterpret_cast<const char*>(&nan), 4);  // A of F2
    std::array<int32_t, kOptMemberTypes> counts{};
    counts[0] = 2;
    const auto write = [](const char* name, const std::string& b) {
        std::ofstream(AppState().WorkDir / name, std::ios::binary) << b;
    };
    write(OptionFileOf(1), bytes);
    write(kOptCountFile, OptCountsImage(counts));
    AppState().LastMemberType = 0;
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"計算式データが壊れています。\r\nFootingOptNew2.tes"});
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edNumOpt")), "   2");
        TypeKey(Qt::Key_F1);
        EXPECT_EQ(Text(Child<QLineEdit>(form, "edName")), "F1");
        TypeKey(Qt::Key_F7);  // nothing changed: no question
        EXPECT_EQ(messages.shown.size(), 1u);
        messages.Answer({MsgResult::No});
        Enter("F3");
        EXPECT_EQ(messages.LastText(), kOptRefusedQuestion);
        EXPECT_EQ(form.State().EntryCounts[0], 1);
    }));
    EXPECT_TRUE(*ReadIfPresent(AppState().WorkDir, OptionFileOf(1)) == bytes)
        << "the entry file was rewritten";
    EXPECT_EQ(*ReadIfPresent(AppState().WorkDir, kOptCountFile), OptCountsImage(counts));
}

// Every column of the grids shows its caption and its cells whole, within the grid: the bars
// D10 to D22 and a result of seven figures.
TEST_F(OptCalGui, EveryColumnIsWideEnoughForItsTexts) {
    const char* bars[] = {"", "D10", "D13", "D16", "D19", "D22"};
    for (std::size_t i = 0; i < std::size(bars); ++i) Defaults().MxRangeData.DiaNames[i] = bars[i];
    ASSERT_TRUE(InWindow([&](TOptCal& form) {
        Enter("F1");
        for (int i = 0; i < 11; ++i) TypeKey(Qt::Key_Return);
        Enter("");
        Enter("1234.5*2");
        Enter("3");
        EXPECT_EQ(Cell(form.Grid(1), 0, 4), "7407.000");
        ClickCellAsUser(form.Grid(3), 0, 1);
        ASSERT_EQ(FocusTarget(), form.CellEditor(3));
        for (const char* cell : {"22", "12345.67", "1", "1", "1", "100"}) Enter(cell);
        EXPECT_EQ(Cell(form.Grid(3), 0, 1), "D22");
        ClickCellAsUser(form.Grid(3), 1, 1);
        Enter("10");
        ClickCellAsUser(form.Grid(12), 0, 1);
        Enter("13");
        EXPECT_EQ(Cell(form.Grid(12), 0, 1), "D13");
        for (int32_t g = 1; g <= kOptGrids; ++g) {
            QTableWidget* grid = form.Grid(g);
            SCOPED_TRACE(g);
            int total = 0;
            for (int c = 0; c < grid->columnCount(); ++c) {
                const int width = grid->columnWidth(c);
                total += width;
                if (width == 0) continue;  // the memo or the result, whichever is not shown
                const int caption = grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                    grid->horizontalHeaderItem(c)->text());
                EXPECT_LT(caption, width) << "caption of column " << c;
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QString text = grid->item(r, c)->text();
                    EXPECT_LT(grid->fontMetrics().horizontalAdvance(text) + 4, width)
                        << text.toStdString() << " in column " << c;
                }
            }
            EXPECT_LE(total, grid->viewport()->width());
        }
    }));
}

}  // namespace
}  // namespace tesk
