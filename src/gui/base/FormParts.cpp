#include "gui/base/FormParts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"

namespace tesk {

QScrollArea* Scrolled(QWidget* content, bool keepWidth) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    if (keepWidth) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumWidth(content->minimumSizeHint().width() +
                              area->verticalScrollBar()->sizeHint().width());
    }
    return area;
}

void ResizeSectionToHeading(QHeaderView* header, int section, int width) {
    header->resizeSection(section, std::max(width, header->sectionSizeHint(section)));
}

void KeepWideEnoughFor(QLineEdit* edit, const QString& sample) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    const QMargins margins = edit->textMargins();
    // The box keeps 2 pixels either side of its text and one for the caret.
    const QSize text(edit->fontMetrics().horizontalAdvance(sample) + 5 + margins.left() + margins.right(),
                     edit->fontMetrics().height());
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, edit).width());
}

QScrollArea* ScrollLayouts(QBoxLayout* from, std::initializer_list<QLayout*> parts) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    int at = -1;
    for (QLayout* part : parts) {
        const int index = from->indexOf(part);
        if (index < 0) continue;
        if (at < 0) at = index;
        const int stretch = from->stretch(index);
        from->removeItem(part);
        part->setParent(nullptr);
        column->addLayout(part, stretch);
    }
    QScrollArea* area = Scrolled(content);
    from->insertWidget(at < 0 ? from->count() : at, area, 1);
    return area;
}

QButtonGroup* AddRadioGroup(QLayout* into, const char* name, const char* title,
                            std::initializer_list<const char*> items) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    box->setObjectName(QString::fromUtf8(name));
    auto* v = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* item : items) {
        auto* b = new QRadioButton(QString::fromUtf8(item));
        group->addButton(b, id++);
        v->addWidget(b);
    }
    into->addWidget(box);
    return group;
}

void RunGuarded(const std::function<void()>& handler, const char* failed) {
    try {
        handler();
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const std::exception&) {
        Messages().Error(failed);
    }
}

void PaintPendingWindows() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace tesk
