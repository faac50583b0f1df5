#pragma once
// main() of the benchmarks that drive widgets: a QApplication on the
// offscreen platform unless another one is asked for.
#include "bench_main.h"
#include "offscreen.h"

#include <QApplication>

inline int runWidgetBenchmarks(int argc, char** argv, const std::vector<quorle::bench::Pair>& pairs)
{
    useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    return quorle::bench::runBenchmarks(argc, argv, pairs);
}
