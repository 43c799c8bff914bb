#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "core/base/ShiftJis.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/lists/TateguCsv.h"
#include "core/lists/TateguEntry.h"
#include "core/lists/TateguPrint.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/lists/Tategu1.h"
#include "support/ListFixtures.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

class TateguGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        AppState().WallTypeMode = 0;
    }

    static QTableWidget* Grid(const Tfm_Tategu& form) {
        auto* grid = form.findChild<QTableWidget*>("sgrTategu");
        EXPECT_NE(grid, nullptr);
        return grid;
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

    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(TateguGui, EnteredTypesAreSavedAtClose) {
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    ASSERT_EQ(grid->rowCount(), 1000);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text().toStdString(), "建具名称");
    EXPECT_EQ(Cell(grid, 0, 0), "001");
    EXPECT_EQ(Cell(grid, 999, 0), "000");

    Enter(grid, 0, 2, "D12");
    EXPECT_EQ(Cell(grid, 0, 1), "01");
    EXPECT_EQ(grid->currentColumn(), 4);
    Enter(grid, 0, 4, "0.9");
    Enter(grid, 0, 5, "2.1");
    EXPECT_EQ(Cell(grid, 0, 4), "0.900");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(Cell(grid, 1, 2), "D");  // ready for the next number

    Enter(grid, 1, 2, "FX1");
    EXPECT_EQ(messages.LastText(), kTateguReservedMessage);
    EXPECT_EQ(Cell(grid, 1, 2), "");
    Enter(grid, 1, 4, "100");
    EXPECT_EQ(messages.LastText(), kTateguSizeMessage);
    EXPECT_EQ(grid->currentColumn(), 4);

    // Enter in the cell editor works the same.
    grid->setCurrentCell(1, 2);
    grid->editItem(grid->item(1, 2));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("1A");
    SendKeyClick(editor, Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), kTateguLetterMessage);
    EXPECT_EQ(Cell(grid, 1, 2), "1A");
    EXPECT_EQ(grid->currentColumn(), 2);

    form.reject();
    EXPECT_FALSE(form.isVisible());
    const std::vector<TategRecord> types = ReadTategFile(work.Path());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Name, "D12");
    EXPECT_EQ(types[0].Shape, "01");
    EXPECT_EQ(types[0].Sizes[0], "0.900");
    EXPECT_EQ(types[0].Sizes[1], "2.100");
}

// Typed into the open cell editor as a keyboard does: Enter checks the new text once.
TEST_F(TateguGui, EnterInTheCellEditorChecksTheTypedTextOnce) {
    test::QtLog log;
    Tfm_Tategu form;
    ASSERT_TRUE(ShowActive(&form));
    QTableWidget* grid = Grid(form);
    ClickCellAsUser(grid, 0, 2);
    TypeText("SD2");
    TypeKey(Qt::Key_Return);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_EQ(Cell(grid, 0, 2), "SD2");
    EXPECT_EQ(Cell(grid, 0, 1), "01");
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 4);  // the wall beam is skipped

    TypeText("0.8");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Cell(grid, 0, 4), "0.800");
    EXPECT_EQ(Cell(grid, 0, 5), "");
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 5);  // size b ends shape 1

    TypeText("2.1");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Cell(grid, 0, 5), "2.100");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(Cell(grid, 1, 2), "SD");  // ready for the next number
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();

    form.reject();
    const std::vector<TategRecord> types = ReadTategFile(work.Path());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Name, "SD2");
    EXPECT_EQ(types[0].Sizes[0], "0.800");
    EXPECT_EQ(types[0].Sizes[1], "2.100");
}

