#include "gui/base/FormParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"

namespace tesk {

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

}  // namespace tesk
