#pragma once
// Conversions between the data set's 8-bit text (code page 1252) and QString.
#include "platform/cp1252.h"

#include <QString>
#include <string>

namespace quorle {

inline QString toQString(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(byte)))));
    return text;
}

// Characters outside the code page become "?".
inline std::string fromQString(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const auto byte = cp1252::fromUnicode(c.unicode());
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

// The data set's text as a widget shows it: each CR LF becomes a line feed.
inline QString toQStringLines(const std::string& bytes)
{
    QString text = toQString(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace quorle
