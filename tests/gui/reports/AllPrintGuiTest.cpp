#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>

#include "core/reports/AllPrintRun.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/PagePrinter.h"
#include "gui/reports/Tesk_allPrint.h"
#include "support/AllPrintProjects.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

BukkenMainRecord Header(const char* building) {
    BukkenMainRecord h;
    h.KgFlag.Set("1");
    h.ConcreteNames[0].Set("Fc21");
    h.BuildingArea.Set(building);
    h.DiaNames[0].Set("D10");
    h.UnitWeights[0].Set("0.56");
    h.LossRates[0].Set("5");
    return h;
}

// A project with concrete and bars in 柱 (BuiIndex 5).
std::unique_ptr<ResultOut4Record> Result(const char* concrete, const char* bars) {
    auto r = std::make_unique<ResultOut4Record>();
    r->ConcreteTypeTotal[5][0].Set(concrete);
    r->ConcreteSumByType[5].Set(concrete);
    r->ConcreteGrandTotal[0].Set(concrete);
    r->ConcreteSum.Set(concrete);
    r->RebarTypeTotal[5][0].Set(bars);
    r->RebarGrandTotal[0].Set(bars);
    r->RebarSumKg.Set(bars);
    r->RebarSumKg2.Set(bars);
    return r;
}

template <class T>
T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The tree's row of the folder, once the model has read it and the row is scrolled into view.
QModelIndex Shown(QTreeView* tree, const std::filesystem::path& folder) {
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QModelIndex index = model->index(QString::fromStdString(folder.string()));
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 5000 && !tree->viewport()->rect().contains(tree->visualRect(index).center())) {
        tree->scrollTo(index);
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return index;
}

void ClickFolder(QTreeView* tree, const std::filesystem::path& folder) {
    const QModelIndex index = Shown(tree, folder);
    ASSERT_TRUE(tree->viewport()->rect().contains(tree->visualRect(index).center())) << folder;
    ClickAt(tree->viewport(), tree->visualRect(index).center());
}

void ClickButton(QWidget& form, const char* name) {
    QPushButton* b = Child<QPushButton>(form, name);
    ClickAt(b, b->rect().center());
}

TEST(AllPrintGui, TheMenuOpensTheWindowThatPrintsTheSumsOfTwoProjects) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::TempDir prog, root;
    test::WriteAllPrintProject(root, "A", Header("50"), *Result("10.25", "100.50"));
    test::WriteAllPrintProject(root, "B", Header("30.5"), *Result("2.5", "0.255"));
    test::ScriptedMessages msgs;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();  // the deferred New
    ASSERT_TRUE(menu.mn_Smn_311->isEnabled());
    AppState().LastProjectFolder = root.Path();  // the tree opens there
    bool driven = false;
    QTimer::singleShot(0, [&] {
        Tfm_All_Print_Form* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Tfm_All_Print_Form*>(w); f && f->isVisible()) form = f;
        ASSERT_NE(form, nullptr);
        // Closed whatever happens below, so that the menu's call returns.
        struct Close {
            Tfm_All_Print_Form* form;
            ~Close() { form->reject(); }
        } close{form};
        EXPECT_EQ(form->windowTitle().toStdString(), "実寸・定尺積算（TeskQD7W）");
        ASSERT_TRUE(ShowActive(form));
        auto* tree = Child<QTreeView>(*form, "ftvp_file11");
        ClickFolder(tree, root / "A");
        EXPECT_EQ(Child<QLabel>(*form, "pn_File11")->text().toStdString(), "A");
        ClickButton(*form, "bt_File31");
        ClickFolder(tree, root / "B");
        ClickButton(*form, "bt_File31");
        auto* grid = Child<QTableWidget>(*form, "sgr_Prt_21");
        EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "物件名");
        EXPECT_EQ(grid->item(20, 0)->text().toStdString(), "020");
        EXPECT_EQ(grid->item(1, 1)->text().toStdString(), "A");
        EXPECT_EQ(grid->item(2, 1)->text().toStdString(), "B");
        EXPECT_EQ(grid->item(2, 2)->text().toStdString(), (root / "B").string() + "/");
        ClickButton(*form, "bt_File35");
        const auto pdf = PrintFolder() / (std::string(kAllPrintTitle) + ".pdf");
        EXPECT_EQ(msgs.LastText(), PdfFallbackText(pdf));
        // The one sheet, the quantity page and the rebar page.
        EXPECT_EQ(test::PdfPageCount(pdf), 3);
        const std::string text = test::PdfText(pdf);
        // Concrete 10.25 + 2.5 = 12.75; bars 100.50 + 0.255 = 100.755 raised to 100.76; the
        // building area 50 + 30.5 = 80.50.
        for (const char* expected : {"部位別総集計表＜統合＞", "12.75", "100.76", "80.50", "D10", "Fc21"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
        driven = true;
    });
    menu.mn_Smn_311->trigger();
    EXPECT_TRUE(driven);
}

