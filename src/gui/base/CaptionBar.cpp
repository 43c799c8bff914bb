#include "gui/base/CaptionBar.h"

#include <QMouseEvent>
#include <QWindow>

namespace tesk {

CaptionBar::CaptionBar(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setObjectName(QStringLiteral("Caption"));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setForegroundRole(QPalette::HighlightedText);
    setContentsMargins(4, 3, 4, 3);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr)
        window()->windowHandle()->startSystemMove();
    QLabel::mousePressEvent(event);
}

}  // namespace tesk
