#include "gui/app/SecondMenu1.h"

namespace tesk {

TSecondMenu::TSecondMenu(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(kBaseTitle));
    setFixedSize(648, 516);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace tesk
