// The text-checking window under a paste of 100,000 words of Gujarati text,
// twelve words a line, beside the same paste into a bare QPlainTextEdit of
// the same font and into one with a highlighter that draws nothing (Qt's own
// cost of highlighting):
//   - the paste call itself (target: at most 1.3 times the idle highlighter),
//   - the longest gap between two turns of the event loop afterwards, until
//     every word is checked and drawn (the baselines: for as long; target:
//     one frame at 60 Hz, 16 ms), which is the longest a keystroke waits,
//   - the time until every word is checked and drawn (target: 0.6 s).
// Then one word of 30,000 characters, pasted alone: the longest gap until it
// is checked (target: under 100 ms) and whether the text is intact.
// Each measurement runs three times, the three editors in turn, on fresh
// widgets; the median is printed.
//
//   bench_text_window DATA_FOLDER TEXT_FILE [WORDS]
//
// TEXT_FILE holds UTF-8 text; its words holding a Gujarati letter are taken
// in order, again from the start if need be, until WORDS words (default
// 100,000). bench/bench_text_window.sh takes the text from the Gujarati
// translations of Debian packages.
#include "core/lexicon.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/frmText.h"

#include "offscreen.h"
#include "ui/text_checker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr int kWordsPerLine = 12;

struct Pauses {
    double pasteMs = 0;      // the paste call itself
    double longestGapMs = 0; // between turns of the event loop afterwards
    double untilDoneMs = 0;  // from the paste until nothing was left to do
    bool intact = false;     // the editor holds the text pasted
};

// Pastes `text` into `edit` and runs the event loop until `busy` is false
// and at least `atLeastMs` have passed.
Pauses measure(QPlainTextEdit& edit, const QString& text, const std::function<bool()>& busy, double atLeastMs)
{
    edit.clear();
    QCoreApplication::processEvents();
    Pauses pauses;
    QElapsedTimer clock;
    clock.start();
    edit.insertPlainText(text);
    pauses.pasteMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    qint64 last = clock.nsecsElapsed();
    QTimer heartbeat;
    heartbeat.setInterval(0);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        pauses.longestGapMs = std::max(pauses.longestGapMs, static_cast<double>(now - last) / 1e6);
        last = now;
    });
    heartbeat.start();
    while (busy() || static_cast<double>(clock.nsecsElapsed()) / 1e6 < atLeastMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    pauses.untilDoneMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    pauses.intact = edit.toPlainText() == text;
    return pauses;
}

// The words of `source` that hold a Gujarati letter, twelve a line, until
// `words` words.
QString gujaratiText(const QString& source, int words, int& lines)
{
    static const QRegularExpression gujarati(QStringLiteral("[\\x{0A81}-\\x{0AEF}]"));
    QStringList found;
    for (const QString& word : source.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (word.contains(gujarati))
            found << word;
    QString text;
    lines = 0;
    for (int i = 0; i < words && !found.isEmpty(); ++i) {
        text += found[i % found.size()];
        const bool lineEnds = (i + 1) % kWordsPerLine == 0 || i + 1 == words;
        text += lineEnds ? QLatin1Char('\n') : QLatin1Char(' ');
        lines += lineEnds;
    }
    return text;
}

// Qt's own cost of a highlighter: one that draws nothing.
class IdleHighlighter final : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString&) override {}
};

struct Editors {
    std::unique_ptr<quorle::ui::frmText> window;
    QPlainTextEdit* checked = nullptr;
    std::unique_ptr<QPlainTextEdit> bare;
    std::unique_ptr<QPlainTextEdit> idle;

    explicit Editors(const std::shared_ptr<const quorle::Lexicon>& dictionary)
        : window(std::make_unique<quorle::ui::frmText>(dictionary, std::string(), std::string())),
          checked(window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))),
          bare(std::make_unique<QPlainTextEdit>()), idle(std::make_unique<QPlainTextEdit>())
    {
        window->show();
        for (QPlainTextEdit* edit : {bare.get(), idle.get()}) {
            edit->setFont(checked->font());
            edit->resize(checked->size());
            edit->show();
        }
        new IdleHighlighter(idle->document());
        QCoreApplication::processEvents();
    }
};

