#include "cli/cmd_order.h"

#include "engine/skeleton.h"
#include "engine/sorter.h"
#include "startup/data_set.h"

namespace quorle::cli {
namespace {

// The first character must name a page file; say which ones do.
void requirePageFor(std::string_view text, std::string_view what)
{
    if (!pageFileNameFor(trimBlanks(text)))
        throw UsageError{"\"" + std::string(text) + "\" names no page file: " + std::string(what) +
                         " must begin with one of the page letters " + std::string(kPageLetters) +
                         " (or a capital of one)"};
}

} // namespace

int sortCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"sort needs one ANSWER, such as a-1"};
    const std::string answer = context.text(args.front());
    requirePageFor(answer.substr(0, 1), "the answer");
    context.toolkit.answers.push_back(answer);
    PageSorter sorter = context.speller.sorter(context.toolkit, context.List1, context.Text1_0);
    if (!sorter.mnuSort_Click())
        return kError;
    for (const std::string& entry : context.List1.items())
        context.writeLine("entry\t" + entry);
    context.writeLine("progress\t" + context.Text1_0.text());
    return kSuccess;
}

int skeletonCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"skeleton needs one WORD"};
    // The search window's own controls.
    MemoryListBox List1;
    MemoryTextBox Text2{"Text2"};
    const std::string word = context.text(args.front());
    requirePageFor(word, "the word");
    const bool searched = context.speller.searchSkeleton(context.toolkit, word, List1, Text2);
    context.writeLine("skeleton\t" + Text2.text());
    if (!searched)
        return kError;
    for (const std::string& spelling : List1.items())
        context.writeLine("row\t" + spelling);
    return kSuccess;
}

} // namespace quorle::cli
