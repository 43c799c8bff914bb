#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <optional>

#include "core/composite/ComplexMouse.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/ViewPanels.h"
#include "core/plan/ComplexFileRecords.h"
#include "gui/base/QtCanvas.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"
#include "support/RecordingCanvas.h"
#include "support/gui/ComplexWindowUser.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

struct PlainMouseView final : ComplexMouseView {};

// Lines on the plan's ground, as the plan image holds them under the mouse.
QImage PlanImage() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0xB8, 0xDB, 0xE9));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (int x = 0; x < 300; x += 30) painter.drawLine(x, 0, x, 199);
    painter.drawLine(0, 100, 299, 100);
    return image;
}

// A Ctrl drag draws its band with the inverting pen, moves it and takes it away at the release:
// the image is the plan again, pixel for pixel.
TEST(ComplexMouseGui, TheZoomBandLeavesThePlanAsItWas) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    PlainMouseView view;
    ComplexMouse mouse(w, view);
    mouse.View = test::TenPixelsAMetre();
    const QImage before = PlanImage();
    QImage image = before;
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        mouse.PlanPress(10, 10, kMouseCtrl | kMouseLeft);
        mouse.PlanMove(canvas, 60, 70);
        mouse.PlanMove(canvas, 120, 150);
        mouse.PlanRelease(canvas, 120, 150);
    }
    EXPECT_EQ(image, before);

    // While it is dragged the band is on the image.
    QImage dragged = before;
    {
        QPainter painter(&dragged);
        QtCanvas canvas(painter);
        mouse.PlanPress(10, 10, kMouseCtrl | kMouseLeft);
        mouse.PlanMove(canvas, 120, 150);
    }
    EXPECT_NE(dragged, before);
}

// The project of WriteFloorWithColumns, opened in the window on a screen of 1366 x 768.
struct MouseProject : test::ComplexProject {
    MouseProject() {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        WriteFloorWithColumns();
    }
};

using MouseWindow = test::ComplexWindowUser;

// 梁増打, then a click on G1 (index 2): it turns yellow on the plan, the side panel takes it and
// the section area opens below the plan at one floor's height with the detail view beside it.
TEST(ComplexMouseGui, ABeamClickedOnThePlanIsPickedAndItsSectionOpens) {
    MouseProject p;
    MouseWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    o.Click("Button1");
    ASSERT_EQ(w.State().ComplexMode, kModeThickening);
    EXPECT_FALSE(o.section->isVisible());
    MouseWindow::ClickOn(o.plan, o.PlanPixel(0, 3));
    EXPECT_EQ(w.State().RepresentativeBeam, 2);
    EXPECT_EQ(w.Store().ObjectLists[1][2].Place.Colour, kSelectedColour);
    EXPECT_EQ(w.Store().WorkMashicon.Name.text, "G1");
    // Its right side at x 0.15 in the pick colour.
    o.plan->Invalidate();
    EXPECT_EQ(o.plan->Image().pixelColor(o.PlanPixel(0.15f, 3)), QColor(255, 255, 0));
    auto* area = o.form.findChild<QWidget*>("Panel4");
    ASSERT_TRUE(area->isVisible());
    EXPECT_EQ(area->height(), kSectionAreaHeight);
    EXPECT_TRUE(o.section->isVisible());
    EXPECT_TRUE(o.detail->isVisible());
    EXPECT_EQ(o.detail->width(), kDetailViewWidth);
    EXPECT_TRUE(w.State().SectionShown);
    // The section's box as laid out, everything inside the screen.
    EXPECT_EQ(w.State().SectionBoxWidth, o.section->width());
    EXPECT_EQ(w.State().SectionBoxHeight, o.section->height());
    const QRect screen(0, 0, 1366, 768);
    EXPECT_TRUE(screen.contains(QRect(o.section->mapToGlobal(QPoint()), o.section->size())));
}

