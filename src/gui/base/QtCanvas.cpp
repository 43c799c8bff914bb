#include "gui/base/QtCanvas.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRawFont>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

Qt::PenStyle ToQt(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return Qt::SolidLine;
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::Clear:
            return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// The box of (x1, y1)-(x2, y2) without its right and bottom edges, as QPainter outlines it:
// a 1-pixel outline covers left..right-1. Empty when the box has no inside.
QRect OutlineBox(int x1, int y1, int x2, int y2) {
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

bool SamePen(const CanvasPen& a, const CanvasPen& b) {
    return a.color == b.color && a.width == b.width && a.style == b.style;
}

// The font's face; its colour and direction are taken at each text.
bool SameFace(const CanvasFont& a, const CanvasFont& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.fixedPitch == b.fixedPitch;
}

QPolygon ToPolygon(const std::vector<CanvasPoint>& points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& p : points) polygon << QPoint(p.x, p.y);
    return polygon;
}

QPainter::CompositionMode PenComposition(PenMode mode) {
    switch (mode) {
        case PenMode::Copy:
            return QPainter::CompositionMode_SourceOver;
        case PenMode::Xor:
            return QPainter::RasterOp_SourceXorDestination;
        case PenMode::Not:
            return QPainter::RasterOp_NotDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Angles in sixteenths of a degree of the rays to (x3, y3) and (x4, y4) of the ellipse in `r`,
// counter-clockwise from the first: QPainter measures them on the circle the ellipse is
// stretched from, so a ray's angle is taken with the stretch undone; device y grows downwards.
std::pair<int, int> ArcAngles(const QRectF& r, int x3, int y3, int x4, int y4) {
    const QPointF c = r.center();
    const double a = std::max(r.width() / 2, 0.5), b = std::max(r.height() / 2, 0.5);
    const auto degrees = [&](int x, int y) {
        return std::atan2(-(y - c.y()) / b, (x - c.x()) / a) * 180 / std::numbers::pi;
    };
    const double start = degrees(x3, y3);
    double span = degrees(x4, y4) - start;
    if (span <= 0) span += 360;  // both rays alike: the whole ellipse
    return {static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16))};
}

// The runs of pixels (y, left, right) of the area round (x, y) whose colour is not `border`,
// read from the image without writing it (the painter is still drawing into it).
std::vector<std::array<int, 3>> BoundedRuns(const QImage& image, int x, int y, QRgb border) {
    std::vector<std::array<int, 3>> runs;
    const QRect bounds = image.rect();
    std::vector<bool> taken(static_cast<std::size_t>(image.width()) *
                            static_cast<std::size_t>(image.height()));
    const auto open = [&](int px, int py) {
        const std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width()) +
                               static_cast<std::size_t>(px);
        return !taken[at] && (image.pixel(px, py) | 0xFF000000u) != (border | 0xFF000000u);
    };
    if (!bounds.contains(x, y) || !open(x, y)) return runs;
    std::vector<QPoint> seeds{QPoint(x, y)};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x(), seed.y())) continue;
        int left = seed.x(), right = seed.x();
        while (left > bounds.left() && open(left - 1, seed.y())) --left;
        while (right < bounds.right() && open(right + 1, seed.y())) ++right;
        const std::size_t row = static_cast<std::size_t>(seed.y()) * static_cast<std::size_t>(image.width());
        for (int px = left; px <= right; ++px) taken[row + static_cast<std::size_t>(px)] = true;
        runs.push_back({seed.y(), left, right});
        for (const int py : {seed.y() - 1, seed.y() + 1}) {
            if (py < bounds.top() || py > bounds.bottom()) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, py);
                if (o && !inRun) seeds.emplace_back(px, py);
                inRun = o;
            }
        }
    }
    return runs;
}

// The part of the em above the baseline: the font's typographic ascender of its OS/2 table,
// which a Japanese face sets to the top of its ideographic em box; without that table, the
// share of the ascent in ascent and descent.
double AscenderShare(const QRawFont& raw) {
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 72) {
        const auto* at = reinterpret_cast<const uchar*>(os2.constData());
        const int ascender = qFromBigEndian<qint16>(at + 68), descender = qFromBigEndian<qint16>(at + 70);
        if (ascender > 0 && descender <= 0) return static_cast<double>(ascender) / (ascender - descender);
    }
    const double whole = raw.ascent() + raw.descent();
    return whole > 0 ? raw.ascent() / whole : 1.0;
}

