#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "gui/base/QtCanvas.h"

namespace tesk {
namespace {

constexpr int kDpmAt96 = 3780;  // dots per metre of a 96 dpi image

// Draws on a white image and hands back the result.
QImage Draw(const std::function<void(QtCanvas&)>& draw, QSize size = QSize(240, 200), int dpm = kDpmAt96) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
    painter.end();
    return image;
}

bool Inked(const QImage& image, int x, int y) { return image.pixelColor(x, y) != QColor(Qt::white); }

// Ink within one pixel of the point, to allow for the rasteriser's rounding.
bool InkedNear(const QImage& image, double x, double y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Inked(image, static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy))
                return true;
    return false;
}

QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(QtCanvas, ColoursAreBlueGreenRed) {
    const struct {
        Color color;
        QColor expected;
    } cases[] = {
        {clRed, QColor(255, 0, 0)},
        {clBlue, QColor(0, 0, 255)},
        {clGreen, QColor(0, 128, 0)},
        {RgbColor(1, 2, 3), QColor(1, 2, 3)},
        {0x00E9DBB8, QColor(0xB8, 0xDB, 0xE9)},
    };
    for (const auto& c : cases) {
        const QImage image = Draw([&](QtCanvas& cv) {
            cv.pen.color = c.color;
            cv.MoveTo(10, 10);
            cv.LineTo(100, 10);
            cv.brush.color = c.color;
            cv.FillRect(10, 30, 20, 40);
        });
        EXPECT_EQ(image.pixelColor(50, 10), c.expected) << c.color;
        EXPECT_EQ(image.pixelColor(15, 35), c.expected) << c.color;
        EXPECT_FALSE(Inked(image, 50, 12));
    }
}

TEST(QtCanvas, LinesFollowThePenPosition) {
    const QImage image = Draw([](QtCanvas& cv) {
        cv.pen.color = clRed;
        cv.MoveTo(10, 10);
        cv.LineTo(100, 10);
        cv.LineTo(100, 80);  // goes on from the end of the first line
        cv.MoveTo(20, 150);
        cv.pen.width = 5;
        cv.LineTo(200, 150);
    });
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 152), QColor(Qt::red));  // five pixels wide
    EXPECT_FALSE(Inked(image, 100, 155));
    EXPECT_FALSE(Inked(image, 15, 100));  // nothing from the second move
}

// The canvas sets the painter's pen, brush and font only when they change: a text between two
// lines of one pen leaves the second its colour, turned text too, and sizes and brushes taken
// back are drawn as at first.
TEST(QtCanvas, WhatTheCanvasKeepsSetFollowsItsPenBrushAndFont) {
    int width9 = 0, width18 = 0, again9 = 0;
    const QImage image = Draw([&](QtCanvas& cv) {
        cv.pen.color = clRed;
        cv.MoveTo(10, 10);
        cv.LineTo(200, 10);
        cv.brush.style = BrushStyle::Clear;
        cv.font.color = clBlue;
        cv.TextOut(10, 20, "AB");
        cv.MoveTo(10, 60);
        cv.LineTo(200, 60);
        cv.font.escapement = 900;
        cv.TextOut(220, 190, "AB");
        cv.MoveTo(10, 70);
        cv.LineTo(200, 70);
        width9 = cv.TextWidth("ABCD");
        cv.font.size = 18;
        width18 = cv.TextWidth("ABCD");
        cv.font.size = 9;
        again9 = cv.TextWidth("ABCD");
        cv.brush.style = BrushStyle::Solid;
        cv.brush.color = clGreen;
        cv.FillRect(10, 100, 50, 140);
        cv.brush.style = BrushStyle::Clear;
        cv.Rectangle(60, 100, 100, 140);
        cv.brush.style = BrushStyle::Solid;
        cv.Rectangle(110, 100, 150, 140);
    });
    EXPECT_EQ(image.pixelColor(100, 60), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 70), QColor(Qt::red));
    EXPECT_GT(width18, width9);
    EXPECT_EQ(again9, width9);
    EXPECT_EQ(image.pixelColor(30, 120), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(80, 120), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(130, 120), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(60, 120), QColor(Qt::red));  // the outline in the pen's colour
}