// Pixels of the image in that colour.
int PixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// After G1 is picked the section has its rulers: the upper one as wide as the section and over
// it, the side one as high and beside it, both drawn; the detail view's caption strip over the
// detail view at the height of the upper ruler, so that both views start level. 処理終了 closes
// the section area and the plan takes its place again.
TEST(ComplexMouseGui, ThePickedBeamsSectionShowsItsRulersAndTheDetailItsCaption) {
    MouseProject p;
    MouseWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    const int planHeight = o.plan->height();
    o.Click("Button1");
    MouseWindow::ClickOn(o.plan, o.PlanPixel(0, 3));
    ASSERT_EQ(w.State().RepresentativeBeam, 2);
    auto* upper = o.form.findChild<ComplexImageView*>("PaintBox5");
    auto* side = o.form.findChild<ComplexImageView*>("PaintBox6");
    auto* caption = o.form.findChild<ComplexImageView*>("PaintBox7");
    ASSERT_TRUE(upper && side && caption);
    for (QWidget* box :
         {static_cast<QWidget*>(upper), static_cast<QWidget*>(side), static_cast<QWidget*>(caption)})
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
    const auto global = [](const QWidget* box) { return QRect(box->mapToGlobal(QPoint()), box->size()); };
    const QRect sectionAt = global(o.section), upperAt = global(upper), sideAt = global(side);
    const QRect captionAt = global(caption), detailAt = global(o.detail);
    EXPECT_EQ(upperAt.left(), sectionAt.left());
    EXPECT_EQ(upperAt.width(), sectionAt.width());
    EXPECT_EQ(upperAt.bottom() + 1, sectionAt.top());
    EXPECT_GE(upperAt.height(), 16);
    EXPECT_EQ(sideAt.top(), sectionAt.top());
    EXPECT_EQ(sideAt.height(), sectionAt.height());
    EXPECT_EQ(sideAt.right() + 1, sectionAt.left());
    EXPECT_GE(sideAt.width(), 40);
    EXPECT_EQ(captionAt.width(), kDetailViewWidth);
    EXPECT_EQ(captionAt.top(), upperAt.top());
    EXPECT_EQ(detailAt.top(), sectionAt.top());
    const QRect screen(0, 0, 1366, 768);
    for (const QRect& r : {sectionAt, upperAt, sideAt, captionAt, detailAt}) EXPECT_TRUE(screen.contains(r));

    // The section painted, the rulers draw their blue lines on its scale and the caption its text.
    o.section->Invalidate();
    o.section->Image();
    o.detail->Invalidate();
    o.detail->Image();
    const QColor blue(0, 0, 255);
    EXPECT_GT(PixelsOf(upper->Image(), blue), upper->height());   // Y1 and Y2 across, the spacing
    EXPECT_GT(PixelsOf(side->Image(), blue), 2 * side->width());  // floor 1's top and the roof
    EXPECT_GT(PixelsOf(caption->Image(), Qt::black), 0);
    // The reference lines X1 crosses, Y1 at its start and Y2 6 m on; floor 1's top named after
    // 1F, the 3 m storey above and the roof.
    test::RecordingCanvas rulerX, rulerY, strip;
    PaintSectionRulerX(w, rulerX, upper->height(), std::nullopt);
    EXPECT_EQ(rulerX.texts, (std::vector<std::string>{"Y1", "6000", "Y2"}));
    PaintSectionRulerY(w, rulerY, side->width());
    EXPECT_EQ(rulerY.texts, (std::vector<std::string>{"3.000", " 1SL ", " RSL "}));
    // G1's top 3.0 m above floor 1's SL at 3.0 and 600 deep: 6.0 - 3.0 and 5.4 - 3.0 in mm.
    PaintDetailCaption(w, strip);
    EXPECT_EQ(strip.texts, (std::vector<std::string>{"G1 梁天SL3000  梁底SL2400"}));

    o.Click("Button3");  // 処理終了
    EXPECT_FALSE(o.form.findChild<QWidget*>("Panel4")->isVisible());
    EXPECT_EQ(o.plan->height(), planHeight);
    EXPECT_EQ(w.State().PlanBoxHeight, planHeight);
}

// The thickening of G1 entered through the window: the beam clicked on the plan, the range
// typed, the bottom face clicked on the detail cut and its new level typed, OK; the close writes
// it.
TEST(ComplexMouseGui, AThickeningEnteredByMouseIsInTheFloorsFileAfterTheClose) {
    MouseProject p;
    {
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        ASSERT_TRUE(o.PickG1());
        ASSERT_TRUE(o.ClickBottomFace());
        EXPECT_EQ(w.Store().WorkMashicon.FaceCodes[0], 1);
        // G1's top 3.0 m above the SL and 600 deep: a new bottom at 2300 lies 100 under it.
        o.Type("edAtsu1", "2300");
        // From 0 (C1's face at 0.3 takes it) to 5700 (C2's face).
        o.Type("Edit2", "0");
        o.Type("Edit3", "5700");
        o.Click("Button7");
        o.form.close();
    }
    test::ExpectG1BottomThickening(p.work);
}