// A text's place is the top-left corner of its character cell, one em of the font's size high,
// whatever room the face's own ascent and descent claim beyond it.
TextCell MeasureCell(const QFont& font, const QFontMetrics& metrics) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return {metrics.height(), metrics.ascent(), 1, static_cast<double>(metrics.ascent())};
    // A face whose half-width descenders reach below its em box has its glyphs drawn that much
    // less high, so that from the top of the box down to the deepest descender they fit the
    // cell; their widths stay.
    const double em = raw.pixelSize(), share = AscenderShare(raw);
    double below = 0;  // of the outlines, not of their pixels, which smoothing rounds outwards
    for (const quint32 glyph : raw.glyphIndexesForString(QStringLiteral("gjpqy(),")))
        below = std::max(below, raw.pathForGlyph(glyph).boundingRect().bottom());
    const double squash = std::min(1.0, em / (share * em + below));
    return {static_cast<int>(std::lround(em)), static_cast<int>(std::lround(em * share * squash)), squash,
            em * share};
}

}  // namespace

QString CanvasFontFamily(const std::string& name) {
    // Looking a family up walks the font database; drawing code asks for a few names again and again.
    static std::map<std::string, QString> resolved;
    auto it = resolved.find(name);
    if (it != resolved.end()) return it->second;
    QString family = ToQString(name);
    if (!QFontDatabase::hasFamily(family)) {
        // Fixed-pitch faces, as layouts count a half-width character as half a full-width one; first
        // the ones whose glyphs keep inside the em box that the layouts give a row.
        static constexpr std::array gothic{"IPAGothic",        "Noto Sans Mono CJK JP",
                                           "Noto Sans CJK JP", "IPAexGothic",
                                           "VL Gothic",        "TakaoGothic"};
        static constexpr std::array mincho{"IPAMincho"};
        const auto pick = [&](const auto& faces) {
            for (const char* face : faces) {
                if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
                    family = QString::fromLatin1(face);
                    return true;
                }
            }
            return false;
        };
        if (name.find("明朝") == std::string::npos || !pick(mincho)) pick(gothic);
    }
    return resolved.emplace(name, family).first->second;
}

QtCanvas::QtCanvas(QPainter& painter, std::function<void()> newPage, std::function<void(bool)> beginDoc,
                   std::function<void()> endDoc)
    : painter_(painter),
      newPage_(std::move(newPage)),
      beginDoc_(std::move(beginDoc)),
      endDoc_(std::move(endDoc)) {}

void QtCanvas::ApplyMode(QPainter::CompositionMode mode) {
    if (appliedMode_ == mode) return;
    painter_.setCompositionMode(mode);
    appliedMode_ = mode;
}

void QtCanvas::ApplyPen() {
    if (!appliedPen_ || !SamePen(*appliedPen_, pen)) {
        painter_.setPen(
            QPen(ToQColor(pen.color), std::max(pen.width, 1), ToQt(pen.style), Qt::RoundCap, Qt::RoundJoin));
        appliedPen_ = pen;
        textPen_.reset();
    }
    ApplyMode(PenComposition(pen.mode));
}

void QtCanvas::ApplyBrush() {
    if (appliedBrush_ && appliedBrush_->style == brush.style &&
        (brush.style == BrushStyle::Clear || appliedBrush_->color == brush.color))
        return;
    painter_.setBrush(brush.style == BrushStyle::Solid ? QBrush(ToQColor(brush.color)) : QBrush(Qt::NoBrush));
    appliedBrush_ = brush;
}

void QtCanvas::ApplyFont() {
    if (appliedFont_ && SameFace(*appliedFont_, font)) return;
    QFont f(CanvasFontFamily(font.name));
    f.setPointSizeF(std::max(font.size, 1));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setFixedPitch(font.fixedPitch);
    painter_.setFont(f);
    appliedFont_ = font;
    metrics_.emplace(painter_.fontMetrics());
    // Reading a face's tables and outlines costs more than drawing a line of text, and a page
    // changes between a few fonts all the time.
    static std::map<std::pair<QString, int>, TextCell> cells;
    const std::pair<QString, int> key(painter_.font().key(), painter_.device()->logicalDpiY());
    auto it = cells.find(key);
    if (it == cells.end()) it = cells.emplace(key, MeasureCell(painter_.font(), *metrics_)).first;
    cell_ = it->second;
}

void QtCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtCanvas::LineTo(int x, int y) {
    ApplyPen();
    painter_.drawLine(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = OutlineBox(x1, y1, x2, y2);
    if (box.width() < 0 || box.height() < 0) return;
    ApplyPen();
    ApplyBrush();
    painter_.drawRect(box);
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
    if (brush.style == BrushStyle::Clear) return;
    ApplyMode(QPainter::CompositionMode_SourceOver);  // the pen mode is the pen's only
    painter_.fillRect(
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1))),
        ToQColor(brush.color));
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = OutlineBox(x1, y1, x2, y2);
    if (box.width() < 0 || box.height() < 0) return;
    ApplyPen();
    ApplyBrush();
    painter_.drawEllipse(box);
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = OutlineBox(x1, y1, x2, y2);
    if (box.width() < 0 || box.height() < 0) return;
    const QRectF r(box);
    const auto [start, span] = ArcAngles(r, x3, y3, x4, y4);
    ApplyPen();
    painter_.drawArc(r, start, span);
}

void QtCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = OutlineBox(x1, y1, x2, y2);
    if (box.width() < 0 || box.height() < 0) return;
    const QRectF r(box);
    const auto [start, span] = ArcAngles(r, x3, y3, x4, y4);
    ApplyPen();
    ApplyBrush();
    painter_.drawPie(r, start, span);
}

void QtCanvas::FloodFill(int x, int y, Color border) {
    if (brush.style == BrushStyle::Clear || painter_.device()->devType() != QInternal::Image) return;
    const QImage image = *static_cast<QImage*>(painter_.device());  // shared, not copied
    const QPoint at = painter_.deviceTransform().map(QPoint(x, y));
    const auto runs = BoundedRuns(image, at.x(), at.y(), ToQColor(border).rgb());
    painter_.save();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor fill = ToQColor(brush.color);
    for (const auto& [py, left, right] : runs) painter_.fillRect(QRect(left, py, right - left + 1, 1), fill);
    painter_.restore();
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    if (points.empty()) return;
    ApplyPen();
    ApplyBrush();
    painter_.drawPolygon(ToPolygon(points));
}

void QtCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    if (points.empty()) return;
    ApplyPen();
    painter_.drawPolyline(ToPolygon(points));
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
    ApplyFont();
    ApplyMode(QPainter::CompositionMode_SourceOver);
    const QString s = ToQString(text);
    const QFontMetrics& metrics = *metrics_;
    const QColor ground = ToQColor(brush.color);
    const bool grounded = brush.style == BrushStyle::Solid;
    if (font.escapement == 0) {  // no turn: drawn without saving the painter
        if (grounded) painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), cell_.height), ground);
        if (textPen_ != font.color) {
            painter_.setPen(ToQColor(font.color));
            textPen_ = font.color;
            appliedPen_.reset();
        }
        if (cell_.squash == 1) {
            painter_.drawText(x, y + cell_.baseline, s);
            return;
        }
        const QTransform plain = painter_.worldTransform();
        painter_.setWorldTransform(QTransform(1, 0, 0, cell_.squash, x, y), true);
        painter_.drawText(QPointF(0, cell_.unsquashedBaseline), s);
        painter_.setWorldTransform(plain);
        return;
    }
    painter_.save();  // the restore gives back the pen the caches know
    painter_.translate(x, y);
    painter_.rotate(-font.escapement / 10.0);  // QPainter turns clockwise on the screen
    if (grounded) painter_.fillRect(QRect(0, 0, metrics.horizontalAdvance(s), cell_.height), ground);
    painter_.setPen(ToQColor(font.color));
    painter_.scale(1, cell_.squash);
    painter_.drawText(QPointF(0, cell_.unsquashedBaseline), s);
    painter_.restore();
}

int QtCanvas::TextWidth(std::string_view text) {
    ApplyFont();
    return metrics_->horizontalAdvance(ToQString(text));
}

int QtCanvas::TextHeight(std::string_view) {
    ApplyFont();
    return cell_.height;
}

int QtCanvas::PageWidth() const { return painter_.device()->width(); }
int QtCanvas::PageHeight() const { return painter_.device()->height(); }
int QtCanvas::PixelsPerInch() const { return painter_.device()->logicalDpiY(); }

void QtCanvas::NewPage() {
    if (!newPage_) return;
    newPage_();
    ForgetApplied();
}

void QtCanvas::BeginDoc(bool portrait) {
    if (!beginDoc_) return;
    beginDoc_(portrait);
    ForgetApplied();
}

void QtCanvas::EndDoc() {
    if (endDoc_) endDoc_();
}

void QtCanvas::ForgetApplied() {
    // A new page or job may come with the painter begun anew, its state the default.
    appliedPen_.reset();
    textPen_.reset();
    appliedBrush_.reset();
    appliedFont_.reset();
    metrics_.reset();
    appliedMode_.reset();
}

}  // namespace tesk