TEST(QtCanvas, PenStyles) {
    const struct {
        PenStyle style;
        bool gaps;
        bool ink;
    } cases[] = {
        {PenStyle::Solid, false, true},  {PenStyle::Dash, true, true},   {PenStyle::Dot, true, true},
        {PenStyle::DashDot, true, true}, {PenStyle::Clear, true, false},
    };
    for (const auto& c : cases) {
        const QImage image = Draw([&](QtCanvas& cv) {
            cv.pen.style = c.style;
            cv.MoveTo(10, 10);
            cv.LineTo(210, 10);
        });
        int inked = 0;
        for (int x = 10; x < 210; ++x) inked += Inked(image, x, 10);
        EXPECT_EQ(inked > 0, c.ink) << static_cast<int>(c.style);
        EXPECT_EQ(inked < 200, c.gaps) << static_cast<int>(c.style) << " inked " << inked;
    }
}

TEST(QtCanvas, XorPenDrawnTwiceRestoresTheGround) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(0xB8, 0xDB, 0xE9));
    const QImage ground = image.copy();
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.pen.color = clWhite;
        canvas.pen.mode = PenMode::Xor;
        canvas.MoveTo(2, 20);
        canvas.LineTo(38, 20);
        painter.end();
    }
    EXPECT_NE(image.pixel(20, 20), ground.pixel(20, 20));
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.pen.color = clWhite;
        canvas.pen.mode = PenMode::Xor;
        canvas.MoveTo(2, 20);
        canvas.LineTo(38, 20);
        canvas.pen.mode = PenMode::Copy;
        canvas.brush.color = clRed;
        canvas.FillRect(0, 0, 4, 4);  // not xor-ed
    }
    EXPECT_EQ(image.pixel(20, 20), ground.pixel(20, 20));
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::red));
}

TEST(QtCanvas, BoxesLeaveOutTheirRightAndBottomEdges) {
    const struct {
        const char* name;
        std::function<void(QtCanvas&)> draw;
        std::vector<std::pair<QPoint, QColor>> pixels;
    } cases[] = {
        {"fill",
         [](QtCanvas& cv) {
             cv.brush.color = clGreen;
             cv.FillRect(10, 10, 20, 20);
         },
         {{{10, 10}, QColor(0, 128, 0)},
          {{19, 19}, QColor(0, 128, 0)},
          {{20, 15}, Qt::white},
          {{15, 20}, Qt::white},
          {{9, 9}, Qt::white}}},
        {"fill reversed",
         [](QtCanvas& cv) {
             cv.brush.color = clGreen;
             cv.FillRect(20, 20, 10, 10);
         },
         {{{10, 10}, QColor(0, 128, 0)}, {{19, 19}, QColor(0, 128, 0)}, {{20, 20}, Qt::white}}},
        {"fill with a clear brush",
         [](QtCanvas& cv) {
             cv.brush.style = BrushStyle::Clear;
             cv.FillRect(10, 10, 20, 20);
         },
         {{{15, 15}, Qt::white}}},
        {"rectangle",
         [](QtCanvas& cv) {
             cv.brush.color = clYellow;
             cv.Rectangle(10, 10, 20, 20);
         },
         {{{10, 10}, Qt::black},
          {{19, 19}, Qt::black},
          {{19, 12}, Qt::black},
          {{15, 15}, Qt::yellow},
          {{20, 20}, Qt::white},
          {{20, 15}, Qt::white}}},
        {"rectangle reversed",
         [](QtCanvas& cv) {
             cv.brush.color = clYellow;
             cv.Rectangle(20, 20, 10, 10);
         },
         {{{10, 10}, Qt::black}, {{19, 19}, Qt::black}, {{15, 15}, Qt::yellow}, {{20, 20}, Qt::white}}},
        {"rectangle with a clear brush",
         [](QtCanvas& cv) {
             cv.brush.style = BrushStyle::Clear;
             cv.pen.color = clRed;
             cv.Rectangle(10, 10, 20, 20);
         },
         {{{10, 15}, Qt::red}, {{15, 15}, Qt::white}}},
        {"ellipse",
         [](QtCanvas& cv) {
             cv.brush.color = clRed;
             cv.Ellipse(10, 10, 51, 51);
         },
         {{{30, 30}, Qt::red}, {{10, 30}, Qt::black}, {{12, 12}, Qt::white}, {{51, 30}, Qt::white}}},
        {"polygon",
         [](QtCanvas& cv) {
             cv.brush.color = clBlue;
             cv.Polygon({{10, 10}, {110, 10}, {10, 110}});
         },
         {{{30, 30}, Qt::blue}, {{60, 10}, Qt::black}, {{80, 80}, Qt::white}}},
        {"polyline stays open and unfilled",
         [](QtCanvas& cv) {
             cv.brush.color = clBlue;
             cv.Polyline({{10, 10}, {110, 10}, {10, 110}});
         },
         {{{30, 30}, Qt::white}, {{60, 10}, Qt::black}, {{10, 60}, Qt::white}}},
        {"nothing from empty point lists",
         [](QtCanvas& cv) {
             cv.Polygon({});
             cv.Polyline({});
         },
         {{{0, 0}, Qt::white}}},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(c.draw);
        for (const auto& [p, colour] : c.pixels)
            EXPECT_EQ(image.pixelColor(p), colour) << c.name << " at " << p.x() << "," << p.y();
    }
}

