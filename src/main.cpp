// Program entry.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/app/SecondMenu.h"
#include "core/base/Messages.h"
#include "core/base/Registry.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/app/SecondMenu1.h"
#include "gui/base/QtMessages.h"
#include "gui/base/QtRegistry.h"
#include "gui/base/QtTranslations.h"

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
    const tesk::QtJapaneseTexts qtTexts;

    tesk::QtMessageService messages;
    tesk::QtRegistry registry;
    tesk::InstallMessageService(&messages);
    tesk::InstallRegistry(&registry);

    tesk::TSecondMenu menu(tesk::ResolveProgramFolder(QCoreApplication::applicationDirPath().toStdString()));
    tesk::TMsgWindow progress(&menu);
    tesk::InstallProgressService(&progress);
    menu.show();
    int rc = QApplication::exec();
    tesk::InstallRegistry(nullptr);
    tesk::InstallProgressService(nullptr);
    tesk::InstallMessageService(nullptr);
    return rc;
}
