#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstMenuMoves.h"
#include "core/lists/LstNavigation.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"
#include "gui/app/SecondMenu1.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

GirderLstRecord Girder(const std::string& name, float width) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections[0].Width = width;
    return g;
}

class ListMenuGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Building().FloorNames[3] = "RF";
        WriteGirders();
    }

    void WriteGirders() {
        LstData data;
        data.Girders[1] = {Girder("FG1", 0.3f), Girder("FG2", 0.35f)};
        data.Girders[2] = {Girder("G1", 0.4f)};
        data.Nunos[1].resize(2);
        data.Nunos[2].resize(1);
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstGirder));
    }

    template <class W>
    W* Find(const TListMenu& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void SendFocus(QWidget* target, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(target, &e);
    }
    // Types a name into the name box and confirms it.
    void EnterName(const TListMenu& form, const char* name) {
        QLineEdit* edit = Find<QComboBox>(form, "cbLstName")->lineEdit();
        edit->setText(QString::fromUtf8(name));
        SendKeyClick(edit, Qt::Key_Return);
    }
    std::string NameShown(const TListMenu& form) {
        return Find<QComboBox>(form, "cbLstName")->currentText().toStdString();
    }
    std::string NumberShown(const TListMenu& form) {
        return Find<QLineEdit>(form, "edNumber")->text().toStdString();
    }

    static std::vector<std::string> Items(const QComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
        return items;
    }

    // The work folder becomes `project`, a copy of `work` whose `file` holds `bytes` (is removed
    // without them).
    void UseDamagedCopy(const test::TempDir& project, const char* file,
                        const std::optional<std::string>& bytes) {
        AppState().WorkDir = project.Path();
        std::filesystem::copy(work.Path(), project.Path());
        if (bytes)
            project.Write(file, *bytes);
        else
            std::filesystem::remove(project / file);
    }

    test::ListGlobals globals{3, 0, 2};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuGui, OpensOnTheLastTypeAtTheEndOfFloorOne) {
    AppState().LastMemberType = kLstGirder;
    AppState().ProjectName = "ビル";
    TListMenu form;
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "リスト部  (ビル)");
    auto* pages = Find<QTabWidget>(form, "pcListControl");
    // Seven pages and the void-slab page, whose tab a project without void slabs does not show.
    ASSERT_EQ(pages->count(), 8);
    EXPECT_EQ(pages->tabText(0).toStdString(), " 基礎 ");
    EXPECT_EQ(pages->tabText(6).toStdString(), "基礎柱");
    EXPECT_FALSE(pages->isTabVisible(kLstVoidSlab - 1));
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(AppState().CurrentFloor, 1);

    auto* names = Find<QComboBox>(form, "cbLstName");
    EXPECT_EQ(Items(names), (std::vector<std::string>{"FG1", "FG2"}));
    // The name box, focused at a new entry, proposes the prefix of the last name.
    EXPECT_EQ(names->currentText().toStdString(), "FG");
    EXPECT_EQ(Find<QLineEdit>(form, "edNumber")->text().toStdString(), "No3");
    EXPECT_EQ(Find<QLabel>(form, "lblMax")->text().toStdString(), "2");
    // Floor boxes list the floors from the top down.
    auto* floor = Find<QComboBox>(form, "cbLstFloor");
    EXPECT_EQ(Items(floor), (std::vector<std::string>{"RF", "2F", "1F"}));
    EXPECT_EQ(floor->currentIndex(), 2);
    EXPECT_TRUE(floor->isEnabled());
}

TEST_F(ListMenuGui, ChoosingANameOrAFloorShowsThatEntrysSizes) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    auto* names = Find<QComboBox>(form, "cbLstName");
    auto* sizes = Find<QTableWidget>(form, "sgrSize");
    Q_EMIT names->activated(1);
    EXPECT_EQ(names->currentText().toStdString(), "FG2");
    EXPECT_EQ(Find<QLineEdit>(form, "edNumber")->text().toStdString(), "No2");
    ASSERT_GE(sizes->rowCount(), 1);
    ASSERT_GE(sizes->columnCount(), 3);
    EXPECT_EQ(sizes->item(0, 0)->text().toStdString(), "     0.350");  // width of the outer end
    EXPECT_EQ(sizes->item(0, 1)->text().toStdString(), "     0.000");

    Find<QComboBox>(form, "cbLstFloor")->setCurrentIndex(1);  // 2F
    EXPECT_EQ(AppState().CurrentFloor, 2);
    EXPECT_EQ(Items(names), (std::vector<std::string>{"G1"}));
    EXPECT_EQ(Find<QLineEdit>(form, "edNumber")->text().toStdString(), "No2");
    Q_EMIT names->activated(0);
    EXPECT_EQ(sizes->item(0, 0)->text().toStdString(), "     0.400");
}

