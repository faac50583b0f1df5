#include "cli/cmd_order.h"

#include "engine/skeleton.h"
#include "engine/sorter.h"

namespace quorle::cli {

int sortCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"sort needs one ANSWER, such as a-1"};
    context.toolkit.answers.push_back(context.text(args.front()));
    PageSorter sorter(context.speller.state, context.files, context.toolkit, context.programFolder,
                      context.List1, context.Text1_0);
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
    const bool searched = searchSkeleton(context.speller.state, context.files, context.toolkit,
                                         context.programFolder, context.text(args.front()), List1,
                                         Text2);
    context.writeLine("skeleton\t" + Text2.text());
    if (!searched)
        return kError;
    for (const std::string& spelling : List1.items())
        context.writeLine("row\t" + spelling);
    return kSuccess;
}

} // namespace quorle::cli