// The point where the ray from the centre at the angle (degrees counter-clockwise on the screen)
// meets the ellipse with those half-axes.
QPointF OnEllipse(QPointF centre, double a, double b, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    const double r = a * b / std::hypot(b * std::cos(t), a * std::sin(t));
    return {centre.x() + r * std::cos(t), centre.y() - r * std::sin(t)};
}

TEST(QtCanvas, ArcRunsCounterClockwiseBetweenTheRays) {
    const struct {
        const char* name;
        QRect box;    // x1, y1 as the corner, x2, y2 as right() + 1, bottom() + 1
        QPoint from;  // x3, y3
        QPoint to;    // x4, y4
        std::vector<double> on;
        std::vector<double> off;
    } cases[] = {
        {"upper right quarter",
         QRect(20, 20, 101, 101),
         QPoint(200, 70),
         QPoint(70, 0),
         {10, 45, 80},
         {100, 180, 270, 315}},
        {"the rest, from north to east",
         QRect(20, 20, 101, 101),
         QPoint(70, 0),
         QPoint(200, 70),
         {100, 180, 270, 315},
         {20, 45, 70}},
        // On a wide ellipse a ray's angle differs from the angle on the circle it is stretched from.
        {"wide ellipse from 45 degrees",
         QRect(10, 50, 201, 101),
         QPoint(210, 0),
         QPoint(0, 100),
         {50, 90, 170},
         {40, 30, 190, 270}},
        {"both rays alike: the whole ellipse",
         QRect(20, 20, 101, 101),
         QPoint(200, 70),
         QPoint(150, 70),
         {0, 90, 180, 270},
         {}},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(
            [&](QtCanvas& cv) {
                cv.pen.width = 3;
                cv.Arc(c.box.left(), c.box.top(), c.box.right() + 1, c.box.bottom() + 1, c.from.x(),
                       c.from.y(), c.to.x(), c.to.y());
            },
            QSize(240, 220));
        const QRectF drawn(c.box.left(), c.box.top(), c.box.width() - 1, c.box.height() - 1);
        for (double deg : c.on) {
            const QPointF p = OnEllipse(drawn.center(), drawn.width() / 2, drawn.height() / 2, deg);
            EXPECT_TRUE(InkedNear(image, p.x(), p.y())) << c.name << ": " << deg << " degrees";
        }
        for (double deg : c.off) {
            const QPointF p = OnEllipse(drawn.center(), drawn.width() / 2, drawn.height() / 2, deg);
            EXPECT_FALSE(InkedNear(image, p.x(), p.y())) << c.name << ": " << deg << " degrees";
        }
    }
}

