#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "core/lists/LstCellEdit.h"
#include "core/lists/LstDisplay.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// The offset of the first byte where the two differ; -1 when they are equal.
long FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// What the window writes for entries typed into it is what the core writes for the same
// entries made without a window.
class ListMenuRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int f = 1; f <= 3; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        const char* bars[] = {"", "D10", "D13", "D16"};
        for (std::size_t i = 0; i < std::size(bars); ++i) Defaults().MxRangeData.DiaNames[i] = bars[i];
    }

    // Types the name and the cells into the window on the page of `kind`, then closes it.
    void TypeIntoWindow(int32_t kind, const char* name,
                        const std::vector<std::pair<std::pair<int, int>, const char*>>& sizes) {
        AppState().WorkDir = viaWindow.Path();
        AppState().LastMemberType = kind;
        TListMenu form;
        form.show();
        QLineEdit* box = form.findChild<QComboBox*>("cbLstName")->lineEdit();
        box->setText(QString::fromUtf8(name));
        SendKeyClick(box, Qt::Key_Return);
        auto* grid = form.findChild<QTableWidget*>("sgrSize");
        auto* ed = form.findChild<QLineEdit*>("edInp");
        for (const auto& [cell, text] : sizes) {
            ClickCell(grid, cell.second - 1, cell.first - 1);
            ed->setText(QString::fromUtf8(text));
            SendKeyClick(ed, Qt::Key_Return);
        }
        form.done(QDialog::Accepted);
    }

    // The same steps on the core alone.
    void MakeHeadless(int32_t kind, const char* name,
                      const std::vector<std::pair<std::pair<int, int>, const char*>>& sizes) {
        AppState().WorkDir = headless.Path();
        ListMenu m;
        m.Dir = headless.Path();
        // The window shows the entry when it opens the page.
        OpenLstPage(m, kind);
        ShowLstEntry(m, true);
        EnterLstName(m, name);
        for (const auto& [cell, text] : sizes) SizeEditKey(m, EditKey::Enter, cell.first, cell.second, text);
        CloseListMenu(m);
    }

    test::ListGlobals globals{3, 0, 1};
    test::TempDir viaWindow, headless;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuRoundTrip, AFootingTypedInTheWindowIsWrittenAsTheCoreWritesIt) {
    const std::vector<std::pair<std::pair<int, int>, const char*>> sizes = {
        {{1, 1}, "2.4"}, {{2, 1}, "2.1"}, {{3, 1}, "0.8"}};
    TypeIntoWindow(kLstFooting, "F1", sizes);
    MakeHeadless(kLstFooting, "F1", sizes);
    const std::string written = test::ReadFile(viaWindow.Path() / kFootingLstFile);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(FirstDifference(written, test::ReadFile(headless.Path() / kFootingLstFile)), -1);
    LstData read;
    ASSERT_TRUE(ReadLstData(read, viaWindow.Path(), kLstFooting));
    ASSERT_EQ(read.Footings.size(), 1u);
    EXPECT_EQ(read.Footings[0].Name.text, "F1");
}

TEST_F(ListMenuRoundTrip, AGirderTypedInTheWindowIsWrittenAsTheCoreWritesIt) {
    const std::vector<std::pair<std::pair<int, int>, const char*>> sizes = {{{1, 1}, "0.45"},
                                                                            {{1, 2}, "0.9"}};
    TypeIntoWindow(kLstGirder, "FG1", sizes);
    MakeHeadless(kLstGirder, "FG1", sizes);
    for (const char* file : {kGirderLstFile, kNunoLstFile}) {
        const std::string written = test::ReadFile(viaWindow.Path() / file);
        ASSERT_FALSE(written.empty()) << file;
        EXPECT_EQ(FirstDifference(written, test::ReadFile(headless.Path() / file)), -1) << file;
    }
}

}  // namespace
}  // namespace tesk
