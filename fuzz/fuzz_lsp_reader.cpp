// The language server's input as a client, or anything else, may send it:
// the bytes arrive in pieces of a size the first byte chooses, through the
// message reader into a server over a small dictionary. Every message the
// server sends must be a JSON object, and no frame may exceed the limit.
#include "core/lexicon.h"
#include "lsp/message_reader.h"
#include "lsp/server.h"

#include <QByteArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLimit = 1 << 16; // small, so that skipping is reached

std::shared_ptr<const quorle::Lexicon> fixtureLexicon()
{
    static const auto lexicon = std::make_shared<const quorle::Lexicon>(quorle::Lexicon::fromSpellings(
        {"ghar", "pANI", "chhokaro", "chhokarI", "bArI", "kavi", "shabD", "mALA"},
        quorle::parseEndings("-: no nI mA^\no: A Ano\n")));
    return lexicon;
}

const std::string kInitialize = [] {
    const std::string content = R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})";
    return "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n" + content;
}();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle::lsp;
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    Server server(
        fixtureLexicon(), nullptr,
        [](const QByteArray& content) {
            if (!QJsonDocument::fromJson(content).isObject())
                __builtin_trap();
        },
        [](const std::string&) {}, Server::Checking::Inline);
    MessageReader reader(kLimit);
    reader.feed(kInitialize);
    server.takeFrames(reader);
    for (std::size_t at = 0; at < input.size() && !server.exited(); at += piece) {
        reader.feed(input.substr(at, piece));
        server.takeFrames(reader);
    }
    // The reader alone, on the same bytes: no message beyond the limit.
    MessageReader alone(kLimit);
    for (std::size_t at = 0; at < input.size(); at += piece) {
        alone.feed(input.substr(at, piece));
        while (const auto frame = alone.next())
            if (frame->kind == Frame::Kind::Message && frame->text.size() > kLimit)
                __builtin_trap();
    }
    return 0;
}