// Footings have one list: the floor boxes are off; an empty list opens on entry 1.
TEST_F(ListMenuGui, PagesWithoutFloorsTurnTheFloorBoxesOff) {
    AppState().LastMemberType = 0;
    TListMenu form;
    form.show();
    EXPECT_EQ(Find<QTabWidget>(form, "pcListControl")->currentIndex(), 0);
    EXPECT_FALSE(Find<QComboBox>(form, "cbLstFloor")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(form, "cbCopyFl")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(form, "edNumber")->text().toStdString(), "No1");
    Find<QTabWidget>(form, "pcListControl")->setCurrentIndex(2);
    EXPECT_EQ(form.State().LstKind, kLstGirder);
    EXPECT_EQ(AppState().LastMemberType, kLstGirder);
    EXPECT_EQ(Find<QLabel>(form, "lblMax")->text().toStdString(), "2");
}

// A name confirmed by Enter registers the entry; the close writes the list.
TEST_F(ListMenuGui, EnterRegistersANameAndTheCloseWritesTheList) {
    AppState().LastMemberType = kLstFooting;
    TListMenu form;
    form.show();
    QLineEdit* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
    struct Case {
        const char* typed;
        const char* shown;
        std::size_t footings;
    };
    const Case cases[] = {
        {"   ", "", 0},             // blanks: the box is emptied
        {"X1", "F", 0},             // against the prefix rule
        {"F1", "F1", 1},            // registered
        {"F1234567", "F12345", 1},  // the same entry renamed, cut to 6 bytes
    };
    for (const Case& c : cases) {
        name->setText(QString::fromUtf8(c.typed));
        SendKeyClick(name, Qt::Key_Return);
        EXPECT_EQ(name->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(form.State().Data.Footings.size(), c.footings) << c.typed;
    }
    EXPECT_EQ(messages.LastText(), "基礎名は f か F を先頭につけてください");
    // The new entry took the footing defaults: all three calculations on.
    EXPECT_EQ(form.State().Work.Footing.CalcEarthwork, 1);
    AppState().LastMemberType = 0;
    form.accept();
    EXPECT_EQ(AppState().LastMemberType, kLstFooting);
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstFooting));
    ASSERT_EQ(read.Footings.size(), 1u);
    EXPECT_EQ(read.Footings[0].Name.text, "F12345");
    EXPECT_EQ(read.Footings[0].CalcEarthwork, 1);
}