// Esc is no key of the window: it neither closes it nor loses the row being typed, with the cell
// editor open or not.
TEST_F(TateguGui, EscapeKeepsTheWindowAndTheRowBeingTyped) {
    Tfm_Tategu form;
    ASSERT_TRUE(ShowActive(&form));
    QTableWidget* grid = Grid(form);
    ClickCellAsUser(grid, 0, 2);
    TypeText("SD2");
    TypeKey(Qt::Key_Return);
    TypeText("0.8");
    TypeKey(Qt::Key_Return);
    TypeText("2.");
    TypeKey(Qt::Key_Escape);  // the editor is open
    EXPECT_TRUE(form.isVisible());
    TypeKey(Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(std::filesystem::exists(work.Path() / kTategFile));
    EXPECT_EQ(Cell(grid, 0, 2), "SD2");
    EXPECT_EQ(Cell(grid, 0, 4), "0.800");
    ASSERT_EQ(grid->currentRow(), 0);
    ASSERT_EQ(grid->currentColumn(), 5);
    TypeText("2.1");
    TypeKey(Qt::Key_Return);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    form.close();  // the close button saves the row
    EXPECT_FALSE(form.isVisible());
    const std::vector<TategRecord> types = ReadTategFile(work.Path());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Name, "SD2");
    EXPECT_EQ(types[0].Sizes[1], "2.100");
}

TEST_F(TateguGui, DuplicatedNamesKeepTheWindowOpenAndRowKeysMoveRows) {
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    for (int row : {0, 1}) {
        grid->item(row, 2)->setText("W1");
        grid->item(row, 1)->setText("01");
        grid->item(row, 4)->setText("1");
    }
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.LastText(), std::string(kTateguCloseDuplicateMessage) + "\r\nW1");

    grid->setCurrentCell(0, 2);
    SendKeyClick(grid, Qt::Key_F1);
    EXPECT_EQ(Cell(grid, 0, 2), "");
    EXPECT_EQ(Cell(grid, 1, 2), "W1");
    EXPECT_EQ(grid->currentRow(), 999);
    EXPECT_EQ(grid->rowAt(0), 0);  // the view stays where it was
    grid->setCurrentCell(1, 2);
    SendKeyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Cell(grid, 1, 2), "W1");
    EXPECT_EQ(Cell(grid, 2, 2), "");

    form.reject();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(ReadTategFile(work.Path()).size(), 1u);
}

TEST_F(TateguGui, ADamagedListIsOverwrittenOnlyWhenConfirmed) {
    const std::string damaged("\x05\x00\x00\x00", 4);  // five types, none there
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        work.Write(kTategFile, damaged);
        messages.Answer({answer});
        Tfm_Tategu form;
        form.show();
        EXPECT_EQ(messages.LastText(), kTateguBrokenMessage);
        EXPECT_EQ(Cell(Grid(form), 0, 2), "");
        form.reject();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(messages.LastText(), kTateguOverwriteQuestion);
        if (answer == MsgResult::No)
            EXPECT_EQ(work.Read(kTategFile), damaged);
        else
            EXPECT_EQ(work.Read(kTategFile), std::string(4, '\0'));  // the empty list
    }
}

// Types W1..Wn of shape 01 in Tateg.tes.
void StoreTypes(const test::TempDir& work, int n) {
    TateguRows rows = EmptyTateguRows();
    for (int i = 0; i < n; ++i)
        rows[static_cast<std::size_t>(i)].Type = {
            "W" + std::to_string(i + 1), "01", {"1.000", "0.000", "", "", ""}, {}};
    Tategu_Write(work.Path(), rows, false);
}

