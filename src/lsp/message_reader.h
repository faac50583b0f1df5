#pragma once
// The framing of the Language Server Protocol on a byte stream: header lines
// ("Content-Length: N", CR LF each), an empty line, then N bytes of JSON.
// The reader takes bytes as they arrive, in pieces of any size, and hands
// out whole messages or what was wrong with the stream. It never trusts the
// stream: a header line or a message over its limit is refused without
// being kept, and after a fault it looks for the next "Content-Length:" so
// that one broken message costs no more than itself.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorle::lsp {

// A document of a million words is some 16 MB of JSON; more is refused.
inline constexpr std::size_t kMaxMessageLength = 32 * 1024 * 1024;
inline constexpr std::size_t kMaxHeaderLineLength = 4096;

struct Frame {
    enum class Kind { Message, Fault } kind = Kind::Message;
    std::string text; // the message's content, or what was wrong
};

class MessageReader {
public:
    explicit MessageReader(std::size_t maxMessageLength = kMaxMessageLength)
        : maxMessageLength_(maxMessageLength) {}

    void feed(std::string_view bytes);
    // Puts bytes back in front of those not yet read (a message that held
    // the start of the next one, its Content-Length having been too long).
    void unread(std::string_view bytes);
    // The next whole message or fault; nothing until more bytes arrive.
    std::optional<Frame> next();
    // At the end of the stream: what was cut short, if anything.
    std::optional<std::string> unfinished() const;

private:
    enum class State { Headers, Content, Skipping, Searching };
    void resetHeaders();
    Frame fault(std::string what, std::size_t searchFrom);
    std::size_t available() const { return buffer_.size() - position_; }

    std::size_t maxMessageLength_;
    std::string buffer_;
    std::size_t position_ = 0; // first byte not yet read
    State state_ = State::Headers;
    bool headerSeen_ = false;
    std::optional<std::size_t> contentLength_;
    std::size_t toSkip_ = 0;
};

} // namespace quorle::lsp