// A new name typed and confirmed shows at once the new length of the list and the defaults
// the new entry took: its calculation boxes and its below-member place.
TEST_F(ListMenuGui, ANewNameShowsTheListLengthAndTheNewEntrysDefaultsAtOnce) {
    const struct {
        int32_t kind;
        const char* typed;
        const char* count;
        bool concrete, formwork, earthwork;
        int below;  // item of the below-member box
    } cases[] = {
        {kLstFooting, "F1", "1", true, true, true, 0},
        {kLstGirder, "G5", "3", true, true, false, 1},  // earthwork only for a name in F
        {kLstGirder, "FG5", "3", true, true, true, 1},
        {kLstSlab, "S1", "1", true, true, true, 3},
        {kLstWall, "W1", "1", true, true, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteGirders();  // the close wrote the girder of the case before
        AppState().LastMemberType = c.kind;
        TListMenu form;
        ASSERT_TRUE(ShowActive(&form));
        QLineEdit* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
        ClickAt(name, name->rect().center());
        name->selectAll();
        TypeText(QString::fromUtf8(c.typed));
        TypeKey(Qt::Key_Return);
        EXPECT_EQ(Find<QLabel>(form, "lblMax")->text().toStdString(), c.count);
        EXPECT_EQ(Find<QCheckBox>(form, "ckbCalCon")->isChecked(), c.concrete);
        EXPECT_EQ(Find<QCheckBox>(form, "ckbCalKata")->isChecked(), c.formwork);
        EXPECT_EQ(Find<QCheckBox>(form, "ckbCalDo")->isChecked(), c.earthwork);
        EXPECT_EQ(Find<QComboBox>(form, "cbBelow")->currentIndex(), c.below);
        EXPECT_EQ(name->text().toStdString(), c.typed);
        EXPECT_TRUE(Find<QComboBox>(form, "cbCopy")->hasFocus());
        form.reject();
    }
}

// Turning the page stores the working entry before the lists are written.
TEST_F(ListMenuGui, TurningThePageWritesTheRenamedEntry) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    auto* names = Find<QComboBox>(form, "cbLstName");
    Q_EMIT names->activated(0);
    names->lineEdit()->setText(QStringLiteral("FG9"));
    SendKeyClick(names->lineEdit(), Qt::Key_Return);
    Find<QTabWidget>(form, "pcListControl")->setCurrentIndex(0);
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstGirder));
    ASSERT_EQ(read.Girders[1].size(), 2u);
    EXPECT_EQ(read.Girders[1][0].Name.text, "FG9");
    EXPECT_EQ(read.Girders[1][1].Name.text, "FG2");
    EXPECT_FLOAT_EQ(read.Girders[1][0].Sections[0].Width, 0.3f);
    EXPECT_EQ(read.Girders[2].size(), 1u);
}

// A list file refused as damaged reads as empty lists; neither turning the page nor closing
// may write those empties over it.
TEST_F(ListMenuGui, ADamagedListFileIsNeverWrittenOver) {
    const auto file = FindFileNoCase(work.Path(), kGirderLstFile);
    ASSERT_TRUE(file);
    const std::string damaged = test::ReadFile(*file).substr(0, 7);  // not a whole record
    test::WriteFile(*file, damaged);
    AppState().LastMemberType = kLstGirder;
    {
        TListMenu form;
        form.show();
        EXPECT_NE(messages.LastText().find("壊れています"), std::string::npos) << messages.LastText();
        Find<QTabWidget>(form, "pcListControl")->setCurrentIndex(0);
        Find<QTabWidget>(form, "pcListControl")->setCurrentIndex(kLstGirder - 1);
        form.accept();
    }
    EXPECT_EQ(test::ReadFile(*file), damaged);
}

TEST_F(ListMenuGui, EraseDeletesTheEntryOnShowAfterAsking) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    auto* erase = Find<QPushButton>(form, "bnErase");
    erase->click();  // at the new-entry position
    EXPECT_EQ(messages.LastText(), "抹消データがありません");

    auto* names = Find<QComboBox>(form, "cbLstName");
    Q_EMIT names->activated(1);
    messages.Answer({MsgResult::Cancel});
    erase->click();
    // The section box shows the page's caption.
    EXPECT_EQ(messages.LastText(), std::string("     梁      ") + " ( FG2 ) を抹消します");
    EXPECT_EQ(form.State().Data.Girders[1].size(), 2u);

    messages.Answer({MsgResult::Ok});
    erase->click();  // the last entry: the one before it is shown
    ASSERT_EQ(form.State().Data.Girders[1].size(), 1u);
    EXPECT_EQ(form.State().Data.Girders[1][0].Name.text, "FG1");
    EXPECT_EQ(names->currentText().toStdString(), "FG1");
    EXPECT_EQ(Find<QLineEdit>(form, "edNumber")->text().toStdString(), "No1");
    EXPECT_EQ(Find<QLabel>(form, "lblMax")->text().toStdString(), "1");
    messages.Answer({MsgResult::Ok});
    erase->click();
    EXPECT_TRUE(form.State().Data.Girders[1].empty());
    erase->click();
    EXPECT_EQ(messages.LastText(), "登録データがありません");
}

