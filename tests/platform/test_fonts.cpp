// The faces the windows ask for, on this machine's fonts (the Debian
// package's font dependencies, which scripts/setup.sh installs): the roman
// spellings get a capital I with serifs, so that "kavI" never reads "kavl",
// and the Gujarati face draws Gujarati letters.
#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The columns that hold ink in row `y` of `image`.
int inkWidth(const QImage& image, int y)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    // A serifed I is wider at its foot than at its middle; a sans-serif I,
    // a plain bar, is as wide as l and reads as l.
    void capitalIHasSerifs_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("word box and result list, 9.75 pt bold") << 9.75 << true;
        QTest::newRow("introduction, 7.5 pt bold") << 7.5 << true;
        QTest::newRow("plain, 12 pt") << 12.0 << false;
    }
    void capitalIHasSerifs()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        const QFont font = quorle::fontByFace("Verdana", points, bold);
        const QFontMetrics metrics(font);
        QImage image(metrics.horizontalAdvance(QStringLiteral("I")) + 8, metrics.height() + 8,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(4, 4 + metrics.ascent(), QStringLiteral("I"));
        }
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (inkWidth(image, y) > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        QVERIFY2(top >= 0, "no ink for I");
        const int middle = inkWidth(image, (top + bottom) / 2);
        const int foot = inkWidth(image, bottom);
        QVERIFY2(foot > middle, qPrintable(QStringLiteral("%1: I is %2 px at its foot, %3 at its middle")
                                               .arg(QFontInfo(font).family())
                                               .arg(foot)
                                               .arg(middle)));
    }

    // The Gujarati face and the roman face (for Gujarati typed into the word
    // box) both reach a font with Gujarati letters, and the program has no
    // missing font to report.
    void gujaratiIsDrawn()
    {
        QVERIFY2(quorle::missingGujaratiFontMessage().isEmpty(),
                 qPrintable(quorle::missingGujaratiFontMessage()));
        const QFont gujarati = quorle::fontByFace(quorle::kUnicodeGujaratiFace, 12, true);
        const QFontInfo info(gujarati);
        QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Gujarati),
                 qPrintable(info.family()));
        for (const char32_t letter : {U'\u0A95', U'\u0AC0', U'\u0AB6', U'\u0A82'})
            QVERIFY(QFontMetrics(gujarati).inFontUcs4(letter));
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
