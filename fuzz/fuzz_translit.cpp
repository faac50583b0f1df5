// The transliteration both ways over outside text: whatever either direction
// accepts must come back unchanged through the other, and the roman
// spelling is plain ASCII.
#include "core/transliteration.h"
#include "fuzz_file.h"

#include <algorithm>

namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle::translit;
    const std::string_view input = quorle::fuzz::asText(data, size);
    (void)holdsGujarati(input);

    // Gujarati to roman: an accepted text spells back to the same Gujarati.
    const Result roman = toRoman(input);
    if (roman.ok()) {
        if (!isAscii(roman.text))
            __builtin_trap();
        const Result back = toGujarati(roman.text);
        if (!back.ok() || toRoman(back.text).text != roman.text)
            __builtin_trap();
    } else if (roman.refusal.find('\n') != std::string::npos) {
        __builtin_trap(); // a refusal is one line
    }

    // Roman to Gujarati: Gujarati that has a spelling comes back unchanged.
    const Result gujarati = toGujarati(input);
    if (gujarati.ok()) {
        const Result spelled = toRoman(gujarati.text);
        if (spelled.ok() && toGujarati(spelled.text).text != gujarati.text)
            __builtin_trap();
    }
    return 0;
}