// Subject, bare editor and idle highlighter, kRuns times in turn.
std::vector<std::vector<Pauses>> measureAll(const std::shared_ptr<const quorle::Lexicon>& dictionary,
                                            const QString& text)
{
    std::vector<std::vector<Pauses>> runs(3);
    for (int run = 0; run < kRuns; ++run) {
        Editors editors(dictionary);
        const Pauses subject = measure(*editors.checked, text, [&] { return editors.window->checking(); }, 0);
        runs[0].push_back(subject);
        // The baselines' gaps are watched for as long, up to 2 s.
        const double watchMs = std::min(subject.untilDoneMs, 2000.0);
        runs[1].push_back(measure(*editors.bare, text, [] { return false; }, watchMs));
        runs[2].push_back(measure(*editors.idle, text, [] { return false; }, watchMs));
    }
    return runs;
}

double median(const std::vector<Pauses>& runs, double Pauses::*field)
{
    std::vector<double> values;
    for (const Pauses& run : runs)
        values.push_back(run.*field);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool allIntact(const std::vector<Pauses>& runs)
{
    return std::all_of(runs.begin(), runs.end(), [](const Pauses& run) { return run.intact; });
}

void printTable(const char* title, const std::vector<std::vector<Pauses>>& runs, double gapTargetMs)
{
    std::printf("\n%s (median of %d runs)\n", title, kRuns);
    std::printf("  %-32s %12s %12s %12s\n", "", "text window", "bare editor", "idle highl.");
    std::printf("  %-32s %9.1f ms %9.1f ms %9.1f ms\n", "paste call", median(runs[0], &Pauses::pasteMs),
                median(runs[1], &Pauses::pasteMs), median(runs[2], &Pauses::pasteMs));
    std::printf("  %-32s %9.1f ms %9.1f ms %9.1f ms   (target: %.0f ms)\n", "longest event-loop gap after it",
                median(runs[0], &Pauses::longestGapMs), median(runs[1], &Pauses::longestGapMs),
                median(runs[2], &Pauses::longestGapMs), gapTargetMs);
    std::printf("  %-32s %9.1f ms\n", "until every word was checked", median(runs[0], &Pauses::untilDoneMs));
    std::printf("  %-32s %12s %12s %12s\n", "text intact", allIntact(runs[0]) ? "yes" : "NO",
                allIntact(runs[1]) ? "yes" : "NO", allIntact(runs[2]) ? "yes" : "NO");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER TEXT_FILE [WORDS]\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    const int words = argc > 3 ? std::atoi(argv[3]) : 100000;
    int lines = 0;
    const QString text = gujaratiText(QString::fromUtf8(file.readAll()), words, lines);
    if (text.isEmpty()) {
        std::fprintf(stderr, "no Gujarati words in %s\n", argv[2]);
        return 2;
    }

    quorle::DiskTextFiles files;
    QElapsedTimer loading;
    loading.start();
    const std::shared_ptr<const quorle::Lexicon> dictionary =
        quorle::Lexicon::loadShared(files, quorle::DataSet(argv[1]));
    const double loadMs = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    std::printf("Dictionary: %zu spellings, %zu endings, read in %.1f ms\n", dictionary->size(),
                dictionary->endingCount(), loadMs);
    std::fflush(stdout);

    const auto pasted = measureAll(dictionary, text);
    std::printf("Pasted %d words in %d lines (%lld characters)\n", words, lines, static_cast<long long>(text.size()));
    printTable("100,000 words", pasted, 16);
    std::printf("  paste call beside the idle highlighter: ratio %.2f (target: at most 1.30)\n",
                median(pasted[0], &Pauses::pasteMs) / median(pasted[2], &Pauses::pasteMs));

    // One long word: the text's first word, repeated to 30,000 characters.
    const QString first = text.section(QLatin1Char(' '), 0, 0);
    QString longWord;
    while (longWord.size() < 30000)
        longWord += first;
    longWord.truncate(30000);
    printTable("One word of 30,000 characters", measureAll(dictionary, longWord), 100);
    return 0;
}