TEST_F(TateguGui, ACsvFileIsImportedWithItsBadLinesListedAndSavedAtClose) {
    work.Write(kTateguCsvFile, Utf8ToSjis("形,建具名称,a,b\r\n1,\"D1\",0.9,2.1\r\n17,D2,1,1\r\n1,D1,1,1\r\n"
                                          "14,R1,1,2,0.5,,,1\r\n") +
                                   "1,D\x85\x40,1,1\r\n");
    StoreTypes(work, 3);  // replaced by the import
    messages.Answer({MsgResult::Yes});
    {
        Tfm_Tategu form;
        form.show();
        QTableWidget* grid = Grid(form);
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_EQ(messages.Texts()[0], kTateguCsvQuestion);
        EXPECT_EQ(messages.Texts()[1], std::string(kTateguCsvRejectedMessage) + "\r\n3行目：" +
                                           kTateguShapeMessage + "\r\n4行目：" + kTateguDuplicateMessage +
                                           "\r\n6行目：" + kTateguCsvBytesMessage);
        EXPECT_EQ(Cell(grid, 0, 1), "01");
        EXPECT_EQ(Cell(grid, 0, 2), "D1");
        EXPECT_EQ(Cell(grid, 0, 5), "2.100");
        EXPECT_EQ(Cell(grid, 0, 9), "0");
        EXPECT_EQ(Cell(grid, 1, 2), "R1");
        EXPECT_EQ(Cell(grid, 1, 6), "0.500");
        EXPECT_EQ(Cell(grid, 1, 9), "1");
        EXPECT_EQ(Cell(grid, 2, 2), "");
        form.reject();
        EXPECT_FALSE(form.isVisible());
    }
    messages.shown.clear();
    Tfm_Tategu again;
    again.show();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();  // the file was offered once
    QTableWidget* grid = Grid(again);
    EXPECT_EQ(Cell(grid, 0, 2), "D1");
    EXPECT_EQ(Cell(grid, 1, 2), "R1");
    EXPECT_EQ(Cell(grid, 1, 9), "1");
    EXPECT_EQ(Cell(grid, 2, 2), "");
    EXPECT_EQ(ReadTategFile(work.Path()).size(), 2u);
}

TEST_F(TateguGui, PrintWithoutAPrinterWritesThePagesIntoAPdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    Building().ProjectHeader.Name = "試験物件";
    StoreTypes(work, 61);
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    grid->item(61, 2)->setText("N62");  // no shape: stays in the grid, not printed
    grid->item(61, 4)->setText("1");
    auto* print = form.findChild<QAction*>("Print1");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text().toStdString(), "印刷");
    print->trigger();
    const auto pdf = PrintFolder() / (std::string(kTateguPrintTitle) + ".pdf");
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 2);
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
    const std::string text = test::PdfText(pdf);
    for (const char* expected : {"建具開口", "試験物件", "建具名称", "W1", "W60", "W61", "1.000", "..."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("N62"), std::string::npos);
    EXPECT_EQ(Cell(grid, 61, 2), "");  // the grid shows the saved list again
    form.reject();
}

TEST_F(TateguGui, AnEmptyListPrintsNothing) {
    Tfm_Tategu form;
    form.show();
    form.findChild<QAction*>("Print1")->trigger();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_FALSE(std::filesystem::exists(PrintFolder() / (std::string(kTateguPrintTitle) + ".pdf")));
    form.reject();
}

TEST_F(TateguGui, DuplicatedNamesAreNeitherPrintedNorSaved) {
    StoreTypes(work, 2);
    const std::string stored = work.Read(kTategFile);
    Tfm_Tategu form;
    form.show();
    QTableWidget* grid = Grid(form);
    grid->item(1, 2)->setText("W1");
    form.findChild<QAction*>("Print1")->trigger();
    EXPECT_EQ(messages.LastText(), std::string(kTateguCloseDuplicateMessage) + "\r\nW1");
    EXPECT_EQ(work.Read(kTategFile), stored);
    EXPECT_FALSE(std::filesystem::exists(PrintFolder() / (std::string(kTateguPrintTitle) + ".pdf")));
    grid->item(1, 2)->setText("W2");
    form.reject();
}

TEST_F(TateguGui, ARenamedStoredNameIsRenamedInThePlanAtClose) {
    StoreTypes(work, 1);
    TateguRows rows;
    Tategu_Read(work.Path(), rows);
    rows[0].Type.Name = "FX1";
    Tategu_Write(work.Path(), rows, false);
    FixRecord fix;
    fix.Name.Set("FX1");
    RecordWriter plan;
    WriteList(plan, std::vector<FixRecord>{fix});
    work.Write(FixAllFileName(2), plan.Bytes());
    messages.shown.clear();

    Tfm_Tategu form;
    form.show();
    EXPECT_EQ(messages.LastText(), "TeskではFXの記号は使用できませんので、TGに変更しました。");
    EXPECT_EQ(Cell(Grid(form), 0, 2), "TG1");
    EXPECT_EQ(work.Read(FixAllFileName(2)), plan.Bytes());  // nothing written before the save
    form.reject();
    const std::string bytes = work.Read(FixAllFileName(2));
    RecordReader in(bytes);
    const auto fixes = ReadList<FixRecord>(in, 10);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].Name.Text(), "TG1");
    EXPECT_EQ(ReadTategFile(work.Path())[0].Name, "TG1");
}

