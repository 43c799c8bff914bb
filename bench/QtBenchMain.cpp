// The main of the Qt benchmarks: the application object they draw under (one that windows can be
// shown under), on the offscreen platform unless the environment names another. It lives in
// main so that it goes before the library's own objects at exit, which its windows' devices
// still use while it goes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
