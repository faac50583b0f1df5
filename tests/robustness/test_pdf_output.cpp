// `print --pdf` through the real PDF printer: the file appears whole or not
// at all, a failed write is an error with status 2, and no file of the data
// folder can be the target.
#include "cli/cli.h"
#include "cli/cmd_tools.h"
#include "platform/qt/printer_choice.h"
#include "support/fixture_data_set.h"
#include "support/run_command.h"
#include "support/file_content.h"

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

using quorle::testing::FixtureDataSet;
using quorle::testing::runQuorle;
namespace fs = std::filesystem;

using quorle::testing::readFile;

namespace {

// The names in `folder`, so that a leftover temporary file shows.
QStringList namesIn(const std::string& folder)
{
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

} // namespace

class TestPdfOutput : public QObject {
    Q_OBJECT

private slots:
    void init() { quorle::cli::setPdfPrinterFactory(&quorle::makePdfPrinter); }
    void cleanup() { quorle::cli::setPdfPrinterFactory(nullptr); }

    void writesAWholePdfAndNothingElse()
    {
        FixtureDataSet data;
        const QTemporaryDir output;
        const std::string target = output.filePath(QStringLiteral("k.pdf")).toStdString();
        {
            std::ofstream old(target);
            old << "old";
        }
        const auto run = runQuorle(data.folder(), {"print", "k", "--pdf", target});
        QCOMPARE(run.status, quorle::cli::kSuccess);
        QVERIFY(readFile(target).starts_with("%PDF-"));
        QVERIFY(readFile(target).find("%%EOF") != std::string::npos);
        QCOMPARE(namesIn(output.path().toStdString()), QStringList{QStringLiteral("k.pdf")});
    }

    void refusedTargetsLeaveEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("target"); // "DATA/" stands for the data folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("a page file") << "DATA/pgk.txt" << "must not lie in the data folder";
        QTest::newRow("a page file by a detour") << "DATA/../" << "must not lie in the data folder";
        QTest::newRow("a new file in the data folder") << "DATA/k.pdf" << "must not lie in the data folder";
        QTest::newRow("a full device") << "/dev/full" << "No space left on device";
        QTest::newRow("a directory") << "/tmp" << "Is a directory";
        QTest::newRow("a folder that does not exist") << "/nonexistent/k.pdf" << "No such file or directory";
    }

    void refusedTargetsLeaveEverythingAsItWas()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        FixtureDataSet data;
        std::string path = target.toStdString();
        if (path.starts_with("DATA/"))
            path = data.folder() + path.substr(4);
        if (path.ends_with("/../"))
            path += fs::path(data.folder()).filename().string() + "/pgk.txt";
        const QStringList namesBefore = namesIn(data.folder());
        const std::string pageBefore = readFile(data.path("pgk.txt"));

        const auto run = runQuorle(data.folder(), {"print", "k", "--pdf", path});
        QCOMPARE(run.status, quorle::cli::kError);
        QVERIFY2(run.err.find(reason.toStdString()) != std::string::npos, run.err.c_str());
        QCOMPARE(namesIn(data.folder()), namesBefore);
        QCOMPARE(readFile(data.path("pgk.txt")), pageBefore);
    }
};

QTEST_MAIN(TestPdfOutput)
#include "test_pdf_output.moc"
