#include "lsp/message_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorle::lsp {
namespace {

constexpr std::string_view kLengthHeader = "Content-Length:";

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Header names are tokens; anything else is the tail of a broken message.
bool isToken(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::string shown(std::string_view text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return text.size() > 40 ? out + "..." : out;
}

} // namespace

void MessageReader::feed(std::string_view bytes)
{
    // Bytes already read are dropped once they are the larger part.
    if (position_ > 0 && position_ >= buffer_.size() / 2) {
        buffer_.erase(0, position_);
        position_ = 0;
    }
    buffer_.append(bytes);
}

void MessageReader::unread(std::string_view bytes)
{
    buffer_.insert(position_, bytes);
}

void MessageReader::resetHeaders()
{
    state_ = State::Headers;
    headerSeen_ = false;
    contentLength_.reset();
}

Frame MessageReader::fault(std::string what, std::size_t searchFrom)
{
    resetHeaders();
    state_ = State::Searching;
    position_ = std::min(searchFrom, buffer_.size());
    return {Frame::Kind::Fault, std::move(what)};
}

std::optional<Frame> MessageReader::next()
{
    for (;;) {
        switch (state_) {
        case State::Skipping: {
            const std::size_t skipped = std::min(toSkip_, available());
            position_ += skipped;
            toSkip_ -= skipped;
            if (toSkip_ > 0) {
                buffer_.clear();
                position_ = 0;
                return std::nullopt;
            }
            resetHeaders();
            continue;
        }
        case State::Searching: {
            const std::size_t found = buffer_.find(kLengthHeader, position_);
            if (found == std::string::npos) {
                // Keep what could be the start of the header.
                position_ = std::max(position_, buffer_.size() - std::min(buffer_.size(), kLengthHeader.size()));
                return std::nullopt;
            }
            position_ = found;
            resetHeaders();
            continue;
        }
        case State::Content:
            if (available() < *contentLength_)
                return std::nullopt;
            {
                Frame message{Frame::Kind::Message, buffer_.substr(position_, *contentLength_)};
                position_ += *contentLength_;
                resetHeaders();
                return message;
            }
        case State::Headers:
            break;
        }

        const std::size_t lineStart = position_;
        const std::size_t end = buffer_.find('\n', position_);
        if (end == std::string::npos) {
            if (available() > kMaxHeaderLineLength)
                return fault("a header line longer than " + std::to_string(kMaxHeaderLineLength) + " bytes",
                             lineStart + 1);
            return std::nullopt;
        }
        if (end - lineStart > kMaxHeaderLineLength)
            return fault("a header line longer than " + std::to_string(kMaxHeaderLineLength) + " bytes",
                         lineStart + 1);
        std::string_view line(buffer_.data() + lineStart, end - lineStart);
        position_ = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        if (line.empty()) {
            if (!headerSeen_)
                continue; // blank lines between messages are harmless
            if (!contentLength_)
                return fault("a message without Content-Length", position_);
            if (*contentLength_ > maxMessageLength_) {
                toSkip_ = *contentLength_;
                const std::size_t length = *contentLength_;
                resetHeaders();
                state_ = State::Skipping;
                return Frame{Frame::Kind::Fault, "a message of " + std::to_string(length) +
                                                     " bytes, beyond the limit of " +
                                                     std::to_string(maxMessageLength_) + " bytes, skipped"};
            }
            state_ = State::Content;
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string_view name = colon == std::string_view::npos ? line : line.substr(0, colon);
        if (colon == std::string_view::npos || !isToken(name))
            return fault("a malformed header line \"" + shown(line) + "\"", lineStart + 1);
        headerSeen_ = true;
        if (!equalsIgnoringCase(name, "Content-Length"))
            continue; // Content-Type and others: the content is UTF-8 JSON
        const std::string_view value = trimmed(line.substr(colon + 1));
        std::size_t length = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (value.empty() || error != std::errc() || rest != value.data() + value.size())
            return fault("a Content-Length that is no length: \"" + shown(value) + "\"", position_);
        if (contentLength_ && *contentLength_ != length)
            return fault("two different Content-Length headers", position_);
        contentLength_ = length;
    }
}

std::optional<std::string> MessageReader::unfinished() const
{
    if (state_ == State::Content)
        return "the input ended " + std::to_string(*contentLength_ - available()) +
               " bytes short of a message's Content-Length";
    if (state_ == State::Headers && headerSeen_)
        return std::string("the input ended inside a message's headers");
    return std::nullopt;
}

} // namespace quorle::lsp
