#include "page_tools/sorter.h"

#include "platform/run_time_error.h"
#include "startup/page_record.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace quorle {

SortRequest parseSortAnswer(std::string_view answer)
{
    SortRequest request;
    if (const auto name = pageFileNameFor(answer)) {
        request.fileName = *name;
    } else {
        request.fileName = pageFileName(answer.substr(0, 1));
        request.missing = true;
    }
    request.column = answer.size() >= 3 && answer[2] == '1' ? 1 : 21;
    return request;
}

std::vector<std::string> listPageField(TextFiles& files, const std::string& path, int column)
{
    PageReader page(files, path);
    page.skipHeader(); // the header line is never listed
    std::vector<std::string> entries;
    PageRecord record;
    while (page.nextRecord(record))
        entries.emplace_back(column == 1 ? record.key : record.spelling);
    return entries;
}

PageSort::PageSort(std::vector<std::string> entries) : entries_(std::move(entries))
{
    const std::size_t n = entries_.size();
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw RunTimeError("Overflow: " + std::to_string(n) +
                               " entries, more than the 32,767 the sorter can number",
                           "");
    ranks_.reserve(n);
    order_.reserve(n);
    for (std::size_t index = 0; index < n; ++index) {
        ranks_.push_back(letterRanks(entries_[index]));
        order_.push_back(static_cast<int>(index));
    }
    changed_.assign(n, 0);
}

bool PageSort::run(const Progress& progress)
{
    const int n = size();
    for (int i = 0; i < n; ++i) {
        if (progress.beforePass && !progress.beforePass(i))
            return false;
        const auto at = [this](int position) {
            return ranks_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])];
        };
        for (int j = i + 1; j < n; ++j) {
            if (compareRanks(at(i), at(j)) == 1)
                exchange(i, j);
        }
        if (progress.afterPass)
            progress.afterPass(i);
    }
    return true;
}

const std::string& PageSort::entryAt(int position) const
{
    return entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])];
}

std::vector<int> PageSort::takeChangedPositions()
{
    for (const int position : changedPositions_)
        changed_[static_cast<std::size_t>(position)] = 0;
    return std::exchange(changedPositions_, {});
}

std::vector<std::string> PageSort::sortedEntries() const
{
    std::vector<std::string> sorted;
    sorted.reserve(entries_.size());
    for (int position = 0; position < size(); ++position)
        sorted.push_back(entryAt(position));
    return sorted;
}

void PageSort::exchange(int i, int j)
{
    std::swap(order_[static_cast<std::size_t>(i)], order_[static_cast<std::size_t>(j)]);
    for (const int position : {i, j}) {
        char& changed = changed_[static_cast<std::size_t>(position)];
        if (!changed) {
            changed = 1;
            changedPositions_.push_back(position);
        }
    }
}

} // namespace quorle
