// The longest pause of the event loop when 100,000 words of Gujarati text are
// pasted into the text-checking window, beside the same paste into a bare
// QPlainTextEdit of the same font, and into one with a highlighter that
// draws nothing (Qt's own cost of highlighting): the pause of the paste itself, then the
// longest gap between two turns of the event loop until the check has ended
// (the baseline: for as long). A keystroke waits at most that long.
//
//   bench_text_window DATA_FOLDER TEXT_FILE [WORDS]
//
// TEXT_FILE holds UTF-8 Gujarati lines, repeated until WORDS words.
#include "engine/lexicon.h"
#include "platform/qt/qt_fonts.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/frmText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Pauses {
    double pasteMs = 0;        // the paste call itself
    double longestGapMs = 0;   // between turns of the event loop afterwards
    double untilDoneMs = 0;    // from the paste until nothing was left to do
};

// Pastes `text` into `edit` and runs the event loop until `busy` is false
// and at least `atLeastMs` have passed.
Pauses measure(QPlainTextEdit& edit, const QString& text, const std::function<bool()>& busy,
               double atLeastMs)
{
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
    return pauses;
}

QString repeatedText(const QString& source, int words, int& lines)
{
    const QStringList sourceLines = source.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString text;
    int count = 0;
    lines = 0;
    for (int i = 0; count < words && !sourceLines.isEmpty(); ++i) {
        const QString& line = sourceLines[i % sourceLines.size()];
        count += static_cast<int>(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        text += line + QLatin1Char('\n');
        ++lines;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QString text = repeatedText(QString::fromUtf8(file.readAll()), words, lines);

    quorle::DiskTextFiles files;
    QElapsedTimer loading;
    loading.start();
    quorle::Lexicon lexicon = quorle::Lexicon::load(files, quorle::DataSet(argv[1]));
    const double loadMs = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    const std::size_t spellings = lexicon.size();

    quorle::ui::frmText window(std::move(lexicon), {});
    window.show();
    auto* checked = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QCoreApplication::processEvents();
    const Pauses subject = measure(*checked, text, [&] { return window.checking(); }, 0);

    QPlainTextEdit bare;
    bare.setFont(checked->font());
    bare.resize(checked->size());
    bare.show();
    QCoreApplication::processEvents();
    const Pauses baseline = measure(bare, text, [] { return false; }, subject.untilDoneMs);

    QPlainTextEdit highlighted;
    highlighted.setFont(checked->font());
    highlighted.resize(checked->size());
    new IdleHighlighter(highlighted.document());
    highlighted.show();
    QCoreApplication::processEvents();
    const Pauses idle = measure(highlighted, text, [] { return false; }, subject.untilDoneMs);

    std::printf("Lexicon::load: %zu spellings in %.1f ms\n", spellings, loadMs);
    std::printf("Pasted %d words in %d lines (%lld characters); the window says: %s\n", words, lines,
                static_cast<long long>(text.size()),
                qPrintable(window.findChild<QLabel*>(QStringLiteral("lblStatus"))->text()));
    std::printf("%-34s %12s %12s %12s\n", "", "text window", "bare editor", "idle highl.");
    std::printf("%-34s %9.1f ms %9.1f ms %9.1f ms\n", "paste call", subject.pasteMs,
                baseline.pasteMs, idle.pasteMs);
    std::printf("%-34s %9.1f ms %9.1f ms %9.1f ms\n", "longest event-loop gap after it",
                subject.longestGapMs, baseline.longestGapMs, idle.longestGapMs);
    std::printf("%-34s %9.1f ms %12s %12s\n", "until every word was checked", subject.untilDoneMs,
                "-", "-");
    return 0;
}
