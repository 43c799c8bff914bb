#include "gui/app/Msg_WinBox.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProgressBar>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "gui/base/CaptionBar.h"
#include "gui/base/FormParts.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr int kWidth = 300;
constexpr int kHeightWithGauge = 105;
constexpr int kHeightWithoutGauge = 90;
constexpr int kGaugeHeight = 15;
constexpr int64_t kNewGaugeMaximum = 100;
constexpr int kSettleMs = 500;
constexpr int kQuietMs = 50;
// Reports closer together than this show on the next paint: a load reports every one of its
// thousands of files, and painting each cost more than the copying.
constexpr int kReportPaintMs = 20;

// On X the server fills a window with its background the moment it maps it, while the program
// paints only once the exposure has reached it, which on a busy machine is a good while later:
// the window's content as its background shows it whole from the start instead of a black box.
void ShowContentOnMapping(QWidget& w) {
    // Other platforms (the offscreen one too) may answer for X without being on it.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) return;
    const auto window = static_cast<xcb_window_t>(w.winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (geometry == nullptr) return;
    const uint8_t depth = geometry->depth;
    std::free(geometry);
    if (depth != 24 && depth != 32) return;  // the depths whose pixels are those of RGB32
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<uint16_t>(image.width()), height = static_cast<uint16_t>(image.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, depth, pixmap, window, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In bands of rows that each fit one request.
    const auto line = static_cast<uint32_t>(image.bytesPerLine());
    const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4 - 64;
    const int rows = std::max<int>(1, static_cast<int>(maxBytes / line));
    for (int y = 0; y < image.height(); y += rows) {
        const int n = std::min(rows, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<uint16_t>(n), 0,
                      static_cast<int16_t>(y), 0, depth, line * static_cast<uint32_t>(n),
                      image.constScanLine(y));
    }
    xcb_free_gc(c, gc);
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(c, pixmap);  // the window keeps it
    xcb_flush(c);
}

}  // namespace

TMsgWindow::TMsgWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      caption_(new CaptionBar(QString::fromUtf8(kMsgWindowCaption), this)),
      msgBox_(new QTextEdit(this)),
      mater_(new QProgressBar(this)),
      maximum_(kNewGaugeMaximum) {
    setWindowTitle(QString::fromUtf8(kMsgWindowCaption));

    msgBox_->setObjectName(QStringLiteral("MsgBox"));
    msgBox_->setFrameShape(QFrame::NoFrame);
    msgBox_->setReadOnly(true);
    msgBox_->setEnabled(false);
    msgBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Display only, yet the text must stay as legible as an enabled box's, on the button face.
    QPalette pal = msgBox_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, pal.color(QPalette::Active, QPalette::Button));
        pal.setColor(group, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    }
    msgBox_->setPalette(pal);

    mater_->setObjectName(QStringLiteral("Mater"));
    mater_->setTextVisible(false);
    mater_->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                       "QProgressBar::chunk { background: red; }"));
    UpdateGauge();
}

void TMsgWindow::Place(bool showGauge) {
    // The sizes are those of the window below its caption.
    const int clientHeight = showGauge ? kHeightWithGauge : kHeightWithoutGauge;
    const int gaugeHeight = showGauge ? kGaugeHeight : 0;
    const int top = caption_->sizeHint().height();
    setFixedSize(kWidth, top + clientHeight);
    caption_->setGeometry(0, 0, kWidth, top);
    msgBox_->setGeometry(0, top, kWidth, clientHeight - gaugeHeight);
    mater_->setGeometry(0, top + clientHeight - gaugeHeight, kWidth, gaugeHeight);
    mater_->setVisible(showGauge);
}

void TMsgWindow::TieToActiveWindow() {
    // A window manager keeps a modal window above the rest of its program, so a window that
    // belongs to none opens beneath the one the user works in; tied to it, it stays above it.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr || owner == this) owner = QApplication::activeWindow();
    if (owner == this) return;
    owner_ = owner != nullptr ? owner->window() : nullptr;
    windowHandle()->setTransientParent(owner_ != nullptr ? owner_->windowHandle() : nullptr);
}

