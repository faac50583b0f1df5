#include "engine/speller.h"

#include "engine/lookup.h"
#include "engine/roman_scheme.h"
#include "engine/skeleton.h"
#include "engine/sorter.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/text_files.h"
#include "startup/startup.h"

namespace quorle {
namespace {

// trimTrailingBlanks(keyField) == key, without trimming every line of a page.
bool keyFieldEquals(std::string_view keyField, std::string_view key)
{
    if (!key.empty() && key.back() == ' ')
        return false; // a trimmed field never ends in a blank
    if (keyField.size() < key.size() || keyField.compare(0, key.size(), key) != 0)
        return false;
    return keyField.find_first_not_of(' ', key.size()) == std::string_view::npos;
}

} // namespace

std::string_view verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Exact:
        return "Exact spelling";
    case Verdict::Default:
        return "Default spelling";
    case Verdict::Fine:
        return "Fine as it is";
    case Verdict::Cleared:
        break;
    }
    return {};
}

bool searchPage(TextFiles& files, const std::string& pagePath, std::string_view key,
                const FieldStartTable& start, std::vector<ResultRow>& rows)
{
    bool found = false;
    SequentialFile page(files, pagePath);
    std::string_view lines;
    // Lines come in bulk and are split here: a page of 20,000 records is
    // read at about the cost of a bare scan of the file.
    while (page.nextLines(lines)) {
        while (!lines.empty()) {
            const std::size_t lineFeed = lines.find('\n');
            std::string_view line = lines.substr(0, lineFeed);
            lines.remove_prefix(lineFeed == std::string_view::npos ? lines.size() : lineFeed + 1);
            if (lineFeed != std::string_view::npos && !line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (!keyFieldEquals(field(line, start[1], 20), key))
                continue;
            rows.push_back({std::string(trimTrailingBlanks(field(line, start[2], 20))),
                            std::string(trimTrailingBlanks(field(line, start[3], 20))),
                            composeLabel(field(line, start[4], 6))});
            found = true;
        }
    }
    return found;
}

Speller::Speller(TextFiles& files, DataSet dataSet, const StartupResult& startup)
    : files_(files), dataSet_(std::move(dataSet))
{
    state_.keyTable = startup.keyTable.entries;
    state_.keyCount = startup.keyTable.count;
    state_.wordFormatTable = startup.wordFormatTable.records;
    state_.wordFormatCount = startup.wordFormatTable.count;
    state_.fieldStart = startup.fieldStart;
}

std::string Speller::makekey(const std::string& s)
{
    state_.keyAccumulator.clear();
    scheme::appendLookupKey(s, state_.keyAccumulator);
    return state_.keyAccumulator;
}

std::int16_t Speller::isAmbiguous() const
{
    return scheme::hasUncertainSpelling(state_.currentWord) ? -1 : 0;
}

std::int16_t Speller::searchDB(const std::string& s, std::vector<ResultRow>& rows)
{
    state_.foundFlag = searchPage(files_, state_.pagePath, s, state_.fieldStart, rows);
    return state_.foundFlag ? -1 : 0;
}

CheckResult Speller::check(std::string_view word)
{
    CheckResult result;
    state_.currentWord = std::string(trimBlanks(word));
    state_.currentKey.clear();
    result.word = state_.currentWord;
    if (state_.currentWord.empty())
        return result;

    state_.ambiguousFlag = isAmbiguous() == -1;
    state_.currentKey = makekey(state_.currentWord);
    result.key = state_.currentKey;

    // A key whose first character has no page file is simply not found.
    const auto name = pageFileNameFor(state_.currentKey);
    bool found = false;
    if (name) {
        state_.pageName = "/" + *name;
        state_.pagePath = dataSet_.path(*name);
        found = searchDB(state_.currentKey, result.rows) == -1;
    } else {
        state_.pageName.clear();
        state_.pagePath.clear();
        state_.foundFlag = false;
    }
    result.verdict = found ? Verdict::Exact
                           : (state_.ambiguousFlag ? Verdict::Default : Verdict::Fine);
    return result;
}

PageSorter Speller::sorter(Toolkit& toolkit, ListBox& List1, TextBox& Text1_0)
{
    return PageSorter(state_, files_, toolkit, dataSet_, List1, Text1_0);
}

bool Speller::searchSkeleton(Toolkit& toolkit, const std::string& word, ListBox& List1,
                             TextBox& Text2)
{
    return quorle::searchSkeleton(state_, files_, toolkit, dataSet_, word, List1, Text2);
}

void copySelectedEntry(const ListBox& list, Clipboard& clipboard)
{
    const int index = list.listIndex();
    if (index < 0 || index >= list.count())
        return;
    const std::string text(trimTrailingBlanks(list.item(index)));
    clipboard.clear();
    clipboard.setText(text);
}

} // namespace quorle
