#include "engine/skeleton.h"

#include "platform/controls.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"

#include <string_view>

namespace quorle {
namespace {

constexpr std::string_view kVowelLetters = "aAiIuUReEoO^";

char smallLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // A-Z, the accented capitals of code page 1252 (not the sign 0xD7), and
    // the four capitals it keeps among its extra characters.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return static_cast<char>(0x9A); // S caron
    case 0x8C: return static_cast<char>(0x9C); // OE
    case 0x8E: return static_cast<char>(0x9E); // Z caron
    case 0x9F: return static_cast<char>(0xFF); // Y diaeresis
    default: return c;
    }
}

} // namespace

std::string toSmallLetters(std::string text)
{
    for (char& c : text)
        c = smallLetter(c);
    return text;
}

std::string makeKey101(WorkingState& state, std::string& k)
{
    k = std::string(trimBlanks(k));
    std::string skeleton = k.substr(0, 1);
    for (std::size_t p = 1; p < k.size(); ++p) {
        state.firstOne = k.substr(p, 1);
        if (kVowelLetters.find(k[p]) == std::string_view::npos)
            skeleton += k[p];
    }
    return toSmallLetters(std::move(skeleton));
}

bool searchSkeleton(WorkingState& state, TextFiles& files, Toolkit& toolkit,
                    const DataSet& dataSet, const std::string& word, ListBox& List1,
                    TextBox& Text2)
{
    std::string typed = word; // the trimming must not reach the text box
    const std::string skeleton = makeKey101(state, typed);
    Text2.setText(skeleton);

    const auto name = pageFileNameFor(skeleton);
    if (!name) {
        toolkit.messageBox(pageFileName(skeleton.substr(0, 1)), "Missing");
        return false;
    }
    SequentialFile page(files, dataSet.path(*name));
    page.readLine(); // the header line is never listed
    List1.clear();
    while (!page.atEnd()) {
        const std::string line = page.readLine();
        std::string key(field(line, 1, 20));
        if (makeKey101(state, key) == skeleton)
            List1.addItem(std::string(field(line, 21, 20)));
    }
    return true;
}

} // namespace quorle
