#pragma once
// The application object the Qt benchmarks draw under (one that windows can be shown under), on
// the offscreen platform unless the environment names another.

#include <QApplication>
#include <cstdlib>

namespace tesk::bench {

inline QApplication& QtBenchApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

}  // namespace tesk::bench
