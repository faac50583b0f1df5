#include "startup/glyph_map.h"

#include "platform/cp1252.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace quorle {
namespace {

constexpr std::size_t kLongestEntry = 8;

constexpr char32_t kVirama = 0x0ACD;
constexpr char32_t kISign = 0x0ABF;

bool isConsonant(char32_t c) { return c >= 0x0A95 && c <= 0x0AB9; }


// "U+0A95 U+0ACD" -> the code points; nothing when a field is malformed.
std::optional<char32_t> parseCodePoint(std::string_view field)
{
    if (field.size() < 6 || field.size() > 8 || field.substr(0, 2) != "U+")
        return std::nullopt;
    char32_t value = 0;
    for (const char digit : field.substr(2)) {
        const auto hex = std::string_view("0123456789ABCDEF").find(digit);
        if (hex == std::string_view::npos)
            return std::nullopt;
        value = value * 16 + static_cast<char32_t>(hex);
    }
    // U+0000 would end the text early for every C string it meets.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t'))
            ++position;
        if (position >= line.size() || line[position] == '#')
            break;
        const std::size_t end = line.find_first_of(" \t", position);
        fields.push_back(line.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position));
        position = end == std::string_view::npos ? line.size() : end;
    }
    return fields;
}

bool validByte(unsigned char byte) { return (byte >= 0x21 && byte <= 0x7E) || byte >= 0xA1; }

} // namespace

GlyphMap GlyphMap::parse(const std::vector<std::string>& lines, const std::string& fileName)
{
    GlyphMap map;
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        std::string_view line = lines[number - 1];
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty())
            continue;
        const auto fault = [&](const std::string& reason) {
            return RunTimeError("Line " + std::to_string(number) + ": " + reason, fileName);
        };
        if (fields.size() < 2)
            throw fault("a byte sequence needs its Unicode characters");
        const std::string bytes(fields[0]);
        if (!std::all_of(bytes.begin(), bytes.end(), [](char b) { return validByte(static_cast<unsigned char>(b)); }))
            throw fault("bytes must lie in 0x21-0x7E or 0xA1-0xFF");
        std::u32string unicode;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::optional<char32_t> c = parseCodePoint(fields[i]);
            if (!c)
                throw fault("\"" + std::string(fields[i]) + "\" is not a code point written U+XXXX");
            unicode.push_back(*c);
        }
        // Longest-match lookups try every length up to the longest entry: a
        // bound keeps decoding linear in the text, whatever the table holds.
        if (bytes.size() > kLongestEntry || unicode.size() > kLongestEntry)
            throw fault("an entry may hold at most " + std::to_string(kLongestEntry) +
                        " bytes and " + std::to_string(kLongestEntry) + " characters");
        if (map.toUnicode_.count(bytes) != 0)
            throw fault("the byte sequence \"" + bytes + "\" is mapped twice");
        if (map.toBytes_.count(unicode) != 0)
            throw fault("the Unicode sequence " + std::string(fields[1]) + "... is mapped twice");
        map.longestBytes_ = std::max(map.longestBytes_, bytes.size());
        map.longestUnicode_ = std::max(map.longestUnicode_, unicode.size());
        for (const char b : bytes)
            map.usedBytes_[static_cast<unsigned char>(b)] = true;
        map.toUnicode_.emplace(bytes, unicode);
        map.toBytes_.emplace(unicode, bytes);
    }
    return map;
}

GlyphMap GlyphMap::load(TextFiles& files, const std::string& path)
{
    std::vector<std::string> lines;
    SequentialFile file(files, path);
    while (!file.atEnd())
        lines.push_back(file.readLine());
    return parse(lines, path);
}

std::string GlyphMap::decode(std::string_view bytes) const
{
    // Longest match first, into tokens, so the i sign can find its cluster.
    std::vector<std::u32string> tokens;
    for (std::size_t position = 0; position < bytes.size();) {
        bool matched = false;
        for (std::size_t length = std::min(longestBytes_, bytes.size() - position); length >= 1; --length) {
            const auto found = toUnicode_.find(std::string(bytes.substr(position, length)));
            if (found != toUnicode_.end()) {
                tokens.push_back(found->second);
                position += length;
                matched = true;
                break;
            }
        }
        if (!matched) {
            tokens.push_back(std::u32string(1, cp1252::toUnicode(static_cast<unsigned char>(bytes[position]))));
            ++position;
        }
    }

    std::u32string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] != std::u32string(1, kISign)) {
            text += tokens[i];
            continue;
        }
        // The i sign stands before its cluster: half forms and conjuncts up
        // to the consonant that no virama follows.
        std::u32string cluster;
        std::size_t next = i + 1;
        while (next < tokens.size() && !tokens[next].empty()
               && (cluster.empty() ? isConsonant(tokens[next].front())
                                   : tokens[next].front() == kVirama || cluster.back() == kVirama)) {
            cluster += tokens[next++];
            const bool continues = next < tokens.size() && !tokens[next].empty() && tokens[next].front() == kVirama;
            if (cluster.back() != kVirama && !continues)
                break;
        }
        text += cluster;
        text += kISign;
        i = next - 1;
    }
    return utf8Of(text);
}

std::optional<std::string> GlyphMap::encode(std::string_view utf8) const
{
    std::u32string text = codePointsOf(utf8);
    // Move each i sign before its cluster: (consonant virama)* consonant.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kISign || i == 0 || !isConsonant(text[i - 1]))
            continue;
        std::size_t start = i - 1;
        while (start >= 2 && text[start - 1] == kVirama && isConsonant(text[start - 2]))
            start -= 2;
        text.erase(i, 1);
        text.insert(start, 1, kISign);
    }

    std::string bytes;
    for (std::size_t position = 0; position < text.size();) {
        bool matched = false;
        for (std::size_t length = std::min(longestUnicode_, text.size() - position); length >= 1; --length) {
            const auto found = toBytes_.find(text.substr(position, length));
            if (found != toBytes_.end()) {
                bytes += found->second;
                position += length;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        // A character outside the table survives only as a byte that decoding
        // passes through unchanged.
        const std::optional<unsigned char> byte = cp1252::fromUnicode(text[position]);
        if (!byte || usedBytes_[*byte])
            return std::nullopt;
        bytes += static_cast<char>(*byte);
        ++position;
    }
    return bytes;
}

} // namespace quorle