// The grids' editors change the working entry without storing it; leaving the page control
// must store it before the lists are written.
TEST_F(ListMenuGui, LeavingThePageControlStoresTheWorkingEntryFirst) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    Q_EMIT Find<QComboBox>(form, "cbLstName")->activated(1);
    const_cast<ListMenu&>(form.State()).Work.Girder.Sections[0].Width = 0.55f;  // as an editor does
    QTabBar* tabs = Find<QTabWidget>(form, "pcListControl")->tabBar();
    SendFocus(tabs, QEvent::FocusOut);
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstGirder));
    ASSERT_EQ(read.Girders[1].size(), 2u);
    EXPECT_FLOAT_EQ(read.Girders[1][1].Sections[0].Width, 0.55f);
    // Entering it again shows the end of the list of the page.
    SendFocus(tabs, QEvent::FocusIn);
    EXPECT_EQ(NumberShown(form), "No3");
    EXPECT_FLOAT_EQ(form.State().Data.Girders[1][1].Sections[0].Width, 0.55f);
}

// Without a second floor there are no column or base-column lists to turn to.
TEST_F(ListMenuGui, OneFloorLeavesTheColumnPagesOff) {
    Building().FloorCount = 1;
    AppState().LastMemberType = kLstColumn;
    TListMenu form;
    form.show();
    auto* pages = Find<QTabWidget>(form, "pcListControl");
    EXPECT_EQ(pages->currentIndex(), kLstFooting - 1);
    for (int32_t kind = kLstFooting; kind <= kLstBaseColumn; ++kind)
        EXPECT_EQ(pages->isTabEnabled(kind - 1), kind != kLstColumn && kind != kLstBaseColumn) << kind;
    EXPECT_EQ(AppState().CurrentFloor, 1);
}

// A damaged list is named when its page opens and stays as it is until the user starts it afresh.
TEST_F(ListMenuGui, ADamagedListChangesOnlyWhenStartedAfresh) {
    const auto file = FindFileNoCase(work.Path(), kGirderLstFile);
    ASSERT_TRUE(file);
    const std::string damaged = test::ReadFile(*file).substr(0, 7);
    test::WriteFile(*file, damaged);
    AppState().LastMemberType = kLstGirder;
    {
        TListMenu form;
        form.show();
        EXPECT_NE(messages.LastText().find(kGirderLstFile), std::string::npos) << messages.LastText();
        messages.Answer({MsgResult::No});
        EnterName(form, "FG5");
        EXPECT_EQ(messages.LastText(), kRefusedListQuestion);
        EXPECT_TRUE(form.State().Data.Girders[1].empty());
        form.accept();
    }
    EXPECT_EQ(test::ReadFile(*file), damaged);
    {
        TListMenu form;
        form.show();
        messages.Answer({MsgResult::Yes});
        EnterName(form, "FG5");
        EXPECT_EQ(form.State().Data.Girders[1].size(), 1u);
        form.accept();
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstGirder));
    ASSERT_EQ(read.Girders[1].size(), 1u);
    EXPECT_EQ(read.Girders[1][0].Name.text, "FG5");
}

// The bytes of every file of `dir` by name.
std::map<std::string, std::string> FilesOf(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        files[e.path().filename().string()] = test::ReadFile(e.path());
    return files;
}

// The names of the files added, removed or changed between two snapshots.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after)
        if (auto it = before.find(name); it == before.end() || it->second != bytes) changed.push_back(name);
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) changed.push_back(name);
    return changed;
}

// A project with a file of every kind as the window writes them: two footings, columns on
// floors 2 and 3 (base columns on floor 2, the linked one), the girders and empty lists; each
// kind written twice, so that a save of what it reads gives the same bytes.
void WriteColumnsAndFootings(const std::filesystem::path& dir) {
    LstData data;
    ReadLstTables(data, dir);
    ASSERT_TRUE(ReadLstKind(data, dir, kLstGirder));
    data.Footings = {test::Named<FootingLstRecord>("F1"), test::Named<FootingLstRecord>("F2")};
    test::AddColumn(data, 2, test::Named<ColumnLstRecord>("C1"));
    test::AddColumn(data, 2, test::Named<ColumnLstRecord>("C2"));
    test::AddColumn(data, 3, test::Named<ColumnLstRecord>("C3"));
    for (int round = 0; round < 2; ++round)
        for (int32_t kind = kLstFooting; kind <= kLstBaseColumn; ++kind) {
            if (round == 1) {
                ASSERT_TRUE(ReadLstDataToEdit(data, dir, kind)) << kind;
            }
            ASSERT_TRUE(WriteLstData(data, dir, kind)) << kind;
        }
}

