#include "core/slip_costs.h"

#include "core/transliteration.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quorle::slips {
namespace {

constexpr char32_t kBlock = 0x0A80;
constexpr int kBlockSize = 0x80;

// Letters by their place in the block.
constexpr std::uint8_t letter(char32_t codePoint) { return static_cast<std::uint8_t>(codePoint - kBlock); }

// Signs a writer drops or adds without noticing.
constexpr std::uint8_t kCandrabindu = letter(0x0A81);
constexpr std::uint8_t kAnusvara = letter(0x0A82);
constexpr std::uint8_t kNukta = letter(0x0ABC);
constexpr std::uint8_t kVirama = letter(0x0ACD);
static_assert(kVirama == kViramaLetter);

// The cost of one letter for another: pairs writers confuse, each group
// with its cost (the lookup key's i/I and u/U cheapest).
struct Confusion {
    std::initializer_list<char32_t> letters;
    int cost;
};
const Confusion kConfusions[] = {
    {{0x0ABF, 0x0AC0}, 2},         // િ ી
    {{0x0AC1, 0x0AC2}, 2},         // ુ ૂ
    {{0x0A87, 0x0A88}, 2},         // ઇ ઈ
    {{0x0A89, 0x0A8A}, 2},         // ઉ ઊ
    {{0x0AA8, 0x0AA3}, 4},         // ન ણ
    {{0x0AB2, 0x0AB3}, 4},         // લ ળ
    {{0x0AB6, 0x0AB7, 0x0AB8}, 4}, // શ ષ સ
    {{0x0A95, 0x0A96}, 4},         // ક ખ, and the other aspirates
    {{0x0A97, 0x0A98}, 4},
    {{0x0A9A, 0x0A9B}, 4},
    {{0x0A9C, 0x0A9D}, 4},
    {{0x0A9F, 0x0AA0}, 4},
    {{0x0AA1, 0x0AA2}, 4},
    {{0x0AA4, 0x0AA5}, 4},
    {{0x0AA6, 0x0AA7}, 4},
    {{0x0AAA, 0x0AAB}, 4},
    {{0x0AAC, 0x0AAD}, 4},
    {{0x0AA4, 0x0A9F}, 4}, // ત ટ, and the other dentals and retroflexes
    {{0x0AA5, 0x0AA0}, 4},
    {{0x0AA6, 0x0AA1}, 4},
    {{0x0AA7, 0x0AA2}, 4},
    {{0x0AA4, 0x0AA0}, 7}, // ત ઠ: both at once
    {{0x0AA5, 0x0A9F}, 7},
    {{0x0AA6, 0x0AA2}, 7},
    {{0x0AA7, 0x0AA1}, 7},
    {{0x0AC7, 0x0AC8, 0x0AC5}, 5}, // ે ૈ ૅ
    {{0x0ACB, 0x0ACC, 0x0AC9}, 5}, // ો ૌ ૉ
    {{0x0A8F, 0x0A90, 0x0A8D}, 5}, // એ ઐ ઍ
    {{0x0A93, 0x0A94, 0x0A91}, 5}, // ઓ ઔ ઑ
};

constexpr int kSignCost = 3;     // an anusvara, candrabindu, virama or nukta dropped or added
constexpr int kDoubledCost = 5;  // a letter written twice, or once for twice
constexpr int kExchangeCost = 6; // two neighbours exchanged
// Leaving out is the commonest slip: a letter left out costs as much as two
// neighbours exchanged, a vowel sign left out as a letter doubled.
constexpr int kDroppedCost = 6;     // a letter left out
constexpr int kDroppedSignCost = 5; // a vowel sign left out

struct Tables {
    std::array<std::array<std::uint8_t, kBlockSize>, kBlockSize> substitution{};
    std::array<std::uint8_t, kBlockSize> folded{};
};

const Tables& tables()
{
    static const Tables made = [] {
        Tables t;
        for (int a = 0; a < kBlockSize; ++a) {
            t.folded[a] = static_cast<std::uint8_t>(a);
            for (int b = 0; b < kBlockSize; ++b)
                t.substitution[a][b] = a == b ? 0 : kEditCost;
        }
        for (const Confusion& group : kConfusions) {
            for (char32_t a : group.letters)
                for (char32_t b : group.letters)
                    if (a != b)
                        t.substitution[letter(a)][letter(b)] = static_cast<std::uint8_t>(group.cost);
        }
        // Folding joins every confused pair, the dearer ones too, so the
        // folded form of ત is that of થ, ટ and ઠ alike: the smallest letter of
        // what it is joined with, found by repeating until nothing changes.
        for (bool changed = true; changed;) {
            changed = false;
            for (const Confusion& group : kConfusions) {
                std::uint8_t least = kBlockSize - 1;
                for (char32_t a : group.letters)
                    least = std::min(least, t.folded[letter(a)]);
                for (char32_t a : group.letters)
                    if (t.folded[letter(a)] != least) {
                        t.folded[letter(a)] = least;
                        changed = true;
                    }
            }
        }
        // Left out of the folded form (a byte no letter folds to).
        for (std::uint8_t sign : {kCandrabindu, kAnusvara, kNukta, kVirama})
            t.folded[sign] = kBlockSize;
        return t;
    }();
    return made;
}

// ા to ૌ, and the vocalic ૢ ૣ.
bool isVowelSign(std::uint8_t c)
{
    return (c >= letter(0x0ABE) && c <= letter(0x0ACC)) || c == letter(0x0AE2) || c == letter(0x0AE3);
}

bool isSign(std::uint8_t c) { return c == kAnusvara || c == kCandrabindu || c == kVirama || c == kNukta; }

// Inserting or deleting letter `at` of `word`: a sign, or a letter beside the
// same letter, is a likely slip. `dropped`: the letter is the listed word's,
// which the writer left out, likelier than a letter put in or one written
// for another (a vowel sign likelier still).
int insertionCost(std::string_view word, std::size_t at, bool dropped)
{
    const auto c = static_cast<std::uint8_t>(word[at]);
    if (isSign(c))
        return kSignCost;
    if ((at > 0 && word[at - 1] == word[at]) || (at + 1 < word.size() && word[at + 1] == word[at]))
        return kDoubledCost;
    if (!dropped)
        return kEditCost;
    return isVowelSign(c) ? kDroppedSignCost : kDroppedCost;
}

} // namespace

