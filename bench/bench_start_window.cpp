// The text window's first verdict after opening: from creating the window
// over a data set (which reads its dictionary, shared once per process)
// until one pasted line is checked, with the compiled index and, beside it,
// from the page files alone (the same data set without its index). Runs
// alternate between the two, each reading its dictionary anew; the median
// of each is printed, with the target of 50 ms.
//
//   bench_start_window INDEXED_FOLDER PAGES_ONLY_FOLDER [RUNS]
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/frmText.h"

#include "offscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Milliseconds from opening the window until the line is checked.
double firstVerdictMs(const char* folder)
{
    quorle::DiskTextFiles files;
    QElapsedTimer timer;
    timer.start();
    quorle::ui::frmText window(files, quorle::DataSet(folder), std::string());
    window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
        ->setPlainText(QStringLiteral("ગુજરાતી ભાષા શબ્દ કમલ ભાશા ઘરનો"));
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    while (window.checking());
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INDEXED_FOLDER PAGES_ONLY_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    std::vector<double> indexed, pages;
    for (int run = 0; run < runs; ++run) {
        indexed.push_back(firstVerdictMs(argv[1]));
        pages.push_back(firstVerdictMs(argv[2]));
    }
    std::printf("text window, first verdict after opening (median of %d): %.1f ms with the index, "
                "%.1f ms from the page files (target: 50 ms)\n",
                runs, median(indexed), median(pages));
    return 0;
}