TEST(AllPrintGui, RowsChosenInTheGridAreRemovedAndTheirNumbersStay) {
    test::TempDir root;
    for (const char* name : {"A", "B", "C"})
        test::WriteAllPrintProject(root, name, Header("1"), *Result("1", "1"));
    test::ScriptedMessages msgs;
    AppState().LastProjectFolder = root.Path();
    Tfm_All_Print_Form form;
    ASSERT_TRUE(ShowActive(&form));
    auto* tree = Child<QTreeView>(form, "ftvp_file11");
    // The start folder holds no project.
    EXPECT_EQ(Child<QLabel>(form, "lbl_File11")->text().toStdString(), "物件データが存在しません。");
    for (const char* name : {"A", "B", "C"}) {
        ClickFolder(tree, root / name);
        ClickButton(form, "bt_File31");
    }
    EXPECT_TRUE(Child<QLabel>(form, "lbl_File11")->text().isEmpty());
    auto* grid = Child<QTableWidget>(form, "sgr_Prt_21");
    // Rows 1 and 2 chosen with a click and Shift+Down, then 物件取消.
    ClickCellAsUser(grid, 1, 1);
    TypeKey(Qt::Key_Down, Qt::ShiftModifier);
    ClickButton(form, "bt_File32");
    for (int r : {1, 2}) {
        EXPECT_TRUE(grid->item(r, 1)->text().isEmpty()) << r;
        EXPECT_TRUE(grid->item(r, 2)->text().isEmpty()) << r;
    }
    EXPECT_EQ(grid->item(1, 0)->text().toStdString(), "001");
    EXPECT_EQ(grid->item(3, 1)->text().toStdString(), "C");
    EXPECT_EQ(form.List().Slot(3).Name, "C");
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    form.reject();
}

// A total too large for the pages stops the run with the program's message before anything is
// printed; the window stays open with its list.
TEST(AllPrintGui, ASumTooLargeToPrintIsNamedAndNothingIsPrinted) {
    test::TempDir root;
    test::WriteAllPrintProject(root, "A", Header("1"), *Result("1", "1"));
    test::WriteAllPrintProject(root, "B", Header("1"), *Result("1e308", "1"));
    test::ScriptedMessages msgs;
    AppState().LastProjectFolder = root.Path();
    Tfm_All_Print_Form form;
    ASSERT_TRUE(ShowActive(&form));
    auto* tree = Child<QTreeView>(form, "ftvp_file11");
    for (const char* name : {"A", "B"}) {
        ClickFolder(tree, root / name);
        ClickButton(form, "bt_File31");
    }
    ClickButton(form, "bt_File35");
    ASSERT_EQ(msgs.shown.size(), 1u) << msgs.LastText();
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(msgs.LastText(),
              std::string("B（ResultOut4.tes）のコンクリート（Fc21）") + kAllPrintTooLargeText);
    EXPECT_FALSE(std::filesystem::exists(PrintFolder() / (std::string(kAllPrintTitle) + ".pdf")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.List().Slot(2).Name, "B");
    form.reject();
}

// The tree opens at the start folder, scrolled so that its row is in view, and keeps it there
// while rows come in above it, as the folders load after the window is shown.
TEST(AllPrintGui, TheTreeOpensScrolledToTheStartFolder) {
    test::TempDir root;
    test::WriteAllPrintProject(root, "z/検証ビル", Header("1"), *Result("1", "1"));
    AppState().LastProjectFolder = (root / "z" / "検証ビル").string();
    test::ScriptedMessages msgs;
    Tfm_All_Print_Form form;
    ASSERT_TRUE(ShowActive(&form));
    auto* tree = Child<QTreeView>(form, "ftvp_file11");
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QModelIndex index = model->index(QString::fromStdString((root / "z" / "検証ビル").string()));
    const auto inView = [&] {
        const QRect row = tree->visualRect(index);
        return row.isValid() && tree->viewport()->rect().contains(row);
    };
    const auto waitFor = [](const std::function<bool()>& done) {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 5000 && !done()) QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
    };
    waitFor(inView);
    EXPECT_TRUE(inView());
    EXPECT_EQ(tree->currentIndex(), index);
    EXPECT_EQ(Child<QLabel>(form, "pn_File11")->text().toStdString(), "z/検証ビル");
    // Eighty folders that sort before it come in: far more rows than the tree shows.
    for (int i = 0; i < 80; ++i) std::filesystem::create_directories(root / ("a" + std::to_string(100 + i)));
    const QModelIndex folder = model->index(QString::fromStdString(root.Path().string()));
    waitFor([&] { return model->rowCount(folder) == 81; });
    ASSERT_EQ(model->rowCount(folder), 81);
    waitFor(inView);
    EXPECT_TRUE(inView());
    form.reject();
}