void TMsgWindow::GiveBackActivation() {
    // The window manager need not hand the activation back to any window of the program when
    // this one goes; the keyboard would reach no window until the user clicks one. The window
    // that started the work may be gone by now, a dialog closed meanwhile.
    QWidget* to = QApplication::activeModalWidget();
    if (to == nullptr || to == this) to = owner_;
    if (to == nullptr || !to->isVisible()) to = parentWidget();
    if (to != nullptr && to->isVisible()) to->activateWindow();
}

void TMsgWindow::ShowCentred() {
    const QPoint centre = screen()->availableGeometry().center();
    const bool opening = !isVisible();
    if (opening) {
        winId();  // the window handle, to tie and to watch
        windowHandle()->installEventFilter(this);
        TieToActiveWindow();
        move(centre - rect().center());
        ShowContentOnMapping(*this);
    }
    show();
    if (opening) {
        // Grabbed for its background while hidden, a window shown before gets its later paints
        // from Qt without the message box's view (the box showed empty); shown anew, the view
        // is painted with the window again.
        msgBox_->viewport()->hide();
        msgBox_->viewport()->show();
        WaitForWindowSystem();
    }
    // Centred with its frame, which is known only once the window system shows it; and on top,
    // where a window manager may not put a window that it does not give the focus.
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    move(frame.topLeft());
    if (opening) {
        raise();
        WaitForWindowSystem();
    }
    PaintNow();  // raises it
}

void TMsgWindow::WaitForWindowSystem() {
    // The window system maps, frames, stacks and moves the window a moment after it is asked
    // to, each time uncovering parts to paint again; a paint before that never reaches the
    // screen, and the work that follows returns to the event loop only now and then. So wait
    // until the window is exposed and no exposure has come for a while; user input waits.
    QEventLoop loop;
    QTimer quiet, limit;
    quiet.setSingleShot(true);
    limit.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, &loop, [this, &loop, &quiet] {
        if (windowHandle() == nullptr || windowHandle()->isExposed())
            loop.quit();
        else
            quiet.start(kQuietMs);
    });
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    settling_ = &quiet;
    quiet.start(kQuietMs);
    limit.start(kSettleMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    settling_ = nullptr;
}

bool TMsgWindow::eventFilter(QObject* watched, QEvent* event) {
    if (settling_ != nullptr && watched == windowHandle() && event->type() == QEvent::Expose)
        settling_->start(kQuietMs);
    return QWidget::eventFilter(watched, event);
}

void TMsgWindow::Open(std::string_view message, bool showGauge) {
    Place(showGauge);

    maximum_ = kNewGaugeMaximum;
    progress_ = 0;
    UpdateGauge();

    msgBox_->setPlainText(QStringLiteral("\n") + ToQString(message) + QStringLiteral("\n\n") +
                          QString::fromUtf8(kMsgWindowWait));
    QTextCursor all(msgBox_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    ShowCentred();
}

void TMsgWindow::SetMaximum(int64_t total) {
    maximum_ = std::max<int64_t>(total, 0);
    UpdateGauge();
}

void TMsgWindow::SetProgress(int64_t done) {
    progress_ = done;
    UpdateGauge();
    if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kReportPaintMs) PaintNow();
}

void TMsgWindow::Close() {
    const bool shown = isVisible();
    hide();
    if (shown) GiveBackActivation();
    PaintNow();  // the windows it covered
}

void TMsgWindow::ShowLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return Close();
    if (!isVisible()) Place(false);
    msgBox_->clear();
    msgBox_->setTextColor(Qt::red);
    for (const std::string& line : lines) msgBox_->append(ToQString(line));
    ShowCentred();
}

void TMsgWindow::UpdateGauge() {
    // The bar counts in int; totals of bytes beyond that are scaled down. A maximum of 0 would
    // make the bar a busy indicator, where an empty total must show an empty bar.
    const int64_t divisor = maximum_ / std::numeric_limits<int>::max() + 1;
    mater_->setRange(0, std::max(static_cast<int>(maximum_ / divisor), 1));
    mater_->setValue(static_cast<int>(std::clamp<int64_t>(progress_, 0, maximum_) / divisor));
}

void TMsgWindow::PaintNow() {
    // The window manager raises the window that started the work again whenever the user clicks
    // it, and Qt has it do so when it gives a modal window back the activation that this window
    // took: each time the work reports, this window goes back on top. The work runs without
    // returning to the event loop.
    if (isVisible()) raise();
    PaintPendingWindows();
    if (isVisible()) repaint();
    sincePaint_.start();
}

}  // namespace tesk