TEST_F(TateguGui, TheViewStartsNearTheLastStoredType) {
    struct Case {
        int stored, topRow;
    } cases[] = {{0, 0}, {10, 0}, {11, 5}, {20, 14}};
    for (const auto& c : cases) {
        StoreTypes(work, c.stored);
        Tfm_Tategu form;
        form.resize(900, 700);
        form.show();
        EXPECT_EQ(Grid(form)->rowAt(0), c.topRow) << c.stored;
        form.reject();
    }
}

TEST_F(TateguGui, WallBeamsArePickedFromTheGirdersInTheWallTypeMode) {
    test::ListGlobals floors(2, 0);
    std::vector<GirderLstRecord> girders;
    for (const char* name : {"WG2", "WG1", "WG2"})
        girders.push_back(test::PatternRecord<GirderLstRecord>(1, name));
    work.Write(kGirderLstFile, test::Images(girders));
    work.Write(kSecNumFile, test::CountTable({{101, 1}, {102, 2}}));

    for (int mode : {0, 7391}) {
        SCOPED_TRACE(mode);
        AppState().WallTypeMode = mode;
        Tfm_Tategu form;
        form.show();
        QTableWidget* grid = Grid(form);
        auto* panel = form.findChild<QWidget*>("Panel1");
        auto* list = form.findChild<QListWidget*>("lbxWallG");
        auto* advice = form.findChild<QToolButton*>("btAdvice");
        ASSERT_TRUE(panel && list && advice);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(advice->isVisible(), mode != 0);
        EXPECT_EQ(grid->columnWidth(3) == 0, mode == 0);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text().toStdString(), "WG1");

        ClickCell(grid, 4, 3, true);
        EXPECT_EQ(panel->isVisible(), mode != 0);
        grid->setCurrentCell(4, 3);
        Q_EMIT list->itemClicked(list->item(1));
        EXPECT_EQ(Cell(grid, 4, 3), mode ? "WG2" : "");
        EXPECT_EQ(grid->currentRow(), mode ? 5 : 4);

        messages.shown.clear();
        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(advice, &tabbedIn);
        QFocusEvent windowBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(advice, &windowBack);
        EXPECT_LE(messages.shown.size(), 1u);
        if (mode)
            EXPECT_EQ(messages.LastText(), kTateguAdviceMessage);
        else
            EXPECT_TRUE(messages.shown.empty());
        form.findChild<QPushButton*>("Button1")->click();
        EXPECT_FALSE(panel->isVisible());
        grid->item(4, 3)->setText("");
        form.reject();
    }
}

// Every heading shows whole ("開口周りコ型補強 1:有 0:無" was cut at both ends) and the columns
// stay inside the grid, with the wall-beam column and without it.
TEST_F(TateguGui, EveryHeadingShowsWholeInsideTheGrid) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        AppState().WallTypeMode = mode;
        Tfm_Tategu form;
        ASSERT_TRUE(ShowActive(&form));
        const QTableWidget* grid = Grid(form);
        const QHeaderView* header = grid->horizontalHeader();
        int right = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << header->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            right += header->sectionSize(c);
        }
        EXPECT_LE(right, grid->viewport()->width());
        form.reject();
    }
}

TEST(TateguMenu, OpeningsButtonOpensTheWindow) {
    test::TempDir prog;
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    std::filesystem::create_directories(AppState().WorkDir);
    std::ofstream(AppState().WorkDir / "Bukken.tes") << "x";
    AppState().ProjectName = "試験";
    bool opened = false;
    std::string caption;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Tfm_Tategu*>(w); form && form->isVisible()) {
                opened = true;
                caption = form->windowTitle().toStdString();
                form->reject();
            }
    });
    menu.Button(WorkButton::Button7)->click();
    EXPECT_TRUE(opened) << msgs.LastText();
    EXPECT_EQ(caption, "実寸・定尺積算（TeskQD7W）・建具開口 （ 試験 ）");
}

}  // namespace
}  // namespace tesk