// A damaged count table or base-column file is named on every page the user turns to, and
// neither typing on a refused page nor closing changes a byte of any file.
TEST_F(ListMenuGui, DamagedListsOpenAndCloseLeavingEveryFileAsItWas) {
    WriteColumnsAndFootings(work.Path());
    const std::string table = test::ReadFile(work / kSecNumFile);
    const std::vector<int32_t> every{kLstFooting, kLstColumn, kLstGirder,    kLstRPlate,
                                     kLstSlab,    kLstWall,   kLstBaseColumn};
    struct Case {
        const char* what;
        const char* file;  // removed when bytes is nullopt
        std::optional<std::string> bytes;
        const char* named;              // the file the messages name
        std::vector<int32_t> refused;   // the pages refused
        std::vector<std::string> kept;  // the files that keep their bytes; empty: every file
    } const cases[] = {
        {"table missing", kSecNumFile, std::nullopt, kSecNumFile, every, {}},
        {"table empty", kSecNumFile, "", kSecNumFile, every, {}},
        {"table short", kSecNumFile, table.substr(0, 412), kSecNumFile, every, {}},
        // The sound pages save what they show, which may differ from the fixture's bytes.
        {"table disagreeing",
         kSecNumFile,
         test::CountTable({{0, 1}, {2, 2}, {3, 1}, {101, 2}, {102, 1}}),
         kFootingLstFile,
         {kLstFooting},
         {kFootingLstFile, kSecNumFile}},
        {"base-column file empty",
         kBaseColumnLstFile,
         "",
         kBaseColumnLstFile,
         {kLstColumn, kLstBaseColumn},
         {kBaseColumnLstFile, kBaseColumnHoopFile, kBaseColumnAddFile, kColumnLstFile, kColumnHoopFile,
          kColumnAddFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        UseDamagedCopy(project, c.file, c.bytes);
        const auto before = FilesOf(project.Path());
        const auto refused = [&](int32_t kind) { return std::ranges::count(c.refused, kind) > 0; };
        // Whether a message shown since `from` names the file.
        const auto named = [&](std::size_t from) {
            for (std::size_t i = from; i < messages.shown.size(); ++i)
                if (messages.shown[i].text.find(c.named) != std::string::npos) return true;
            return false;
        };
        messages.shown.clear();
        AppState().LastMemberType = kLstFooting;
        {
            TListMenu form;
            ASSERT_TRUE(ShowActive(&form));
            EXPECT_EQ(named(0), refused(kLstFooting));
            if (refused(kLstFooting)) {
                // A typed name asks first; No keeps everything.
                QLineEdit* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
                ClickAt(name, name->rect().center());
                name->selectAll();
                TypeText(QStringLiteral("F9"));
                TypeKey(Qt::Key_Return);
                EXPECT_EQ(messages.LastText(), kRefusedListQuestion);
            }
            QTabBar* tabs = Find<QTabWidget>(form, "pcListControl")->tabBar();
            for (int32_t kind = kLstColumn; kind <= kLstBaseColumn; ++kind) {
                const std::size_t from = messages.shown.size();
                ClickAt(tabs, tabs->tabRect(kind - 1).center());
                EXPECT_EQ(form.State().LstKind, kind);
                EXPECT_EQ(named(from), refused(kind)) << kind << " " << messages.LastText();
            }
            form.close();
        }
        std::vector<std::string> changed = ChangedFiles(before, FilesOf(project.Path()));
        if (!c.kept.empty())
            std::erase_if(changed, [&](const std::string& f) { return std::ranges::count(c.kept, f) == 0; });
        EXPECT_EQ(changed, std::vector<std::string>{});
    }
}

// Yes to the question goes on with what could be read: the next save writes it.
TEST_F(ListMenuGui, GoingOnWithADamagedListWritesWhatWasRead) {
    WriteColumnsAndFootings(work.Path());
    struct Case {
        const char* what;
        std::optional<std::string> table;
        std::vector<std::string> written;
    } const cases[] = {
        {"table missing", std::nullopt, {"F1", "F2", "F9"}},
        {"table disagreeing", test::CountTable({{0, 1}, {2, 2}, {3, 1}, {101, 2}, {102, 1}}), {"F1", "F9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        UseDamagedCopy(project, kSecNumFile, c.table);
        AppState().LastMemberType = kLstFooting;
        {
            TListMenu form;
            ASSERT_TRUE(ShowActive(&form));
            QLineEdit* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
            ClickAt(name, name->rect().center());
            name->selectAll();
            messages.Answer({MsgResult::Yes});
            TypeText(QStringLiteral("F9"));
            TypeKey(Qt::Key_Return);
            EXPECT_EQ(Find<QLabel>(form, "lblMax")->text().toStdString(), std::to_string(c.written.size()));
            form.close();
        }
        LstData read;
        ASSERT_TRUE(ReadLstDataToEdit(read, project.Path(), kLstFooting)) << messages.LastText();
        std::vector<std::string> names;
        for (const auto& f : read.Footings) names.push_back(f.Name.text);
        EXPECT_EQ(names, c.written);
    }
}

// The girder page takes its continuous footings from a damaged footing file as the footing
// page reads it: what could be read, with one message that says what is wrong, or none of its
// own when the page's read named the count table.
TEST_F(ListMenuGui, TheGirderPageOffersTheFootingsThatCouldBeRead) {
    WriteColumnsAndFootings(work.Path());
    const std::string footings = test::ReadFile(work / kFootingLstFile);
    struct Case {
        const char* what;
        const char* file;
        std::optional<std::string> bytes;
        std::string message;  // the one message shown
        std::vector<std::string> offered;
    } const cases[] = {
        {"half a footing",
         kFootingLstFile,
         footings.substr(0, FootingLstRecord::Size + 1),
         std::string(kLstDataBroken) + "\r\n" + kFootingLstFile + "\r\n" + kSecNumFile + kLstCountsDisagree,
         {kNoNuno, "F1"}},
        {"table missing",
         kSecNumFile,
         std::nullopt,
         std::string(kLstDataBroken) + "\r\n" + kSecNumFile + "\r\n" + kLstTableMissing,
         {kNoNuno, "F1", "F2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        UseDamagedCopy(project, c.file, c.bytes);
        messages.shown.clear();
        AppState().LastMemberType = kLstGirder;
        TListMenu form;
        ASSERT_TRUE(ShowActive(&form));
        EXPECT_EQ(AppState().CurrentFloor, 1);  // where the girders stand on continuous footings
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Items(Find<QComboBox>(form, "cbNbase")), c.offered);
        form.close();
    }
}

TEST_F(ListMenuGui, ControlsFollowThePage) {
    AppState().LastMemberType = kLstFooting;
    TListMenu form;
    form.show();
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Find<QPushButton>(form, "btNext")->text().toStdString(), "登録/次へ<F2>");
    EXPECT_EQ(Find<QPushButton>(form, "btUp")->text().toStdString(), "上階へ<F6>");
    EXPECT_EQ(Find<QPushButton>(form, "btSecLst")->text().toStdString(), "一覧表/印刷");
    EXPECT_EQ(Find<QPushButton>(form, "bnReInput")->text().toStdString(), "現ﾃﾞｰﾀ再入力");
    EXPECT_EQ(Find<QCheckBox>(form, "cbCBEqual")->text().toStdString(), "柱と基礎柱の連動");
    EXPECT_TRUE(Find<QLabel>(form, "Label35")->isHidden());
    auto* pages = Find<QTabWidget>(form, "pcListControl");
    for (int32_t kind = kLstFooting; kind <= kLstBaseColumn; ++kind) {
        pages->setCurrentIndex(kind - 1);
        const bool floors = kind == kLstColumn || kind == kLstGirder || kind == kLstBaseColumn;
        for (const char* name : {"cbLstFloor", "cbCopyFl", "btUp"})
            EXPECT_EQ(Find<QWidget>(form, name)->isEnabled(), floors) << kind << " " << name;
        EXPECT_EQ(Find<QWidget>(form, "bnErase")->isEnabled(), kind != kLstBaseColumn) << kind;
        EXPECT_EQ(Find<QWidget>(form, "btnBColumn")->isHidden(), kind != kLstBaseColumn) << kind;
    }
    EXPECT_EQ(messages.LastText(), kNoColumnsForBase);  // the project has no columns
    EXPECT_EQ(NumberShown(form), "No1");
}

// The names the additional-part and concrete boxes offer come with the window.
TEST_F(ListMenuGui, TheShiyoNamesAreReadOnOpening) {
    ShiyoData shiyo;
    shiyo.Types.ConcreteNames[1] = "FC24";
    shiyo.Symbols[1].Symbols[0] = "K1";
    SaveShiyoTypeFiles(shiyo, work.Path());
    test::TempDir prog;
    SaveShiyoKikakuFiles(shiyo, FootingJointTable{}, prog.Path());
    AppState().ProgDir = prog.Path();
    TListMenu form;
    EXPECT_EQ(form.State().ConcreteNames[1], "FC24");
    EXPECT_EQ(form.State().SpecSymbols[10], "K1");
}

// Entries typed, moved between, registered and closed; the window opened again shows them.
TEST_F(ListMenuGui, EntriesMadeAndMovedAreThereAfterReopening) {
    AppState().LastMemberType = kLstWall;
    {
        TListMenu form;
        form.show();
        QLineEdit* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
        EnterName(form, "W1");
        SendKeyClick(name, Qt::Key_F2);  // to the new entry after W1
        EXPECT_EQ(NumberShown(form), "No2");
        EXPECT_EQ(NameShown(form), "W");  // the prefix proposed
        EnterName(form, "W2");
        SendKeyClick(name, Qt::Key_F1);
        EXPECT_EQ(NameShown(form), "W1");
        Find<QToolButton>(form, "bbFore")->click();
        EXPECT_EQ(NameShown(form), "W2");
        Find<QToolButton>(form, "bbFore")->click();
        EXPECT_EQ(NumberShown(form), "No3");
        Find<QToolButton>(form, "bbBack")->click();
        EXPECT_EQ(NameShown(form), "W2");
        // Enter on 登録/次へ registers and goes on; Esc closes nothing.
        SendKeyClick(Find<QPushButton>(form, "btNext"), Qt::Key_Return);
        EXPECT_EQ(NumberShown(form), "No3");
        name->setText({});
        SendKeyClick(Find<QPushButton>(form, "btNext"), Qt::Key_Escape);
        EXPECT_EQ(messages.LastText(), kNameMissing);  // nothing to store at a new entry
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.State().AddPartEditMode, 1);
        const std::size_t shown = messages.shown.size();
        SendKeyClick(&form, Qt::Key_Return);                               // no default button to press
        SendKeyClick(Find<QComboBox>(form, "cbLstName"), Qt::Key_Escape);  // dropped in the name box
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.State().AddPartEditMode, 1);
        EXPECT_EQ(messages.shown.size(), shown) << messages.LastText();
        EXPECT_FALSE(Find<QLabel>(form, "Label35")->isHidden());
        form.accept();
    }
    LstData read;
    ASSERT_TRUE(ReadLstData(read, work.Path(), kLstWall));
    ASSERT_EQ(read.Walls.size(), 2u);
    EXPECT_EQ(read.Walls[1].Name.text, "W2");
    TListMenu form;
    form.show();
    EXPECT_EQ(Find<QTabWidget>(form, "pcListControl")->currentIndex(), kLstWall - 1);
    EXPECT_EQ(NumberShown(form), "No3");
    EXPECT_EQ(Items(Find<QComboBox>(form, "cbLstName")), (std::vector<std::string>{"W1", "W2"}));
    EXPECT_EQ(form.State().AddPartEditMode, 0);
}

// The floor arrows, the up button and F5/F6 move the girder page between the floors.
TEST_F(ListMenuGui, FloorKeysAndButtons) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    QWidget* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
    auto* floor = Find<QComboBox>(form, "cbLstFloor");
    struct Step {
        const char* how;
        int32_t floor;
    } const steps[] = {{"F5", 3}, {"F6", 1}, {"bbUp", 2}, {"btUp", 3}, {"F6", 1}, {"bbDown", 3}, {"F5", 2}};
    for (const Step& s : steps) {
        const std::string how = s.how;
        if (how == "F5" || how == "F6")
            SendKeyClick(name, how == "F5" ? Qt::Key_F5 : Qt::Key_F6);
        else if (how == "btUp")
            Find<QPushButton>(form, s.how)->click();
        else
            Find<QToolButton>(form, s.how)->click();
        EXPECT_EQ(AppState().CurrentFloor, s.floor) << s.how;
        EXPECT_EQ(floor->currentIndex(), 3 - s.floor) << s.how;
        EXPECT_EQ(Find<QComboBox>(form, "cbCopyFl")->currentIndex(), 3 - s.floor) << s.how;
    }
    EXPECT_EQ(Items(Find<QComboBox>(form, "cbLstName")), std::vector<std::string>{"G1"});
    EXPECT_EQ(NumberShown(form), "No2");
}

TEST_F(ListMenuGui, CopyBoxCopiesTheEntryBefore) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    auto* copy = Find<QComboBox>(form, "cbCopy");
    Q_EMIT Find<QComboBox>(form, "cbLstName")->activated(1);
    SendFocus(copy, QEvent::FocusIn);
    EXPECT_EQ(Items(copy), std::vector<std::string>{"FG1"});
    copy->lineEdit()->setText(QStringLiteral("="));
    SendKeyClick(copy->lineEdit(), Qt::Key_Return);
    EXPECT_FLOAT_EQ(form.State().Data.Girders[1][1].Sections[0].Width, 0.3f);
    EXPECT_EQ(form.State().Data.Girders[1][1].Name.text, "FG2");
    EXPECT_EQ(Find<QTableWidget>(form, "sgrSize")->item(0, 0)->text().toStdString(), "     0.300");
    copy->lineEdit()->setText(QStringLiteral("FG7"));
    SendKeyClick(copy->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), kCopyNameUnknown);
    EXPECT_EQ(copy->currentText().toStdString(), "");
}

