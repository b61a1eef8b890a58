// Benchmarks entry point: a QApplication on the offscreen platform, so fonts and painting
// work without a display.
#include "platform/dialogs.h"
#include "platform/memory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    tlv::keep_freed_memory(); // as the program does
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Nobody answers a box here: the notice of where a PDF went, or any other box a benchmark
    // did not script, is written to standard error and answered as Escape would.
    tlv::set_unattended(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
