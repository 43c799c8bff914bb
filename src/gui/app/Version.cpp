#include "gui/app/Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/base/BaseSub.h"
#include "core/state/ProjectState.h"
#include "gui/base/CaptionBar.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

QString FullWidth(const QString& text) { return ToQString(ToFullWidth(text.toStdString())); }

QLabel* Picture(QStyle::StandardPixmap which, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(parent->style()->standardIcon(which).pixmap(32, 32));
    return label;
}

}  // namespace

TVersion_Form::TVersion_Form(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(2, 2, 2, 2);
    framed->addWidget(new CaptionBar(windowTitle(), frame));

    RichEdit1 = new QTextEdit(frame);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setMinimumSize(300, 180);

    auto* button = new QPushButton(QStringLiteral("確　認"), frame);
    button->setObjectName(QStringLiteral("Button1"));
    connect(button, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout;
    layout->addWidget(Picture(QStyle::SP_ComputerIcon, frame), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("実寸・定尺積算（TeskQD7W）"), frame), 0, 1);
    layout->addWidget(Picture(QStyle::SP_DriveHDIcon, frame), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("ＱＤ７WM"), frame), 1, 1);
    layout->addWidget(RichEdit1, 2, 0, 1, 2);
    layout->addWidget(button, 3, 0, 1, 2, Qt::AlignHCenter);
    framed->addLayout(layout);
}

void TVersion_Form::Execute(QWidget* parent) {
    TVersion_Form form(parent);
    form.exec();
}

void TVersion_Form::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TVersion_Form::FormShow() {
    const ProjectState& st = AppState();
    QString date, time;
    // The date of the program file itself.
    if (QFileInfo program(QCoreApplication::applicationFilePath()); program.exists()) {
        QDateTime stamp = program.lastModified();
        date = FullWidth(stamp.toString(QStringLiteral("yyyy/MM/dd")));
        time = FullWidth(stamp.toString(QStringLiteral("hh:mm:ss")));
    }
    const QStringList lines = {
        QStringLiteral("コンパイル日付"),
        date,
        time,
        QString(),
        QStringLiteral("ｲﾝｽﾄｰﾙ･ﾄﾞﾗｲﾌﾞ･空き領域"),
        ToQString(ToFullWidth(DiskFreeText(st.ProgDir))),
        QString(),
        QStringLiteral("ﾃﾞｰﾀ･ﾄﾞﾗｲﾌﾞ･空き領域"),
        ToQString(ToFullWidth(DiskFreeText(st.WorkDir))),
    };
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextOption centred(Qt::AlignHCenter);
    RichEdit1->document()->setDefaultTextOption(centred);
}

}  // namespace tesk
