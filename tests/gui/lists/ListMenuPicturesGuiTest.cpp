#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QTabWidget>

#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

IronRow Bars(int32_t count) {
    IronRow r;
    r.Dia1 = 3;
    r.Number1 = count;
    r.NumberKind = 1;
    return r;
}

class ListMenuPicturesGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        for (int f = 1; f <= 3; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        LstData data;
        FootingLstRecord footing;
        footing.Name.text = "F1";
        footing.Size3 = {2.0f, 2.0f, 0};
        footing.H1 = 0.5f;
        footing.H2 = 0.3f;
        footing.H3 = -1.2f;
        footing.Rows[0] = Bars(8);
        footing.Rows[1] = Bars(8);
        data.Footings = {footing};
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstFooting));

        ColumnLstRecord column;
        column.Name.text = "C1";
        column.ShapeType = 1;
        column.Size3 = {0.8f, 0.8f, 0};
        column.Rows[ColumnBody::kMainA] = Bars(12);
        column.Rows[ColumnBody::kCHoop].NumberKind = 1;
        for (int f = 2; f <= 3; ++f) {
            data.Columns[static_cast<std::size_t>(f)] = {column};
            data.ColumnHoops[static_cast<std::size_t>(f)].resize(1);
            data.ColumnAdds[static_cast<std::size_t>(f)].resize(1);
        }
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstColumn));

        GirderLstRecord girder;
        girder.Name.text = "FG1";
        girder.Sections.fill({0.4f, 0.9f, 0.3f, 0.8f});
        girder.Rows[0] = Bars(4);
        NunoLstName nuno;
        nuno.Name.text = "F1";
        data.Girders[1] = {girder};
        data.Nunos[1] = {nuno};
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstGirder));
    }

    QWidget* Box(const TListMenu& form, const char* name) {
        auto* w = form.findChild<QWidget*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Pixels of the box's picture that differ from its top-left corner, in the margin.
    static int Ink(QWidget* box) {
        const QImage image = box->grab().toImage();
        if (image.isNull()) return 0;
        int n = 0;
        const QRgb ground = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != ground;
        return n;
    }

    // The first entry of a page, on `floor` for the pages with floors.
    void ShowEntry(TListMenu& form, int page, int floor = 0) {
        auto* pages = form.findChild<QTabWidget*>(QStringLiteral("pcListControl"));
        ASSERT_NE(pages, nullptr);
        pages->setCurrentIndex(page);
        if (floor > 0) form.findChild<QComboBox*>(QStringLiteral("cbLstFloor"))->setCurrentIndex(3 - floor);
        auto* names = form.findChild<QComboBox*>(QStringLiteral("cbLstName"));
        ASSERT_NE(names, nullptr);
        ASSERT_GE(names->count(), 1);
        Q_EMIT names->activated(0);
    }

    test::ListGlobals globals{3, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuPicturesGui, EachPageDrawsItsPictures) {
    AppState().LastMemberType = kLstFooting;
    TListMenu form;
    form.show();
    QWidget *pic1 = Box(form, "pbPic1"), *pic2 = Box(form, "pbPic2"), *pic3 = Box(form, "pbPic3");
    ASSERT_TRUE(pic1 && pic2 && pic3);

    ShowEntry(form, kLstFooting - 1);
    EXPECT_FALSE(pic1->isVisible());
    EXPECT_TRUE(pic2->isVisible());
    EXPECT_GT(Ink(pic2), 200);
    EXPECT_GT(Ink(pic3), 200);

    ShowEntry(form, kLstColumn - 1);
    EXPECT_FALSE(pic1->isVisible());
    EXPECT_GT(Ink(pic2), 200);
    EXPECT_GT(Ink(pic3), 200);

    ShowEntry(form, kLstGirder - 1, 1);
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_TRUE(pic1->isVisible());
    for (QWidget* box : {pic1, pic2, pic3}) EXPECT_GT(Ink(box), 200);

    form.findChild<QTabWidget*>(QStringLiteral("pcListControl"))->setCurrentIndex(kLstSlab - 1);
    for (QWidget* box : {pic1, pic2, pic3}) EXPECT_FALSE(box->isVisible());
}

TEST_F(ListMenuPicturesGui, ANewEntryDrawsWithoutFault) {
    AppState().LastMemberType = kLstColumn;
    TListMenu form;
    form.show();  // at the end of the list: the empty working entry
    QWidget* pic2 = Box(form, "pbPic2");
    ASSERT_NE(pic2, nullptr);
    EXPECT_TRUE(pic2->isVisible());
    EXPECT_FALSE(pic2->grab().isNull());
}

}  // namespace
}  // namespace tesk