// A face clicked on G1's detail cut gives the keyboard to the entry of its thickness: W = for
// a side (edges 0 and 2), SL - for the bottom and the top (edges 1 and 3). The value typed next
// is taken for that face. G1's bottom lies at SL 2400 and its top at SL 3000.
TEST(ComplexMouseGui, AFaceClickedOnTheDetailCutGivesTheFocusToItsThicknessEntry) {
    struct Case {
        int edge;
        const char* entry;
        const char* typed;
    };
    const Case cases[] = {
        {0, "edAtsu2", "100"}, {1, "edAtsu1", "2300"}, {2, "edAtsu2", "150"}, {3, "edAtsu1", "3100"}};
    MouseProject p;
    MouseWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    ASSERT_TRUE(o.PickG1());
    ASSERT_TRUE(o.ClickBottomFace());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        o.Click("Button6");  // UnDo: no face yet
        ASSERT_EQ(w.Store().WorkMashicon.FaceCount, 0);
        ASSERT_TRUE(o.ClickDetailEdge(c.edge));
        EXPECT_EQ(w.Store().WorkMashicon.FaceCodes[0], c.edge);
        auto* entry = o.form.findChild<QLineEdit*>(c.entry);
        ASSERT_EQ(FocusTarget(), entry);
        TypeKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(QString::fromUtf8(c.typed));
        TypeKey(Qt::Key_Return);
        EXPECT_EQ(entry->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(w.Store().WorkMashicon.FaceCount, 1);  // the face took the value
    }
}

// The caption beside edAtsu1 reads "SL -" until the bottom or the top is clicked on the detail
// cut and "SL-" from then on; a side leaves it as it was, and W = keeps its caption throughout.
// The value typed into the entry that took the focus does not change them.
TEST(ComplexMouseGui, TheTopOffsetCaptionFollowsTheFacePickedOnTheDetailCut) {
    struct Case {
        int edge;
        const char* typed;
        const char* caption1;
    };
    const Case cases[] = {{0, "100", "SL -"}, {1, "2300", "SL-"}, {2, "150", "SL -"}, {3, "3100", "SL-"}};
    MouseProject p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ASSERT_TRUE(o.PickG1());
        auto* caption1 = o.form.findChild<QLabel*>("Label10");
        auto* caption2 = o.form.findChild<QLabel*>("Label11");
        ASSERT_NE(caption1, nullptr);
        ASSERT_NE(caption2, nullptr);
        EXPECT_EQ(caption1->text(), QString::fromUtf8("SL -"));
        ASSERT_TRUE(o.ClickDetailEdge(c.edge));
        const ComplexMain& w = o.Main();
        ASSERT_EQ(w.Store().WorkMashicon.FaceCodes[0], c.edge);
        EXPECT_EQ(caption1->text(), QString::fromUtf8(c.caption1));
        EXPECT_EQ(caption2->text(), QString::fromUtf8("W ="));
        TypeKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(QString::fromUtf8(c.typed));
        TypeKey(Qt::Key_Return);
        ASSERT_EQ(w.Store().WorkMashicon.FaceCount, 1);
        EXPECT_EQ(caption1->text(), QString::fromUtf8(c.caption1));
        EXPECT_EQ(caption2->text(), QString::fromUtf8("W ="));
    }
}

