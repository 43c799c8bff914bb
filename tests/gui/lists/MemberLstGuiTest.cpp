#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "core/lists/LstEntry.h"
#include "gui/base/PagePrinter.h"
#include "gui/lists/MemberLst1.h"
#include "support/ListFixtures.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class MemberLstGui : public ::testing::Test {
  protected:
    MemberLstGui() {
        AppState().WorkDir = work.Path();
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        m.Dir = work.Path();
        for (int i = 0; i < 45; ++i) {
            FootingLstRecord f;
            f.Name.text = "F" + std::to_string(i);
            m.Data.Footings.push_back(f);
        }
        ColumnLstRecord c;
        c.Name.text = "C1";
        m.Data.Columns[3] = {c};
        m.Data.ColumnHoops[3].resize(1);
        m.Data.ColumnAdds[3].resize(1);
        EXPECT_TRUE(WriteLstData(m.Data, m.Dir, kLstFooting));
        EXPECT_TRUE(WriteLstData(m.Data, m.Dir, kLstColumn));
        m.Data = {};
    }
    template <class W>
    W* Child(const char* name) {
        W* w = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Text(const char* edit) { return Child<QLineEdit>(edit)->text().toStdString(); }
    std::string Cell(int row, int col) {
        const QTableWidgetItem* item = Child<QTableWidget>("sgrMember")->item(row, col);
        return item ? item->text().toStdString() : std::string();
    }
    void Select(int top, int left, int bottom, int right) {
        auto* grid = Child<QTableWidget>("sgrMember");
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
    void Trigger(const char* item) { Child<QAction>(item)->trigger(); }

    test::ListGlobals globals{4, 1, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
    ListMenu m;
    TMemberLst form{m};
};

TEST_F(MemberLstGui, OpensOnTheColumnPageForVoidSlabsAndStepsFloors) {
    m.LstKind = kLstVoidSlab;
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "一覧表");
    EXPECT_EQ(Child<QTabWidget>("pcMember")->currentIndex(), 1);
    EXPECT_EQ(m.LstKind, kLstColumn);
    EXPECT_EQ(Text("edfloorM"), "1F");  // floor 1 has no columns
    EXPECT_EQ(Text("edRegNum"), "0");
    Child<QPushButton>("bbUpM")->click();
    EXPECT_EQ(Text("edfloorM"), "2F");
    EXPECT_EQ(Cell(0, 0), "C1");
    Child<QPushButton>("bbDownM")->click();
    EXPECT_EQ(Cell(0, 0), "");
}

TEST_F(MemberLstGui, TheTabsStandRightOverTheGridAndThePrintItemsInTwoColumns) {
    m.LstKind = kLstFooting;
    form.resize(1366, 740);
    form.show();
    QApplication::processEvents();
    // The tabs hold no page of their own: no empty page stands between them and the grid.
    auto* tabs = Child<QTabWidget>("pcMember");
    auto* grid = Child<QTableWidget>("sgrMember");
    EXPECT_LE(tabs->height(), tabs->tabBar()->height() + 4);
    EXPECT_GT(grid->height(), form.height() * 3 / 4);
    // Scope and items of each print item in their own columns, so that they line up.
    const struct {
        const char* item;
        const char* scope;
        const char* items;
    } prints[] = {
        {"N7", "全部位印刷", "全項目"},
        {"N9", "全部位印刷", "鉄筋のみ"},
        {"N12", "部位毎印刷(全階）", "基本データのみ"},
        {"N15", "部位毎印刷（指定階）", "全項目"},
        {"N18", "部位毎印刷（指定階）", "追加部のみ"},
    };
    for (const auto& p : prints) {
        const QStringList columns = Child<QAction>(p.item)->text().split(QLatin1Char('\t'));
        ASSERT_EQ(columns.size(), 2) << p.item;
        EXPECT_EQ(columns[0].toStdString(), p.scope) << p.item;
        EXPECT_EQ(columns[1].toStdString(), p.items) << p.item;
    }
}

TEST_F(MemberLstGui, CopyAndEraseABlockOfFootings) {
    m.LstKind = kLstFooting;
    form.show();
    EXPECT_EQ(Text("edRegNum"), "45");
    EXPECT_EQ(Text("edfloorM"), "全階");
    EXPECT_FALSE(Child<QPushButton>("bbUpM")->isEnabled());
    EXPECT_EQ(Cell(4, 2), "F44");
    EXPECT_FALSE(Child<QLineEdit>("edChoufuku")->isVisibleTo(&form));

    Select(2, 0, 3, 1);  // columns 1-2, rows 3-4
    Trigger("N3");
    Select(0, 0, 0, 0);
    Trigger("N4");
    EXPECT_EQ(Text("edRegNum"), "49");
    EXPECT_EQ(Cell(5, 2), "F2");
    EXPECT_EQ(Cell(8, 2), "F23");
    EXPECT_EQ(Text("edChoufuku"), "重複名称有り");
    EXPECT_TRUE(Child<QLineEdit>("edChoufuku")->isVisibleTo(&form));

    Select(0, 2, 19, 2);  // column 3: entries 40..48
    Trigger("N6");
    EXPECT_EQ(Text("edRegNum"), "40");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(Child<QTableWidget>("sgrMember")->currentRow(), 0);
    LstData back;
    ASSERT_TRUE(ReadLstData(back, work.Path(), kLstFooting));
    EXPECT_EQ(back.Footings.size(), 40u);
    EXPECT_FALSE(Child<QLineEdit>("edChoufuku")->isVisibleTo(&form));
}

TEST_F(MemberLstGui, PrintsTheBaseDataOfTheFloorShownIntoThePdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    m.LstKind = kLstFooting;
    form.show();
    Trigger("N16");
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "基礎のデータを印刷します。　　　　　（基本データのみ）");
    const auto pdf = PrintFolder() / "リスト一覧.pdf";
    EXPECT_EQ(messages.LastText(), PdfFallbackText(pdf));
    EXPECT_EQ(test::PdfPageCount(pdf), 2);  // 45 footings: 30 and 15
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
    const std::string text = test::PdfText(pdf);
    for (const char* expected : {"基礎 < 基本データ >", "ｻｲｽﾞX", "F0", "F29", "F44"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The whole print of every list with entered figures: every text stays inside its cell.
TEST_F(MemberLstGui, EveryListPrintsItsTextsInsideTheirCells) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    for (const int32_t kind : {kLstFooting, kLstColumn}) ASSERT_TRUE(ReadLstData(m.Data, m.Dir, kind));
    auto& dias = Defaults().MxRangeData.DiaNames;
    dias[3] = "D10";
    dias[4] = "D13";
    WallLstRecord w;
    w.Name.text = "W18";
    w.TopThickness = w.BottomThickness = 0.18f;
    w.Rows[0] = {4, 0, 200, 0, 1, {}, 1, 0};
    m.Data.Walls = {w};
    SlabLstRecord s;
    s.Name.text = "S1";
    s.Thickness = 0.15f;
    s.Rows[0] = {4, 0, 12, 0, 0, {}, 1, 0};
    SlabVoidPartRecord v;
    for (auto& t : v.EndTexts) t.text = "S/4";
    m.Data.Slabs = {s};
    m.Data.SlabVoids = {v};
    GirderLstRecord g;
    g.Name.text = "G1";
    g.StrShape = 1;
    g.Rows[0] = {4, 0, 4, 0, 0, {}, 1, 0};
    m.Data.Girders[3] = std::vector<GirderLstRecord>(12, g);
    m.Data.Nunos[3].resize(12);
    for (const int32_t kind : {kLstWall, kLstSlab, kLstGirder})
        ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kind));
    m.Data = {};
    m.LstKind = kLstFooting;
    form.show();
    Trigger("N7");
    const auto pdf = PrintFolder() / "リスト一覧.pdf";
    ASSERT_EQ(messages.LastText(), PdfFallbackText(pdf));
    const std::string text = test::PdfText(pdf);
    for (const char* expected :
         {"0.180", "捨コ厚", "地業厚", "端部設定上筋", "コンクリ種類は仕様による", "G1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(test::PdfWordsOnRuledLines(pdf), std::vector<std::string>{});
}

TEST_F(MemberLstGui, ACancelledConfirmationPrintsNothing) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    m.LstKind = kLstFooting;
    form.show();
    messages.Answer({MsgResult::Cancel});
    Trigger("N7");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "全部位を全階印刷します！<全項目>");
    EXPECT_FALSE(std::filesystem::exists(PrintFolder() / "リスト一覧.pdf"));
}

TEST_F(MemberLstGui, ADamagedListFileShowsItsMessageAndWhatCouldBeRead) {
    work.Write(kSecNumFile, test::CountTable({{SecNumTable::kWall, 5}}));
    work.Write(kWallLstFile, RecordImage(test::Named<WallLstRecord>("W1")));  // one record of five
    m.LstKind = kLstWall;
    form.show();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kLstDataBroken) + "\r\n" + kWallLstFile +
                                                         "\r\n" + kSecNumFile + kLstCountsDisagree});
    EXPECT_EQ(Text("edRegNum"), "1");
    EXPECT_EQ(Cell(0, 0), "W1");
}

}  // namespace
}  // namespace tesk