TEST(QtCanvas, TextStartsAtItsTopLeftCornerAndTurnsWithTheEscapement) {
    constexpr int x = 120, y = 120;
    int w = 0, h = 0;
    Draw([&](QtCanvas& cv) {
        cv.font.size = 14;
        w = cv.TextWidth("MMMM");
        h = cv.TextHeight("MMMM");
    });
    ASSERT_GT(w, h);
    const struct {
        int escapement;
        QRect cell;  // where the text's cell lands
    } cases[] = {
        {0, QRect(x, y, w, h)},
        {900, QRect(x, y - w, h, w)},
        {1800, QRect(x - w, y - h, w, h)},
        {2700, QRect(x - h, y, h, w)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escapement);
        const QImage image = Draw(
            [&](QtCanvas& cv) {
                cv.font.size = 14;
                cv.font.escapement = c.escapement;
                cv.brush.style = BrushStyle::Clear;
                cv.TextOut(x, y, "MMMM");
            },
            QSize(240, 240));
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(c.cell.adjusted(-2, -2, 2, 2).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // The glyphs run along the turned baseline: the ink is long in the text's direction.
        const bool across = c.escapement == 0 || c.escapement == 1800;
        EXPECT_GT(across ? ink.width() : ink.height(), 2 * (across ? ink.height() : ink.width()));
    }
}

// The layouts place a text by the top-left corner of its character cell, one em of its size
// high (a 12 point text at 150 dpi: 25 pixels): ideographs, brackets and descenders stand inside
// that cell, however far the face's own ascent and descent reach, and a ground fills the cell
// only.
TEST(QtCanvas, GlyphsStandInTheCellOfTheFontSize) {
    constexpr int x = 150, y = 150;
    const struct {
        int size, dpi, escapement;
    } cases[] = {
        {12, 150, 0}, {9, 150, 0}, {10, 300, 0}, {20, 96, 0}, {12, 150, 900}, {12, 150, 2700}, {12, 300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + "pt at " + std::to_string(c.dpi) + " turned " +
                     std::to_string(c.escapement));
        const int dpm = static_cast<int>(std::lround(c.dpi / 0.0254));
        const int em = static_cast<int>(std::lround(c.size * c.dpi / 72.0));
        int width = 0, height = 0;
        const auto text = [&](QtCanvas& cv, BrushStyle ground) {
            cv.font.size = c.size;
            cv.font.escapement = c.escapement;
            cv.brush.style = ground;
            cv.brush.color = clBlue;
            cv.font.color = clBlack;
            width = cv.TextWidth("基礎(Kg)");
            height = cv.TextHeight("基礎(Kg)");
            cv.TextOut(x, y, "基礎(Kg)");
        };
        const QImage ink = Draw([&](QtCanvas& cv) { text(cv, BrushStyle::Clear); }, QSize(300, 300), dpm);
        EXPECT_NEAR(height, em, 1);
        EXPECT_NEAR(width, 4 * em, 4);  // two full-width characters and four half-width ones
        const QRect cell = c.escapement == 0     ? QRect(x, y, width, em)
                           : c.escapement == 900 ? QRect(x, y - width, em, width)
                                                 : QRect(x - em, y, em, width);
        const QRect bounds = InkBounds(ink);
        ASSERT_FALSE(bounds.isEmpty());
        EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(bounds))  // a pixel of smoothing
            << "ink " << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
        EXPECT_GT(c.escapement == 0 ? bounds.height() : bounds.width(), em * 3 / 4);

        const QImage grounded =
            Draw([&](QtCanvas& cv) { text(cv, BrushStyle::Solid); }, QSize(300, 300), dpm);
        const QColor blue(Qt::blue);
        if (c.escapement == 0) {
            EXPECT_EQ(grounded.pixelColor(x + 1, y + em - 1), blue);
            EXPECT_EQ(grounded.pixelColor(x + 1, y + em + 1), QColor(Qt::white));
        }
    }
}

// A face whose glyphs keep inside their em box fills the character cell as it is drawn.
TEST(QtCanvas, GlyphsOfAFaceInsideItsEmBoxAreDrawnAtTheirHeight) {
    const QString family = CanvasFontFamily("ＭＳ ゴシック");
    if (family != QStringLiteral("IPAGothic")) {
        GTEST_SKIP() << "the stand-in face is " << family.toStdString();
    }
    const QString text = QString::fromUtf8("基礎(Kg),gj|");
    for (const int dpi : {96, 150, 600}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
        const QSize size(dpi * 2, dpi / 2);
        const QImage canvas = Draw(
            [&](QtCanvas& cv) {
                cv.font.size = 12;
                cv.TextOut(10, 10, text.toStdString());
            },
            size, dpm);
        QImage plain(size, QImage::Format_RGB32);
        plain.setDotsPerMeterX(dpm);
        plain.setDotsPerMeterY(dpm);
        plain.fill(Qt::white);
        QPainter painter(&plain);
        QFont font(family);
        font.setPointSizeF(12);
        painter.setFont(font);
        painter.drawText(10, dpi / 4, text);
        painter.end();
        EXPECT_EQ(InkBounds(canvas).height(), InkBounds(plain).height());
    }
}