// The faces taken are drawn on the detail cut in the thickening's colour (green, 32768): the
// bottom face lowered from SL 2400 to 2300 fills the strip 100 under G1, while the cut above it
// stays yellow.
TEST(ComplexMouseGui, TheDetailCutShowsTheFacesTakenInTheThickeningsColour) {
    MouseProject p;
    MouseWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    ASSERT_TRUE(o.PickG1());
    const auto& cut = o.ClickBottomFace();
    ASSERT_TRUE(cut);
    const float bottom = cut->Bottom;
    const int x = w.State().View.DetailX(cut->D1 / 2);  // off the dotted line of the axis
    o.Type("edAtsu1", "2300");
    ASSERT_EQ(w.Store().WorkMashicon.FaceCount, 1);
    const ComplexView& v = w.State().View;
    const QImage& image = o.detail->Image();
    const QColor green(0, 128, 0);
    EXPECT_EQ(image.pixelColor(x, v.DetailY(bottom - 0.05f)), green);
    EXPECT_EQ(image.pixelColor(x, v.DetailY(bottom + 0.2f)), QColor(255, 255, 0));
    EXPECT_GT(PixelsOf(image, green), 10 * 10);
}

// G1's range taken on the section: after the bottom face and its new level, the line at 0 (X1's
// start, where the guide part of floor 2 stands) is clicked halfway up G1 and the cursor moved
// along to 1.234 m from it: at the 10mm step the rows read 11x0, 12x0, 13x0 (round(12.34) = 12,
// 10 x (1.2 -+ 0.1)). The digit 7 on the middle row puts 始点 1270 mm from that line, which is
// the range origin too; 終点 5700 is typed (C2's face); OK thickens G1 from 1.27 to 5.7.
TEST(ComplexMouseGui, TheRangeStartIsPickedDigitByDigitOnTheRangePanel) {
    MouseProject p;
    {
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        ASSERT_TRUE(o.PickG1());

        // The panel under the section and the detail view, whole on the screen.
        auto* panel = o.form.findChild<QWidget*>("Panel30");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->height(), 45);
        EXPECT_EQ(panel->parentWidget(), o.form.findChild<QWidget*>("Panel4"));
        EXPECT_GE(panel->mapTo(&o.form, QPoint()).y(),
                  o.section->mapTo(&o.form, QPoint(0, o.section->height())).y());
        const QRect screen(0, 0, 1366, 768);
        for (const char* name : {"Panel37", "Panel38", "Panel33", "Panel34", "Panel35", "StringGrid3",
                                 "Panel36", "Edit2", "Edit3", "Button6", "Button7", "Label1", "Label2"}) {
            auto* c = o.form.findChild<QWidget*>(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_TRUE(c->isVisible()) << name;
            EXPECT_TRUE(screen.contains(QRect(c->mapToGlobal(QPoint()), c->size()))) << name;
            EXPECT_TRUE(panel->rect().contains(QRect(c->mapTo(panel, QPoint()), c->size()))) << name;
            if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
            }
        }
        for (auto [name, caption] : {std::pair{"Panel37", "グリッド"},
                                     {"Panel38", "躯体線"},
                                     {"Label1", "始点"},
                                     {"Label2", "終点"}})
            EXPECT_EQ(o.form.findChild<QLabel*>(name)->text(), QString::fromUtf8(caption));

        const auto& cut = o.ClickBottomFace();
        ASSERT_TRUE(cut);
        const ComplexView& v = w.State().View;
        o.Type("edAtsu1", "2300");
        ASSERT_EQ(w.Store().WorkMashicon.FaceCount, 1);

        const int halfway = v.SectionY((cut->Bottom + cut->Top) / 2);
        MouseWindow::ClickOn(o.section, {v.SectionX(0), halfway});
        EXPECT_FLOAT_EQ(w.State().RangeLineX, 0);
        // The guide part standing on the line is found before the line itself: 躯体線 lights.
        EXPECT_NE(o.form.findChild<QLabel*>("Panel38")->styleSheet().indexOf("red"), -1);
        EXPECT_EQ(o.form.findChild<QLabel*>("Panel37")->styleSheet().indexOf("red"), -1);
        MouseAt(o.section, QEvent::MouseMove, {v.SectionX(1.234f), halfway}, Qt::NoButton);
        const std::array<const char*, 3> rows{"Panel33", "Panel34", "Panel35"};
        const std::array<const char*, 3> texts{"11x0", "12x0", "13x0"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(o.form.findChild<QLabel*>(rows[i])->text(), QString::fromUtf8(texts[i])) << rows[i];

        // The row under the mouse is the lime one.
        const auto lime = [&](const char* name) {
            return o.form.findChild<QLabel*>(name)->styleSheet().contains(QStringLiteral("lime"));
        };
        for (const char* name : {"Panel33", "Panel34"}) {
            auto* row = o.form.findChild<QLabel*>(name);
            MouseAt(row, QEvent::MouseMove, row->rect().center(), Qt::NoButton);
        }
        EXPECT_EQ(w.State().Thick.RangeRow, 1);
        EXPECT_TRUE(lime("Panel34"));
        EXPECT_FALSE(lime("Panel33") || lime("Panel35"));
        auto* strip = o.form.findChild<QTableWidget*>("StringGrid3");
        MouseAt(strip->viewport(), QEvent::MouseMove, strip->visualItemRect(strip->item(0, 7)).center(),
                Qt::NoButton);
        auto* marker = o.form.findChild<QLabel*>("Panel36");
        EXPECT_EQ(marker->text(), QStringLiteral("7"));
        EXPECT_EQ(marker->geometry().left(), strip->visualItemRect(strip->item(0, 7)).left());
        ClickAt(marker, marker->rect().center());
        auto* start = o.form.findChild<QLineEdit*>("Edit2");
        EXPECT_EQ(start->text(), QStringLiteral("1270"));
        EXPECT_TRUE(panel->isVisible());  // 終点 and OK are still to come
        auto* end = o.form.findChild<QLineEdit*>("Edit3");
        ASSERT_EQ(FocusTarget(), end);
        TypeText(QStringLiteral("5700"));
        TypeKey(Qt::Key_Return);
        ASSERT_EQ(FocusTarget(), o.form.findChild<QPushButton*>("Button7"));
        o.Click("Button7");
        const auto& made = w.Store().MashiconList;
        const auto g1 =
            std::ranges::find_if(made, [](const MashiconRecord& r) { return r.ObjectIndex == 2; });
        ASSERT_NE(g1, made.end());
        EXPECT_FLOAT_EQ(g1->RangeStartX, 1.27f);
        EXPECT_FLOAT_EQ(g1->RangeEndX, 5.7f);
        EXPECT_NEAR(g1->FaceThickness[0], 0.1f, 1e-5);
        o.form.close();
    }
    const auto saved = ReadCountedRecords<MashiconRecord>(p.work.Read(MashiconFileName(1)));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].ObjectIndex, 2);
    EXPECT_FLOAT_EQ(saved[0].RangeStartX, 1.27f);
    EXPECT_FLOAT_EQ(saved[0].RangeEndX, 5.7f);
}