std::string lettersOf(std::string_view roman)
{
    const translit::Result gujarati = translit::toGujarati(roman);
    return gujarati.ok() ? lettersOfGujarati(gujarati.text) : std::string();
}

std::string lettersOfGujarati(std::string_view gujarati)
{
    std::string letters;
    for (char32_t c : codePointsOf(gujarati)) {
        if (c < kBlock || c >= kBlock + kBlockSize)
            return {};
        letters += static_cast<char>(letter(c));
    }
    return letters;
}

std::string foldedLetters(std::string_view letters)
{
    const Tables& t = tables();
    std::string folded;
    folded.reserve(letters.size());
    for (char c : letters) {
        const std::uint8_t f = t.folded[static_cast<std::uint8_t>(c) % kBlockSize];
        if (f == kBlockSize || (!folded.empty() && static_cast<std::uint8_t>(folded.back()) == f))
            continue;
        folded += static_cast<char>(f);
    }
    return folded;
}

bool anyOneSlipAway(std::string_view letters, int limit, const std::function<bool(const std::string&)>& visit)
{
    const Tables& t = tables();
    std::string variant;
    for (std::size_t at = 0; at <= letters.size(); ++at) {
        if (at < letters.size()) {
            if (insertionCost(letters, at, false) <= limit && visit(variant.assign(letters).erase(at, 1)))
                return true;
            const auto x = static_cast<std::uint8_t>(letters[at]) % kBlockSize;
            for (int y = 0; y < kBlockSize; ++y) {
                if (y != x && t.substitution[x][y] <= limit &&
                    visit(variant.assign(letters).replace(at, 1, 1, static_cast<char>(y))))
                    return true;
            }
        }
        for (int y = 0; y < kBlockSize; ++y) {
            variant.assign(letters).insert(at, 1, static_cast<char>(y));
            if (insertionCost(variant, at, true) <= limit && visit(variant))
                return true;
        }
    }
    return false;
}

std::string gujaratiOf(std::string_view letters)
{
    std::u32string codePoints;
    for (char c : letters)
        codePoints += kBlock + static_cast<std::uint8_t>(c) % kBlockSize;
    return utf8Of(codePoints);
}

int slipCost(std::string_view a, std::string_view b, int limit)
{
    const Tables& t = tables();
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<int> previous3(m + 1), previous2(m + 1), previous(m + 1), current(m + 1);
    previous[0] = 0;
    int rowBest1 = 0; // the best of the rows before
    int rowBest2 = 0;
    for (std::size_t j = 1; j <= m; ++j)
        previous[j] = previous[j - 1] + insertionCost(b, j - 1, true);
    for (std::size_t i = 1; i <= n; ++i) {
        const int deletion = insertionCost(a, i - 1, false);
        current[0] = previous[0] + deletion;
        int rowBest = current[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const auto x = static_cast<std::uint8_t>(a[i - 1]) % kBlockSize;
            const auto y = static_cast<std::uint8_t>(b[j - 1]) % kBlockSize;
            int best = std::min({previous[j] + deletion, current[j - 1] + insertionCost(b, j - 1, true),
                                 previous[j - 1] + t.substitution[x][y]});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
                best = std::min(best, previous2[j - 2] + kExchangeCost);
            // Two consonants of a conjunct exchanged around its virama.
            if (i > 2 && j > 2 && a[i - 2] == static_cast<char>(kVirama) && b[j - 2] == a[i - 2] &&
                a[i - 1] == b[j - 3] && a[i - 3] == b[j - 1] && a[i - 1] != a[i - 3])
                best = std::min(best, previous3[j - 3] + kExchangeCost);
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        // An exchange reaches back three rows: give up only when none of
        // them can lead to a way within the limit.
        if (rowBest > limit && rowBest1 > limit && rowBest2 > limit)
            return limit + 1;
        rowBest2 = rowBest1;
        rowBest1 = rowBest;
        std::swap(previous3, previous2);
        std::swap(previous2, previous);
        std::swap(previous, current);
    }
    return std::min(previous[m], limit + 1);
}

} // namespace quorle::slips