TEST_F(ListMenuGui, TabGoesToTheNextAdditionalGrid) {
    AppState().LastMemberType = kLstFooting;
    TListMenu form;
    form.show();
    QTableWidget* grids[] = {Find<QTableWidget>(form, "sgrAddC"), Find<QTableWidget>(form, "sgrAddK"),
                             Find<QTableWidget>(form, "sgrAddT")};
    for (QTableWidget* g : grids) {
        g->setRowCount(10);
        g->setColumnCount(3);
    }
    QWidget* name = Find<QComboBox>(form, "cbLstName")->lineEdit();
    for (int i : {0, 1, 2, 0}) {
        SendKeyClick(name, Qt::Key_Tab);
        EXPECT_EQ(grids[i]->currentRow(), 0) << i;
        EXPECT_EQ(grids[i]->currentColumn(), 0) << i;
        EXPECT_EQ(form.State().AddGridCycle, i + 1);
    }
}

TEST_F(ListMenuGui, ReInputClearsTheEntryAfterAsking) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    Q_EMIT Find<QComboBox>(form, "cbLstName")->activated(0);
    messages.Answer({MsgResult::Ok});
    Find<QPushButton>(form, "bnReInput")->click();
    EXPECT_EQ(messages.LastText(), "     梁       ( FG1 ) の値を初期化します");
    EXPECT_FLOAT_EQ(form.State().Data.Girders[1][0].Sections[0].Width, 0.0f);
    EXPECT_EQ(form.State().Data.Girders[1][0].Name.text, "FG1");
    EXPECT_EQ(Find<QTableWidget>(form, "sgrSize")->item(0, 0)->text().toStdString(), "     0.000");
}

TEST_F(ListMenuGui, MainMenuButtonOpensTheWindow) {
    work.Write("Bukken.tes", "");
    work.Write("FszVer.tes", "");
    test::TempDir prog;
    TSecondMenu menu(prog.Path());
    QApplication::processEvents();
    AppState().WorkDir = work.Path();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<TListMenu*>(QApplication::activeModalWidget())) {
            opened = true;
            w->reject();
        }
    });
    menu.Button(WorkButton::Button3)->click();
    EXPECT_TRUE(opened) << messages.LastText();
}

}  // namespace
}  // namespace tesk
