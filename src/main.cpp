// Program entry.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "gui/app/SecondMenu1.h"

namespace {

// Qt aborts with a long diagnostic when no display can be reached; say it in one line first.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "teskqd: 画面（DISPLAY）がないため起動できません。\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TeskQD7WM"));
    QApplication::setApplicationDisplayName(QStringLiteral("TeskQD7WM"));
    tesk::TSecondMenu menu;
    menu.show();
    return QApplication::exec();
}
