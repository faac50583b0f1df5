/*
 * Finds the records of a page file whose key has the same consonant skeleton as a typed word.
 * makeKey101 trims a key and returns its skeleton, and it is applied to the word and to every
 * record key, so state.firstOne ends with the last character of the last trimmed key of two or
 * more characters.
 */
#include "engine/skeleton.h"

#include "engine/roman_scheme.h"
#include "platform/controls.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"

#include <string_view>

namespace quorle {

std::string makeKey101(WorkingState& state, std::string& k)
{
    k = std::string(trimBlanks(k));
    if (k.size() >= 2)
        state.firstOne = k.substr(k.size() - 1);
    return scheme::consonantSkeleton(k);
}

bool searchSkeleton(WorkingState& state, TextFiles& files, Toolkit& toolkit,
                    const DataSet& dataSet, const std::string& word, ListBox& List1,
                    TextBox& Text2)
{
    std::string typed = word; // the trimming must not reach the text box
    const std::string skeleton = makeKey101(state, typed);
    Text2.setText(skeleton);

    const auto name = pageFileNameFor(skeleton);
    // With no page file for the skeleton, List1 keeps its old items and the box names the file of
    // the skeleton's first character.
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
