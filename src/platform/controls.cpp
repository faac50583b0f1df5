#include "platform/controls.h"

#include "platform/run_time_error.h"

namespace quorle {

std::string MemoryListBox::item(int index) const
{
    if (index < 0 || index >= count())
        throw RunTimeError("Invalid list index " + std::to_string(index), "");
    return items_[static_cast<std::size_t>(index)];
}

void MemoryListBox::setItem(int index, const std::string& text)
{
    if (index < 0 || index >= count())
        throw RunTimeError("Invalid list index " + std::to_string(index), "");
    items_[static_cast<std::size_t>(index)] = text;
}

} // namespace quorle
