#include "core/lookup.h"

#include <array>

namespace quorle {
namespace {

struct LabelPart {
    int position; // 1-based position in the code
    char code;
    std::string_view text;
};

// At position 1 a listed character replaces the label; later positions append.
constexpr std::array<LabelPart, 16> kLabelParts = {{
    {1, 'm', "ltb.vw.-"},
    {1, 'f', "ltb.M\xBAte.-"},
    {1, 'n', "ltb.l.-"},
    {1, 'M', "ltb.vw.cnw.-"},
    {1, 'F', "ltb.M\xBAte.cnw-"},
    {1, 'N', "ltb.l.cnw-"},
    {2, 'm', "rJ.vw.-"},
    {2, 'f', "rJ.M\xBAte.-"},
    {2, 'n', "rJ.l.-"},
    {2, 'g', "rJ.\xF2.-"},
    {2, 'i', "rJ.y.-"},
    {3, 't', "r\xA2.m.-"},
    {3, 'i', "r\xA2.y.-"},
    {4, 'z', "y\xD4gg-"},
    {4, 'a', "r\xA2.rJ.-"},
    {5, 's', "m.lt."},
}};

} // namespace

std::string composeLabel(std::string_view code)
{
    std::string label = "-";
    for (int position = 1; position <= 5 && position <= static_cast<int>(code.size()); ++position) {
        const char c = code[static_cast<std::size_t>(position - 1)];
        for (const LabelPart& part : kLabelParts) {
            if (part.position != position || part.code != c)
                continue;
            if (position == 1)
                label = part.text;
            else
                label += part.text;
            break;
        }
    }
    return label;
}

} // namespace quorle
