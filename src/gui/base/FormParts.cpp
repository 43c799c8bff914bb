#include "gui/base/FormParts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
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
