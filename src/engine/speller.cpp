#include "engine/speller.h"

#include "engine/keys.h"
#include "engine/lookup.h"
#include "platform/clipboard.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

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

VerdictStyle verdictStyle(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Exact:
        return {0x88FF88, "   Exact spelling"};
    case Verdict::Default:
        return {0x8888FF, "   Default spelling"};
    case Verdict::Fine:
        return {0x88FFFF, "   Fine as it is"};
    case Verdict::Cleared:
        break;
    }
    return {0xE0E0E0, " "};
}

Speller::Speller(TextFiles& files, std::string programFolder, ResultLists resultLists)
    : lists(resultLists), files_(files), programFolder_(std::move(programFolder))
{
}

std::string Speller::makekey(const std::string& s)
{
    state.keyAccumulator.clear();
    appendKey(s, state.keyAccumulator);
    return state.keyAccumulator;
}

std::int16_t Speller::isAmbiguous() const
{
    return hasUncertainSpelling(state.currentWord);
}

std::int16_t Speller::searchDB(const std::string& s)
{
    state.foundFlag = 0;
    SequentialFile page(files_, state.pagePath);
    state.pageFileNumber = static_cast<std::int16_t>(page.number());
    const auto& start = state.fieldStart;
    while (!page.atEnd()) {
        const std::string_view line = page.readLineView();
        if (!keyFieldEquals(field(line, start[1], 20), s))
            continue;
        lists.List1.addItem(std::string(trimTrailingBlanks(field(line, start[2], 20))));
        lists.List2.addItem(std::string(trimTrailingBlanks(field(line, start[3], 20))));
        lists.List3.addItem(composeLabel(field(line, start[4], 6)));
        state.foundFlag = -1;
    }
    return state.foundFlag;
}

Verdict Speller::checkWord(const std::string& wordBoxText)
{
    lists.List1.clear();
    lists.List2.clear();
    lists.List3.clear();
    state.currentWord = std::string(trimBlanks(wordBoxText));
    state.currentKey.clear();
    if (state.currentWord.empty())
        return Verdict::Cleared;

    state.ambiguousFlag = isAmbiguous();
    state.currentKey = makekey(state.currentWord);

    // A key whose first character has no page file is simply not found.
    const auto name = pageFileNameFor(state.currentKey);
    std::int16_t found = 0;
    if (name) {
        state.pageName = "/" + *name;
        state.pagePath = programFolder_ + state.pageName;
        found = searchDB(state.currentKey);
    } else {
        state.pageName.clear();
        state.pagePath.clear();
        state.foundFlag = 0;
    }

    if (found != 0)
        return Verdict::Exact;
    lists.List1.addItem(state.currentKey);
    return state.ambiguousFlag == -1 ? Verdict::Default : Verdict::Fine;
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
