#pragma once
// The data set's table "gopika.map" between its 8-bit Gujarati bytes and
// Unicode. Each line maps one byte sequence to one Unicode sequence; encoding
// and decoding both take the longest match. The i sign is stored before its
// consonant or cluster, as the font draws it, so encoding moves it forward and
// decoding moves it back.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_files.h"

namespace quorle {

class GlyphMap {
public:
    // Parses the file's lines (8-bit text); throws RunTimeError(reason, fileName) naming the line on a malformed line.
    static GlyphMap parse(const std::vector<std::string>& lines, const std::string& fileName);
    static GlyphMap load(TextFiles& files, const std::string& path); // reads the file through SequentialFile, then parse
    std::string decode(std::string_view bytes) const;                // 8-bit -> UTF-8 Gujarati (bytes without a mapping pass through as their code page 1252 character)
    std::optional<std::string> encode(std::string_view utf8) const;  // UTF-8 Gujarati -> 8-bit; nothing when a character has no mapping
    bool empty() const { return toUnicode_.empty(); }

private:
    std::map<std::string, std::u32string> toUnicode_;
    std::map<std::u32string, std::string> toBytes_;
    std::size_t longestBytes_ = 0;
    std::size_t longestUnicode_ = 0;
    std::array<bool, 256> usedBytes_{}; // bytes that appear in some mapping
};

inline constexpr std::string_view kGlyphMapFileName = "gopika.map";

} // namespace quorle
