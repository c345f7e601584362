/*
 * Runs the registered benchmarks inside a Qt application, with the memory pool and the number
 * format set up beforehand.
 */
#include "base/MemoryGuard.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>

int main(int argc, char** argv)
{
    allocateFromOnePool(); // As the program does.
    benchmark::Initialize(&argc, argv);
    // As the program does.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QApplication application(argc, argv);
    // Follows QApplication, which on Unix takes the user's locale and with it perhaps a decimal
    // comma.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
