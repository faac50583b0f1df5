// The same words through every front-end on the starter data set: the main
// window's word box and `check` give the one-word verdict of a record lookup;
// `-a`, `-l` and the text window give the text checker's verdict, which also
// accepts a stem with an ending and a compound, and tells a misspelling of a
// listed word from a word that is merely not listed.
#include "cli/cmd_spell.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "support/run_command.h"
#include "support/start_up.h"
#include "support/window_controls.h"
#include "ui/frmSpell.h"
#include "ui/frmText.h"
#include "support/build_paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>
#include <string>

using quorle::testing::control;

namespace {

const std::string kDataFolder = QUORLE_DATA_DIR;

// The verdict line of `quorle check WORD`.
QString checkCommandVerdict(const std::string& word)
{
    const auto run = quorle::testing::runQuorle(kDataFolder, {"check", word});
    for (const QString& line : QString::fromStdString(run.out).split('\n'))
        if (line.startsWith(QStringLiteral("status\t")))
            return line.mid(7);
    return QStringLiteral("no status line: ") + QString::fromStdString(run.err);
}

// The output of -a or -l with --roman (Latin letters read as the roman
// scheme, as the text window reads them) for `input`.
std::string runSpell(const char* mode, const std::string& input)
{
    const auto options = quorle::cli::parseOptions({"--data-dir", kDataFolder, mode, "--roman"});
    std::istringstream in(input);
    std::ostringstream out, err;
    quorle::cli::runSpell(options, quorle::DataSet(kDataFolder), "0", in, out, err);
    return out.str() + err.str();
}

} // namespace

class TestFrontEnds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameWordsEverywhere_data();
    void sameWordsEverywhere();

private:
    QTemporaryDir home_; // no user's personal list gets in
};

void TestFrontEnds::initTestCase()
{
    qputenv("XDG_DATA_HOME", home_.path().toUtf8());
}

void TestFrontEnds::sameWordsEverywhere_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("oneWordVerdict"); // the word box and `check`
    QTest::addColumn<QString>("pipeAnswer");     // -a: * listed, + stem, - compound, & or # misspelled
    // Where they agree: a listed word spelt as listed.
    QTest::newRow("listed") << "kavi" << "Exact spelling" << "*";
    QTest::newRow("listed, in script") << "કવિ" << "Exact spelling" << "*";
    // On purpose: the lookup key forgets i/I, so the one-word check finds the
    // records of kavi and shows them (Exact spelling); the text checker
    // flags another spelling of a listed key and offers the listed one.
    QTest::newRow("i/I slip") << "kavI" << "Exact spelling" << "& kavI 2 0: kavi, kaDI";
    QTest::newRow("i/I slip, in script") << "કવી" << "Exact spelling" << "& કવી 2 0: કવિ, કદી";
    // On purpose: the one-word check finds no record and judges the letters
    // (an uncertain letter: Default spelling); the text checker accepts a
    // listed stem with an ending of endings.txt and names the stem.
    QTest::newRow("stem + ending") << "kavino" << "Default spelling" << "+ kavi";
    QTest::newRow("stem + ending, in script") << "કવિનો" << "Default spelling" << "+ કવિ";
    // On purpose: two listed words written as one are a compound only to the
    // text checker.
    QTest::newRow("compound") << "gujarATIpusTak" << "Default spelling" << "-";
    // On purpose: not listed and no uncertain letter is "Fine as it is" to
    // the one-word check, which cannot tell a new word from a slip; the text
    // checker flags it, with no listed word near enough to offer.
    QTest::newRow("not listed, nothing uncertain") << "kheTarkAm" << "Fine as it is" << "# kheTarkAm 0";
    // Not listed, with an uncertain letter: both doubt it; only the text
    // checker names the listed spelling.
    QTest::newRow("not listed, uncertain letter") << "pustak" << "Default spelling" << "& pustak 1 0: pusTak";
}

void TestFrontEnds::sameWordsEverywhere()
{
    QFETCH(QString, word);
    QFETCH(QString, oneWordVerdict);
    QFETCH(QString, pipeAnswer);
    const std::string utf8 = word.toStdString();
    const bool misspelled = pipeAnswer.startsWith('&') || pipeAnswer.startsWith('#');

    // The word box: typed and checked with Enter; its status box shows the verdict.
    quorle::HeadlessToolkit toolkit;
    const quorle::DataSet dataSet(kDataFolder);
    const quorle::StartupResult startup = quorle::testing::startUp(toolkit, dataSet);
    quorle::ui::frmSpell main(dataSet, startup, &toolkit);
    main.show();
    auto* Text1_0 = control<QLineEdit>(main, "Text1_0");
    Text1_0->setText(word);
    QTest::keyClick(Text1_0, Qt::Key_Return);
    QCOMPARE(control<QLineEdit>(main, "Text2")->text().trimmed(), oneWordVerdict);

    // `check`: the same verdict, by the same lookup.
    QCOMPARE(checkCommandVerdict(utf8), oneWordVerdict);

    // -a: the banner, the answer and the empty line that ends it.
    const QStringList answers = QString::fromStdString(runSpell("-a", utf8 + '\n')).split('\n');
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[1], pipeAnswer);

    // -l: the word listed exactly when -a flags it.
    QCOMPARE(QString::fromStdString(runSpell("-l", utf8 + '\n')),
             misspelled ? word + '\n' : QString());

    // The text window: underlined exactly when -a flags it, as its status line counts.
    quorle::DiskTextFiles files;
    quorle::ui::frmText window(files, dataSet, {});
    window.show();
    control<QPlainTextEdit>(window, "Text1")->insertPlainText(word);
    QTRY_VERIFY_WITH_TIMEOUT(!window.checking(), 60000);
    const QString status = control<QLabel>(window, "lblStatus")->text();
    QVERIFY2(status.startsWith(misspelled ? QStringLiteral("1 ") : QStringLiteral("No ")), qPrintable(status));
}

QTEST_MAIN(TestFrontEnds)
#include "test_front_ends.moc"
