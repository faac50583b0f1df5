/*
 * Builds the lookup key by folding letters that can spell alike into one form, and tells whether a
 * word holds any letter that the key folds or produces.
 */
#include "engine/keys.h"

namespace quorle {

void appendKey(std::string_view word, std::string& key)
{
    for (std::size_t p = 0; p < word.size(); ++p) {
        const char c = word[p];
        switch (c) {
        case 'i':
            key += 'I';
            break;
        case 'U':
            key += 'u';
            break;
        case 'R':
            key += "ru";
            break;
        case 'S':
            key += "sh";
            break;
        case 'G':
            // A G before n is taken together with it, so "Gna" gives "gna"; a G alone is kept.
            if (p + 1 < word.size() && word[p + 1] == 'n') {
                key += "gn";
                ++p;
            } else {
                key += c;
            }
            break;
        default:
            key += c;
        }
    }
}

std::string lookupKey(std::string_view word)
{
    std::string key;
    // R and S each add one character to the key, so four spare bytes avoid a reallocation for up
    // to four of them.
    key.reserve(word.size() + 4);
    appendKey(word, key);
    return key;
}

bool hasUncertainSpelling(std::string_view word)
{
    // "ru" needs no test of its own: a word holding it holds "u".
    if (word.find_first_of("iIuURS") != std::string_view::npos)
        return true;
    for (std::string_view pair : {"Gn", "gn", "sh"}) {
        if (word.find(pair) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace quorle
