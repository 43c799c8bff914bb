#pragma once
// The application object the Qt benchmarks draw under, on the offscreen platform unless the
// environment names another.

#include <QGuiApplication>
#include <cstdlib>

namespace tesk::bench {

inline QGuiApplication& QtBenchApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    return app;
}

}  // namespace tesk::bench
