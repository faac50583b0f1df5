#pragma once
// Window-toolkit services that operations call outside their own window.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorle {

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // One OK button; returns when dismissed.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    // The text entered, or the empty text when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // Lets pending window events run.
    virtual void yield() = 0;
    // Closes every window and stops the program: throws ProgramEnd, so the
    // rest of the running operation never runs.
    [[noreturn]] void end(int status = 0);
};

// For the command line and the tests: messages go to a callback (and are
// kept), input-box answers come from a queue, yields call a hook.
class HeadlessToolkit final : public Toolkit {
public:
    struct Message {
        std::string text;
        std::string title;
    };

    void messageBox(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void yield() override;

    // An empty queue answers with the default text.
    std::deque<std::string> answers;
    std::vector<Message> messages;
    std::function<void(const Message&)> onMessage;
    std::function<void()> onYield;
    int yields = 0;
};

} // namespace quorle
