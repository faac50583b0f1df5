#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quorle {

QFont fontByFace(std::string_view face, double points, bool bold)
{
    const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    QStringList families{name};
    QFont::StyleHint hint = QFont::AnyStyle;
    if (face == "Courier" || face == "Courier New") {
        families << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono")
                 << QStringLiteral("DejaVu Sans Mono");
        hint = QFont::TypeWriter;
    } else if (face == "Verdana") {
        // The roman spellings are set in Verdana; where it is missing, Go
        // (package fonts-go, a dependency of the Debian package) stands in
        // because its capital I has serifs: "kavI" must not read as "kavl".
        // Gujarati typed into the word box falls through to a Gujarati face.
        families << QStringLiteral("Go") << QStringLiteral("DejaVu Sans")
                 << QStringLiteral("Lohit Gujarati") << QStringLiteral("Noto Sans Gujarati");
        hint = QFont::SansSerif;
    } else if (face == "MS Sans Serif" || face == "Arial") {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
        hint = QFont::SansSerif;
    } else if (face == kUnicodeGujaratiFace) {
        // The faces of the Debian package's alternatives: Lohit Gujarati
        // (fonts-lohit-gujr, also pulled in by fonts-gujr), then Noto
        // (fonts-noto-core); beyond them fontconfig picks any Gujarati font.
        families << QStringLiteral("Noto Sans Gujarati") << QStringLiteral("Noto Sans Gujarati UI");
    } else if (face == "Times New Roman") {
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
        hint = QFont::Serif;
    } else {
        families << QStringLiteral("DejaVu Sans");
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString missingGujaratiFontMessage()
{
    // fontconfig's language coverage, as Qt reads it: the same test its
    // fallback uses when the faces asked for are missing.
    if (!QFontDatabase::families(QFontDatabase::Gujarati).isEmpty())
        return {};
    // Short enough for the main window's status bar.
    return QStringLiteral("No installed font has Gujarati letters: install fonts-lohit-gujr.");
}

} // namespace quorle
