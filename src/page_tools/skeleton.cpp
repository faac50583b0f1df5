#include "page_tools/skeleton.h"

#include "core/roman_scheme.h"
#include "startup/page_record.h"

namespace quorle {

SkeletonMatches findSkeletonMatches(TextFiles& files, const DataSet& dataSet,
                                    std::string_view word)
{
    SkeletonMatches matches;
    matches.skeleton = scheme::consonantSkeleton(word);
    const auto name = pageFileNameFor(matches.skeleton);
    if (!name) {
        matches.missingPageFile = pageFileName(matches.skeleton.substr(0, 1));
        return matches;
    }
    PageReader page(files, dataSet.path(*name));
    page.skipHeader();
    PageRecord record;
    while (page.nextRecord(record)) {
        if (scheme::consonantSkeleton(record.key) == matches.skeleton)
            matches.spellings.emplace_back(record.spelling);
    }
    return matches;
}

} // namespace quorle