TEST(QtCanvas, TextGroundIsTheBrushUnlessClear) {
    constexpr int x = 120, y = 120;
    const struct {
        int escapement;
        BrushStyle style;
        QPoint inside;  // a point of the cell of the blank
        QPoint outside;
        QColor expected;
    } cases[] = {
        {0, BrushStyle::Solid, QPoint(x + 2, y + 2), QPoint(x + 2, y - 3), Qt::blue},
        {900, BrushStyle::Solid, QPoint(x + 2, y - 2), QPoint(x + 2, y + 3), Qt::blue},
        {0, BrushStyle::Clear, QPoint(x + 2, y + 2), QPoint(x + 2, y - 3), Qt::white},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(
            [&](QtCanvas& cv) {
                cv.font.size = 20;
                cv.font.escapement = c.escapement;
                cv.brush.color = clBlue;
                cv.brush.style = c.style;
                cv.TextOut(x, y, "  ");
            },
            QSize(240, 240));
        EXPECT_EQ(image.pixelColor(c.inside), c.expected) << c.escapement;
        EXPECT_EQ(image.pixelColor(c.outside), QColor(Qt::white)) << c.escapement;
    }
}

TEST(QtCanvas, TextIsDrawnInTheFontColour) {
    const QImage image = Draw([](QtCanvas& cv) {
        cv.font.size = 30;
        cv.font.color = clRed;
        cv.pen.color = clBlue;
        cv.brush.style = BrushStyle::Clear;
        cv.TextOut(10, 10, "■");
    });
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(image.pixelColor(ink.center()), QColor(Qt::red));
}

TEST(QtCanvas, TextMetricsGrowWithTextSizeAndResolution) {
    int shortText = 0, longText = 0, small = 0, large = 0, smallHeight = 0, largeHeight = 0, printer = 0;
    Draw([&](QtCanvas& cv) {
        cv.font.size = 9;
        shortText = cv.TextWidth("ab");
        longText = cv.TextWidth("abcdef");
        small = cv.TextWidth("通り芯");
        smallHeight = cv.TextHeight("通り芯");
        cv.font.size = 18;
        large = cv.TextWidth("通り芯");
        largeHeight = cv.TextHeight("通り芯");
        EXPECT_EQ(cv.TextWidth(""), 0);
    });
    Draw(
        [&](QtCanvas& cv) {
            cv.font.size = 9;
            printer = cv.TextWidth("通り芯");
        },
        QSize(10, 10), kDpmAt96 * 600 / 96);
    EXPECT_GT(shortText, 0);
    EXPECT_GT(longText, shortText);
    EXPECT_NEAR(large, 2 * small, 2);
    EXPECT_GT(smallHeight, 0);
    EXPECT_GT(largeHeight, smallHeight);
    EXPECT_NEAR(printer, small * 600 / 96, small / 4);  // points are points on paper too
}

TEST(QtCanvas, MissingFontFallsBackToAnInstalledJapaneseOne) {
    const QString dejavu = QStringLiteral("DejaVu Sans");
    if (QFontDatabase::hasFamily(dejavu)) {
        EXPECT_EQ(CanvasFontFamily("DejaVu Sans"), dejavu);
    }
    // The first installed of the faces that stand in for a missing one.
    const auto installed = [](std::initializer_list<const char*> faces) {
        for (const char* face : faces)
            if (QFontDatabase::hasFamily(QString::fromLatin1(face))) return std::string(face);
        return std::string();
    };
    const std::string gothic = installed({"IPAGothic", "Noto Sans Mono CJK JP"});
    const std::string mincho = installed({"IPAMincho"});
    const struct {
        const char* missing;
        std::string standIn;
    } cases[] = {
        {"ＭＳ ゴシック", gothic},
        {"ＭＳ Ｐゴシック", gothic},
        {"no such font at all", gothic},
        {"ＭＳ Ｐ明朝", mincho.empty() ? gothic : mincho},
    };
    for (const auto& c : cases) {
        const QString family = CanvasFontFamily(c.missing);
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << c.missing << " -> " << family.toStdString();
        if (!c.standIn.empty()) {
            EXPECT_EQ(family.toStdString(), c.standIn) << c.missing;
        }
    }
    if (gothic.empty()) {
        GTEST_SKIP() << "no fixed-pitch Japanese font installed";
    }
    // Layouts count a half-width character as half a full-width one.
    Draw([](QtCanvas& cv) {
        cv.font.size = 12;
        EXPECT_NEAR(cv.TextWidth("abcd"), cv.TextWidth("通り"), 1);
        // The report pages' fixed-pitch font: texts padded to the same bytes end together.
        cv.font.fixedPitch = true;
        cv.font.size = 8;
        EXPECT_NEAR(cv.TextWidth(LeftPad("1,234.50", 12)), cv.TextWidth(LeftPad("地中大梁", 12)), 1);
        EXPECT_NEAR(cv.TextWidth("ﾀｲﾌﾟ別計"), cv.TextWidth("種類別計"), 1);
    });
}

