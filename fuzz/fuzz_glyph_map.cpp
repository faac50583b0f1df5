// The data set's byte table: a fuzzed table text is parsed (a malformed line
// is a RunTimeError, nothing worse), then fuzzed bytes are decoded and
// encoded. Input: the table's lines, a NUL byte, then the bytes to convert.
// Decoding gives well-formed UTF-8; a text that encodes decodes again.
#include "fuzz_file.h"
#include "platform/run_time_error.h"
#include "startup/glyph_map.h"

#include <unicode/utf8.h>

namespace {

bool isUtf8(std::string_view text)
{
    int32_t offset = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), offset, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = quorle::fuzz::asText(data, size);
    const size_t split = input.find('\0');
    const std::string_view table = input.substr(0, split);
    const std::string_view bytes =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    std::optional<quorle::GlyphMap> map;
    try {
        map = quorle::GlyphMap::parse(linesOf(table), "gopika.map");
    } catch (const quorle::RunTimeError&) {
        return 0;
    }
    const std::string decoded = map->decode(bytes);
    if (!isUtf8(decoded))
        __builtin_trap();
    if (const auto encoded = map->encode(decoded)) {
        if (!isUtf8(map->decode(*encoded)))
            __builtin_trap();
    }
    if (isUtf8(bytes)) {
        if (const auto encoded = map->encode(bytes))
            (void)map->decode(*encoded);
    }
    return 0;
}
