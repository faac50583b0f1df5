// Running text as an editor sends it: the words found must lie inside the
// text, in order and apart; every check returns, and what it suggests for a
// misspelled word the checker itself accepts.
#include "core/lexicon.h"
#include "core/text_words.h"
#include "core/transliteration.h"
#include "fuzz_file.h"

namespace {

// Stems of each ending class, words that make compounds, and two spellings
// of one key.
const quorle::Lexicon& fixtureLexicon()
{
    static const quorle::Lexicon lexicon = quorle::Lexicon::fromSpellings(
        {"ghar", "pANI", "chhokaro", "chhokaru^", "nadI", "karavu^", "kamal", "kUrIT", "kurIT", "shabD",
         "mALA", "sADhan", "maDaD", "kavi", "kaviTA", "TArA", "du:kh", "~ebak"},
        quorle::parseEndings("-: no nI mA^ ThI o one\n"
                             "o: A Ano Ao\n"
                             "u^: A^ Ane\n"
                             "avu^: e I Ine +yu^\n"
                             "vu^: she To\n"));
    return lexicon;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle;
    const std::string_view text = fuzz::asText(data, size);
    const Lexicon& lexicon = fixtureLexicon();
    std::size_t end = 0;
    for (const TextWord& word : findWords(text)) {
        if (word.length == 0 || word.offset < end || word.offset + word.length > text.size())
            __builtin_trap();
        end = word.offset + word.length;
        for (const bool romanLatin : {false, true}) {
            const WordCheck check = checkTextWord(lexicon, word, romanLatin);
            if (check.outcome != WordCheck::Outcome::Misspelled && !check.suggestions.empty())
                __builtin_trap();
            if (check.suggestions.size() > 10)
                __builtin_trap();
            for (const std::string& suggestion : check.suggestions) {
                const translit::Result roman = translit::toRoman(suggestion);
                const std::string spelling = roman.ok() ? roman.text : suggestion;
                if (!lexicon.check(spelling).correct)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