TEST(QtCanvas, PageComesFromTheDevice) {
    const struct {
        QSize size;
        int dpm;
        int ppi;
    } cases[] = {
        {QSize(240, 200), kDpmAt96, 96},
        {QSize(100, 80), 23622, 600},
    };
    for (const auto& c : cases) {
        Draw(
            [&](QtCanvas& cv) {
                EXPECT_EQ(cv.PageWidth(), c.size.width());
                EXPECT_EQ(cv.PageHeight(), c.size.height());
                EXPECT_EQ(cv.PixelsPerInch(), c.ppi);
            },
            c.size, c.dpm);
    }
}

TEST(QtCanvas, NewPageGoesToTheDevice) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    int pages = 1;
    QtCanvas printer(painter, [&] { ++pages; });
    printer.NewPage();
    printer.NewPage();
    EXPECT_EQ(pages, 3);
    QtCanvas screen(painter);
    screen.NewPage();  // the screen has no pages to end
    painter.end();
}

TEST(QtCanvas, PieFillsItsWedgeOnly) {
    // Circle of the box (20, 20)-(121, 121): centre (70, 70), radius 50. The wedge runs
    // counter-clockwise from the ray to the right (0°) to the ray upwards (90°): the upper right
    // quarter on the screen.
    const QImage image = Draw([](QtCanvas& cv) {
        cv.pen.color = clBlack;
        cv.brush.color = clRed;
        cv.Pie(20, 20, 121, 121, 200, 70, 70, 0);
    });
    EXPECT_EQ(image.pixelColor(95, 45), QColor(255, 0, 0));  // inside the upper right quarter
    for (const QPoint p : {QPoint(45, 45), QPoint(45, 95), QPoint(95, 95)})
        EXPECT_FALSE(Inked(image, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST(QtCanvas, FloodFillStopsAtTheBorderColour) {
    const QImage image = Draw([](QtCanvas& cv) {
        cv.pen.color = clBlue;
        cv.brush.style = BrushStyle::Clear;
        cv.Rectangle(20, 20, 80, 80);  // blue outline over 20..79
        cv.pen.color = clRed;          // a red line inside does not stop the fill
        cv.MoveTo(30, 50);
        cv.LineTo(70, 50);
        cv.brush = {clGreen, BrushStyle::Solid};
        cv.FloodFill(40, 40, clBlue);
        cv.FloodFill(20, 20, clBlue);  // on the border itself: nothing
    });
    EXPECT_EQ(image.pixelColor(40, 40), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(60, 70), QColor(0, 128, 0));  // below the red line
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 128, 0));  // the red line itself is filled
    EXPECT_EQ(image.pixelColor(20, 40), QColor(0, 0, 255));
    EXPECT_FALSE(Inked(image, 10, 10));
    EXPECT_FALSE(Inked(image, 90, 50));
}

TEST(QtCanvas, FloodFillFollowsTheTranslation) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-50, 0);  // a view scrolled by 50 pixels
    QtCanvas cv(painter);
    cv.pen.color = clBlue;
    cv.MoveTo(100, 0);
    cv.LineTo(100, 100);  // at x 50 of the image
    cv.brush = {clRed, BrushStyle::Solid};
    cv.FloodFill(120, 10, clBlue);
    painter.end();
    EXPECT_EQ(image.pixelColor(70, 10), QColor(255, 0, 0));
    EXPECT_FALSE(Inked(image, 20, 10));
}

TEST(QtCanvas, DrawnTwiceInTheXorOrNotModeTheGroundComesBack) {
    for (const PenMode mode : {PenMode::Xor, PenMode::Not}) {
        QImage image(120, 120, QImage::Format_RGB32);
        image.fill(QColor(0xB8, 0xDB, 0xE9));
        {
            QPainter painter(&image);
            QtCanvas cv(painter);
            cv.pen.color = clBlue;
            cv.MoveTo(0, 60);
            cv.LineTo(120, 60);
        }
        const QImage before = image.copy();
        const auto figure = [&] {
            QPainter painter(&image);
            QtCanvas cv(painter);
            cv.pen = {clWhite, 1, PenStyle::Solid, mode};
            cv.brush.style = BrushStyle::Clear;
            cv.Rectangle(10, 10, 100, 100);
            cv.MoveTo(5, 5);
            cv.LineTo(110, 90);
        };
        figure();
        const QImage once = image.copy();
        figure();
        EXPECT_NE(once, before) << static_cast<int>(mode);
        EXPECT_EQ(image, before) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace tesk
