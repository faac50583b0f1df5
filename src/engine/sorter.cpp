#include "engine/sorter.h"

#include "platform/controls.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace quorle {

SortRequest parseSortAnswer(const DataSet& dataSet, const std::string& answer)
{
    SortRequest request;
    if (const auto name = pageFileNameFor(answer))
        request.path = dataSet.path(*name);
    else
        request.missingName = pageFileName(answer.substr(0, 1));
    request.column = answer.size() >= 3 && answer[2] == '1' ? 1 : 21;
    return request;
}

PageSorter::PageSorter(WorkingState& state, TextFiles& files, Toolkit& toolkit,
                       const DataSet& dataSet, ListBox& List1, TextBox& Text1_0)
    : state_(state), files_(files), toolkit_(toolkit), dataSet_(dataSet),
      List1_(List1), Text1_0_(Text1_0)
{
}

bool PageSorter::mnuSort_Click()
{
    const std::string answer = toolkit_.inputBox("Sort", "Sort (firstchar-field)", "a-1");
    const SortRequest request = parseSortAnswer(dataSet_, answer);
    if (request.path.empty()) {
        toolkit_.messageBox(request.missingName, "Missing");
        return false;
    }
    listPage(request.path, request.column);
    mysort();
    return true;
}

void PageSorter::listPage(const std::string& path, int column)
{
    SequentialFile page(files_, path);
    List1_.clear();
    page.readLine(); // the header line is never listed
    while (!page.atEnd()) {
        const std::string line = page.readLine();
        List1_.addItem(std::string(field(line, column, 20)));
    }
}

void PageSorter::mysort()
{
    const int n = List1_.count();
    // Entry positions are 16-bit integers.
    if (n > std::numeric_limits<std::int16_t>::max())
        throw RunTimeError("Overflow: " + std::to_string(n) +
                               " entries, more than the 32,767 the sorter can number",
                           "");

    Sorting& sorting = sorting_;
    sorting = {};
    const auto size = static_cast<std::size_t>(n);
    sorting.entries.reserve(size);
    sorting.ranks.reserve(size);
    for (int index = 0; index < n; ++index) {
        sorting.entries.push_back(List1_.item(index));
        sorting.ranks.push_back(letterRanks(sorting.entries.back()));
        sorting.order.push_back(index);
    }
    sorting.changed.assign(size, 0);
    sortRunning_ = true;
    struct EndOfRun {
        PageSorter& sorter;
        ~EndOfRun()
        {
            sorter.sortRunning_ = false;
            sorter.sorting_ = {};
        }
    } endOfRun{*this};

    using Clock = std::chrono::steady_clock;
    auto lastWrite = Clock::now();
    int lastOrder = 0;
    for (int i = 0; i < n; ++i) {
        if (Clock::now() - lastWrite >= refreshInterval_) {
            writeChangedEntries();
            lastWrite = Clock::now();
        }
        toolkit_.yield();
        if (List1_.count() != n)
            return;
        const auto& ranks = sorting.ranks;
        const auto& order = sorting.order;
        for (int j = i + 1; j < n; ++j) {
            lastOrder = compareRanks(ranks[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])],
                                     ranks[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])]);
            if (lastOrder == 1)
                swap(i, j);
        }
        Text1_0_.setText(" " + std::to_string(i));
    }
    writeChangedEntries();

    // The walks leave the last text examined in the working state; walk the
    // last compared pair once more so that it holds the same.
    if (n >= 2) {
        if (lastOrder == 1)
            compare(state_, List1_, n - 1, n - 2);
        else
            compare(state_, List1_, n - 2, n - 1);
    }
}

void PageSorter::swap(int i, int j)
{
    if (!sortRunning_) {
        const std::string kept = List1_.item(i);
        List1_.setItem(i, List1_.item(j));
        List1_.setItem(j, kept);
        return;
    }
    std::swap(sorting_.order[static_cast<std::size_t>(i)], sorting_.order[static_cast<std::size_t>(j)]);
    for (const int position : {i, j}) {
        char& changed = sorting_.changed[static_cast<std::size_t>(position)];
        if (!changed) {
            changed = 1;
            sorting_.changedPositions.push_back(position);
        }
    }
}

void PageSorter::writeChangedEntries()
{
    for (const int position : sorting_.changedPositions) {
        const auto at = static_cast<std::size_t>(position);
        List1_.setItem(position, sorting_.entries[static_cast<std::size_t>(sorting_.order[at])]);
        sorting_.changed[at] = 0;
    }
    sorting_.changedPositions.clear();
}

} // namespace quorle