// Folders whose long names differ only at their ends are told apart in the tree, each with its
// whole name as tooltip; a project's work folder is not in the tree.
TEST(AllPrintGui, TheTreeTellsLongNamesApartAndHidesTheWorkFolder) {
    test::TempDir root;
    const std::string stem = "検証ビル新築工事第一期工区鉄筋コンクリート造事務所棟";
    for (const char* end : {"Ａ", "Ｂ", "Ｃ"})
        test::WriteAllPrintProject(root, stem + end, Header("1"), *Result("1", "1"));
    root.Write(stem + "Ａ/Tmp/" + kMarkerFileName, "work\r\n");
    test::ScriptedMessages msgs;
    AppState().LastProjectFolder = (root / (stem + "Ａ")).string();
    Tfm_All_Print_Form form;
    ASSERT_TRUE(ShowActive(&form));
    auto* tree = Child<QTreeView>(form, "ftvp_file11");
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QModelIndex a = Shown(tree, root / (stem + "Ａ")), b = Shown(tree, root / (stem + "Ｂ")),
                      c = Shown(tree, root / (stem + "Ｃ"));
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 5000 && model->rowCount(a) < 1)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(model->rowCount(a), 1);
    EXPECT_TRUE(tree->isRowHidden(0, a));
    EXPECT_TRUE(tree->visualRect(model->index(0, 0, a)).isEmpty());
    // Neither row is the current one, so both are painted alike but for their texts.
    ASSERT_EQ(tree->currentIndex(), a);
    for (const QModelIndex& row : {b, c})
        EXPECT_EQ(model->data(row, Qt::ToolTipRole).toString(), model->fileName(row));
    EXPECT_NE(tree->viewport()->grab(tree->visualRect(b)).toImage(),
              tree->viewport()->grab(tree->visualRect(c)).toImage());
    form.reject();
}

// Two projects whose folders differ only at their ends are told apart in the folder column:
// it keeps the end of each path and gives the whole path as its tooltip.
TEST(AllPrintGui, TheFolderColumnShowsTheEndsOfLongPaths) {
    test::TempDir root;
    const std::string common = "物件フォルダー/検証ビル群の長い共通部分/" + std::string(60, 'x');
    for (const char* name : {"A", "B"})
        test::WriteAllPrintProject(root, common + "/" + name, Header("1"), *Result("1", "1"));
    test::ScriptedMessages msgs;
    AppState().LastProjectFolder = (root / common).string();
    Tfm_All_Print_Form form;
    ASSERT_TRUE(ShowActive(&form));
    auto* tree = Child<QTreeView>(form, "ftvp_file11");
    for (const char* name : {"A", "B"}) {
        ClickFolder(tree, root / common / name);
        ClickButton(form, "bt_File31");
    }
    auto* grid = Child<QTableWidget>(form, "sgr_Prt_21");
    QApplication::processEvents();
    const auto cell = [&](int row) {
        return grid->viewport()->grab(grid->visualItemRect(grid->item(row, 2))).toImage();
    };
    // Rows 1 and 2 are not the current row, so both are painted alike but for their texts.
    grid->setCurrentCell(5, 1);
    QApplication::processEvents();
    EXPECT_NE(cell(1), cell(2));
    for (int row : {1, 2}) {
        const std::string folder = (root / common / (row == 1 ? "A" : "B")).string() + "/";
        EXPECT_EQ(grid->item(row, 2)->text().toStdString(), folder);
        EXPECT_EQ(grid->item(row, 2)->toolTip().toStdString(), folder);
    }
    form.reject();
}

}  // namespace
}  // namespace tesk
