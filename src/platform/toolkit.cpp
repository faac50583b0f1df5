#include "platform/toolkit.h"

#include "platform/run_time_error.h"

namespace quorle {

void Toolkit::end(int status)
{
    throw ProgramEnd{status};
}

void HeadlessToolkit::messageBox(const std::string& text, const std::string& title)
{
    messages.push_back({text, title});
    if (onMessage)
        onMessage(messages.back());
}

std::string HeadlessToolkit::inputBox(const std::string&, const std::string&,
                                      const std::string& defaultText)
{
    if (answers.empty())
        return defaultText;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

void HeadlessToolkit::yield()
{
    ++yields;
    if (onYield)
        onYield();
}

} // namespace quorle
