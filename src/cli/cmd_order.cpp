#include "cli/cmd_order.h"

#include "page_tools/page_tools.h"
#include "page_tools/skeleton.h"
#include "page_tools/sorter.h"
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
    const SortRequest request = parseSortAnswer(answer);
    if (request.missing) {
        context.error(std::string(kMissingTitle) + ": " + request.fileName);
        return kError;
    }
    PageSort sort(listPageField(context.files, context.dataSet.path(request.fileName), request.column));
    // The word box's text as the window leaves it: the number of the last
    // pass, or its blank when there was none.
    std::string progress = " ";
    sort.run({{}, [&progress](int pass) { progress = " " + std::to_string(pass); }});
    for (const std::string& entry : sort.sortedEntries())
        context.writeLine("entry\t" + entry);
    context.writeLine("progress\t" + progress);
    return kSuccess;
}

int skeletonCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"skeleton needs one WORD"};
    const std::string word = context.text(args.front());
    requirePageFor(word, "the word");
    const SkeletonMatches matches = findSkeletonMatches(context.files, context.dataSet, word);
    context.writeLine("skeleton\t" + matches.skeleton);
    if (matches.missingPageFile) {
        context.error(std::string(kMissingTitle) + ": " + *matches.missingPageFile);
        return kError;
    }
    for (const std::string& spelling : matches.spellings)
        context.writeLine("row\t" + spelling);
    return kSuccess;
}

} // namespace quorle::cli
