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

SortRequest parseSortAnswer(const std::string& programFolder, const std::string& answer)
{
    SortRequest request;
    const std::string first = answer.substr(0, 1);
    const auto letter = first.empty() ? std::nullopt : pageLetterOf(first.front());
    if (letter)
        request.path = pathInFolder(programFolder, pageFileName(std::string_view(&*letter, 1)));
    else
        request.missingName = pageFileName(first);
    request.column = answer.size() >= 3 && answer[2] == '1' ? 1 : 21;
    return request;
}

PageSorter::PageSorter(WorkingState& state, TextFiles& files, Toolkit& toolkit,
                       std::string programFolder, ListBox& List1, TextBox& Text1_0)
    : state_(state), files_(files), toolkit_(toolkit), programFolder_(std::move(programFolder)),
      List1_(List1), Text1_0_(Text1_0)
{
}

bool PageSorter::mnuSort_Click()
{
    const std::string answer = toolkit_.inputBox("Sort", "Sort (firstchar-field)", "a-1");
    const SortRequest request = parseSortAnswer(programFolder_, answer);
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
        throw RunTimeError("Overflow", "");

    ranks_.clear();
    ranks_.reserve(static_cast<std::size_t>(n));
    for (int index = 0; index < n; ++index)
        ranks_.push_back(letterRanks(List1_.item(index)));

    int lastOrder = 0;
    for (int i = 0; i < n; ++i) {
        toolkit_.yield();
        if (List1_.count() != n) {
            ranks_.clear();
            return;
        }
        for (int j = i + 1; j < n; ++j) {
            lastOrder = compareRanks(ranks_[static_cast<std::size_t>(i)],
                                     ranks_[static_cast<std::size_t>(j)]);
            if (lastOrder == 1)
                swap(i, j);
        }
        Text1_0_.setText(" " + std::to_string(i));
    }
    ranks_.clear();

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
    const std::string kept = List1_.item(i);
    List1_.setItem(i, List1_.item(j));
    List1_.setItem(j, kept);
    if (!ranks_.empty())
        std::swap(ranks_[static_cast<std::size_t>(i)], ranks_[static_cast<std::size_t>(j)]);
}

} // namespace quorle
