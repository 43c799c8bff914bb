#pragma once
// Small widget helpers the own panels of the member-list pages share.

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "core/base/Messages.h"
#include "gui/base/QtConvert.h"

namespace tesk {

// A titled group of radio buttons with the ids 0..N-1.
template <std::size_t N>
QGroupBox* RadioBox(QWidget* owner, const char* name, const char* title,
                    const std::array<const char*, N>& items, QButtonGroup*& group) {
    auto* box = new QGroupBox(ToQString(title), owner);
    box->setObjectName(QString::fromLatin1(name));
    auto* lay = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* b = new QRadioButton(ToQString(items[i]), box);
        group->addButton(b, static_cast<int>(i));
        lay->addWidget(b);
    }
    return box;
}

// Checks button `id` of the group without a click.
inline void CheckButton(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// A button that shows a help text.
inline QPushButton* HelpButton(QWidget* owner, const char* name, const char* caption, const char* help) {
    auto* b = new QPushButton(ToQString(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, owner, [help] { Messages().Notice(help); });
    return b;
}

// Gives the focus to the control of the window named `name`, when the window has one.
inline void FocusNamed(QWidget* from, const char* name) {
    if (auto* w = from->window()->findChild<QWidget*>(QString::fromLatin1(name))) w->setFocus();
}

}  // namespace tesk
