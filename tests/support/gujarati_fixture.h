#pragma once
// The fixture data set with the program's byte table gopika.map and page
// records whose Gujarati forms are real 8-bit Gujarati: the roman spelling
// written in Gujarati script, then encoded through the table.
#include "core/transliteration.h"
#include "platform/text_files.h"
#include "startup/glyph_map.h"
#include "support/fixture_data_set.h"
#include "support/build_paths.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorle::testing {

inline const GlyphMap& shippedGlyphMap()
{
    static const GlyphMap map = [] {
        DiskTextFiles files;
        return GlyphMap::load(files, std::string(QUORLE_DATA_DIR) + "/" +
                                         std::string(kGlyphMapFileName));
    }();
    return map;
}

// The 8-bit Gujarati of a roman spelling.
inline std::string gujaratiBytes(const std::string& roman)
{
    const translit::Result script = translit::toGujarati(roman);
    const std::optional<std::string> bytes = shippedGlyphMap().encode(script.text);
    if (!script.ok() || !bytes)
        throw std::logic_error("no 8-bit Gujarati for " + roman);
    return *bytes;
}

// Adds gopika.map to `data` and rewrites pgk.txt: kavi once, kAl three times.
inline void addByteTable(FixtureDataSet& data)
{
    std::ifstream in(std::string(QUORLE_DATA_DIR) + "/" + std::string(kGlyphMapFileName),
                     std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    data.writeBytes(std::string(kGlyphMapFileName), table.str());
    data.writeLines("pgk.txt", {
        FixtureDataSet::kHeader,
        FixtureDataSet::record("kavI", "kavi", gujaratiBytes("kavi"), "m-----"),
        FixtureDataSet::record("kAl", "kAl", gujaratiBytes("kAl"), "---a--"),
        FixtureDataSet::record("kAl", "kAl", gujaratiBytes("kAl"), "m-----"),
        FixtureDataSet::record("kAl", "kAL", gujaratiBytes("kAL"), "f-----"),
    });
}

} // namespace quorle::testing