// 付帯部材 with 梁 and the type "1G9 300x600": a click on C1's right edge (x 0.3), a second one
// out on the plan for the start, a third one further on for the end; the close writes the two
// new grid points, the line and the beam.
TEST(ComplexMouseGui, AnAuxiliaryBeamPlacedByThreeClicksIsInTheFilesAfterTheClose) {
    MouseProject p;
    {
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        ComplexWindowState& s = w.State();
        s.RadioGroup7Index = 1;  // 梁
        w.Button11Click();
        s.FixtureItems = {"1G9 300x600"};
        s.FixtureIndex = 0;
        MouseWindow::ClickOn(o.plan, o.PlanPixel(0.3f, -0.25f));
        ASSERT_EQ(s.ComplexSubMode, 1);
        MouseWindow::ClickOn(o.plan, o.PlanPixel(3, -0.25f));
        ASSERT_EQ(s.ComplexSubMode, 2);
        MouseWindow::ClickOn(o.plan, o.PlanPixel(5, -0.25f));
        EXPECT_EQ(s.ComplexSubMode, 0);
        o.form.close();
    }
    const auto points = ReadCountedRecords<ComplexGridPointRecord>(p.work.Read(ComplexGridPointFileName(1)));
    ASSERT_EQ(points.size(), 6u);
    const auto spans = ReadCountedRecords<ComplexSpanRecord>(p.work.Read(ComplexSpanFileName(1)));
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans.back().LineIndex, 3);  // one above the largest line, 2
    EXPECT_EQ(spans.back().StartPoint, 4);
    EXPECT_EQ(spans.back().EndPoint, 5);
    const auto objects = ReadCountedRecords<ComplexObjectRecord>(p.work.Read(ComplexObjectFileName(1)));
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects.back().Name.Text(), "G9");
    EXPECT_EQ(objects.back().Kind, 2);
    EXPECT_EQ(objects.back().Place.PointOrLine, 3);
}

}  // namespace
}  // namespace tesk
