// The language server alone, in-process: protocol exchanges, malformed
// messages, edits, code actions and settings, on the starter data set.
#include "core/lexicon.h"
#include "core/personal_word_list.h"
#include "lsp/message_reader.h"
#include "lsp/server.h"
#include "lsp/text_document.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quorle::lsp {
namespace {

std::shared_ptr<const Lexicon> starterDictionary()
{
    static DiskTextFiles files;
    return Lexicon::loadShared(files, DataSet(QUORLE_DATA_DIR));
}

std::string framed(const std::string& json)
{
    return "Content-Length: " + std::to_string(json.size()) + "\r\n\r\n" + json;
}

QJsonValue json(const std::string& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]"));
    EXPECT_TRUE(document.isArray()) << text;
    return document.array().at(0);
}

// Every member `expected` names has the value given there; arrays match
// element by element.
bool matches(const QJsonValue& actual, const QJsonValue& expected)
{
    if (expected.isObject()) {
        const QJsonObject want = expected.toObject();
        for (auto it = want.begin(); it != want.end(); ++it)
            if (!actual.toObject().contains(it.key()) || !matches(actual.toObject().value(it.key()), it.value()))
                return false;
        return actual.isObject();
    }
    if (expected.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray have = actual.toArray();
        if (!actual.isArray() || want.size() != have.size())
            return false;
        for (qsizetype i = 0; i < want.size(); ++i)
            if (!matches(have.at(i), want.at(i)))
                return false;
        return true;
    }
    return actual == expected;
}

std::string shown(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

const std::string kInitialize = R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})";
const std::string kUri = "file:///paragraph.txt";
// Three misspelled words (છોકરિ twice, બારિ) after a character beyond the BMP.
const std::string kParagraph = "છોકરો બગીચામાં રમે છે. છોકરી ચોપડી વાંચે છે.\\n"
                               "😀 બાળક ઘરે છે, છોકરિ બારિ પાસે 12 kavI; છોકરિ!\\n";

class Client {
public:
    explicit Client(PersonalWordList* personal = nullptr)
        : server_(
              starterDictionary(), personal,
              [this](const QByteArray& content) { sent.push_back(QJsonDocument::fromJson(content).object()); },
              [this](const std::string& line) { reported.push_back(line); }, Server::Checking::Inline)
    {
    }

    void bytes(const std::string& bytes)
    {
        reader_.feed(bytes);
        server_.takeFrames(reader_);
    }
    void message(const std::string& json) { bytes(framed(json)); }
    void initialize(const std::string& options = "{}")
    {
        message(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{},"initializationOptions":)" +
                options + "}}");
    }
    void open(const std::string& uri, const std::string& text)
    {
        message(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":")" + uri +
                R"(","languageId":"text","version":1,"text":")" + text + R"("}}})");
    }
    // The last diagnostics published for `uri`.
    QJsonArray diagnostics(const std::string& uri = kUri) const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->value("method") == "textDocument/publishDiagnostics" &&
                it->value("params").toObject().value("uri").toString().toStdString() == uri)
                return it->value("params").toObject().value("diagnostics").toArray();
        ADD_FAILURE() << "no diagnostics for " << uri;
        return {};
    }
    // Line, start and end of each diagnostic.
    std::vector<std::vector<int>> ranges(const std::string& uri = kUri) const
    {
        std::vector<std::vector<int>> found;
        for (const QJsonValue d : diagnostics(uri)) {
            const QJsonObject range = d.toObject().value("range").toObject();
            found.push_back({range.value("start").toObject().value("line").toInt(),
                             range.value("start").toObject().value("character").toInt(),
                             range.value("end").toObject().value("character").toInt()});
        }
        return found;
    }

    Server& server() { return server_; }
    std::vector<QJsonObject> sent;
    std::vector<std::string> reported;

private:
    MessageReader reader_;
    Server server_;
};

struct Exchange {
    const char* name;
    std::vector<std::string> before;
    std::string request;
    std::string expected; // members the last answer must hold
};

TEST(LanguageServer, AnswersEachRequestAsTheProtocolSays)
{
    const std::string shutdown = R"({"jsonrpc":"2.0","id":9,"method":"shutdown"})";
    const std::vector<Exchange> exchanges = {
        {"a request before initialize", {}, R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})",
         R"({"id":1,"error":{"code":-32002}})"},
        {"initialize", {}, kInitialize,
         R"({"id":0,"result":{"capabilities":{"positionEncoding":"utf-16","textDocumentSync":{"openClose":true,"change":2},
            "codeActionProvider":{"codeActionKinds":["quickfix"]},
            "executeCommandProvider":{"commands":["quorle.addToPersonalWordList","quorle.ignoreInDocument"]}},
            "serverInfo":{"name":"quorle"}}})"},
        {"initialize again", {kInitialize}, kInitialize, R"({"id":0,"error":{"code":-32600}})"},
        {"an unknown method", {kInitialize}, R"({"jsonrpc":"2.0","id":"h","method":"textDocument/hover","params":{}})",
         R"({"id":"h","error":{"code":-32601}})"},
        {"shutdown", {kInitialize}, shutdown, R"({"id":9,"result":null})"},
        {"a request after shutdown", {kInitialize, shutdown}, R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})",
         R"({"id":2,"error":{"code":-32600}})"},
        {"a request without method", {kInitialize}, R"({"jsonrpc":"2.0","id":3})", R"({"id":3,"error":{"code":-32600}})"},
        {"an id that is an object", {kInitialize}, R"({"jsonrpc":"2.0","id":{},"method":"shutdown"})",
         R"({"id":null,"error":{"code":-32600}})"},
        {"params that are a number", {kInitialize}, R"({"jsonrpc":"2.0","id":4,"method":"shutdown","params":3})",
         R"({"id":4,"error":{"code":-32602}})"},
        {"an unknown command", {kInitialize},
         R"({"jsonrpc":"2.0","id":5,"method":"workspace/executeCommand","params":{"command":"rm"}})",
         R"({"id":5,"error":{"code":-32602}})"},
        {"ignore without its word", {kInitialize},
         R"({"jsonrpc":"2.0","id":6,"method":"workspace/executeCommand","params":{"command":"quorle.ignoreInDocument","arguments":[1]}})",
         R"({"id":6,"error":{"code":-32602}})"},
        {"code actions of a document not open", {kInitialize},
         R"({"jsonrpc":"2.0","id":7,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///x"},
            "range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"context":{"diagnostics":[]}}})",
         R"({"id":7,"result":[]})"},
        {"notifications are not answered", {kInitialize, R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":1}})",
                                            R"({"jsonrpc":"2.0","method":"no/such","params":{}})"},
         shutdown, R"({"id":9,"result":null})"},
    };
    for (const Exchange& exchange : exchanges) {
        Client client;
        for (const std::string& message : exchange.before)
            client.message(message);
        const std::size_t answered = client.sent.size();
        client.message(exchange.request);
        ASSERT_EQ(client.sent.size(), answered + 1) << exchange.name;
        EXPECT_TRUE(matches(client.sent.back(), json(exchange.expected)))
            << exchange.name << ": " << shown(client.sent.back());
    }
}

struct Malformed {
    const char* name;
    std::string bytes;
    std::optional<int> error; // the code of the answer without id, if any
};

TEST(LanguageServer, MalformedMessagesAreAnsweredAndTheNextOneIsRead)
{
    const std::string request = R"({"jsonrpc":"2.0","id":5,"method":"no/such"})";
    const std::vector<Malformed> table = {
        {"not JSON", framed("hello"), -32700},
        {"JSON cut short", framed(R"({"id":1,"method")"), -32700},
        {"invalid UTF-8", framed("{\"id\":1,\"method\":\"\xff\xfe\"}"), -32700},
        {"nested 100,000 deep", framed(std::string(100000, '[')), -32700},
        {"a JSON array", framed("[1,2]"), -32600},
        {"a bare number, which Qt reads as no JSON", framed("3"), -32700},
        {"no Content-Length", "Content-Type: application/vscode-jsonrpc\r\n\r\n" + request, -32600},
        {"a Content-Length that is no number", "Content-Length: 1x\r\n\r\n{}", -32600},
        {"a negative Content-Length", "Content-Length: -2\r\n\r\n{}", -32600},
        {"a Content-Length beyond any size", "Content-Length: 99999999999999999999999\r\n\r\n{}", -32600},
        {"two Content-Lengths", "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", -32600},
        {"a header line without colon", "hello\r\n", -32600},
        {"a header line of 5,000 bytes", std::string(5000, 'a'), -32600},
        {"bytes before the header", "\x01\x02\xff" + framed(request), -32600},
        {"a Content-Length too short", "Content-Length: 10\r\n\r\n" + request, -32700},
        {"blank lines between messages", "\r\n\n\r\n", std::nullopt},
        {"a message over the limit", "Content-Length: 40000000\r\n\r\n", -32600},
    };
    const std::string shutdown = framed(R"({"jsonrpc":"2.0","id":9,"method":"shutdown"})");
    for (const Malformed& row : table) {
        Client client;
        client.message(kInitialize);
        client.sent.clear();
        client.bytes(row.bytes);
        if (row.name == std::string("a message over the limit"))
            client.bytes(std::string(40000000, ' '));
        client.bytes(shutdown);
        ASSERT_FALSE(client.sent.empty()) << row.name;
        std::optional<int> error;
        for (const QJsonObject& answer : client.sent)
            if (answer.value("id").isNull() && !error)
                error = answer.value("error").toObject().value("code").toInt();
        EXPECT_EQ(error, row.error) << row.name;
        EXPECT_EQ(row.error.has_value(), !client.reported.empty()) << row.name;
        EXPECT_TRUE(matches(client.sent.back(), json(R"({"id":9,"result":null})"))) << row.name;
    }
}

TEST(LanguageServer, AContentLengthTooLongGivesBackTheNextMessage)
{
    Client client;
    client.message(kInitialize);
    const std::string first = R"({"jsonrpc":"2.0","id":5,"method":"no/such"})";
    client.bytes("Content-Length: " + std::to_string(first.size() + 30) + "\r\n\r\n" + first +
                 framed(R"({"jsonrpc":"2.0","id":9,"method":"shutdown"})"));
    ASSERT_EQ(client.sent.size(), 3u);
    EXPECT_TRUE(matches(client.sent[1], json(R"({"id":5,"error":{"code":-32601}})")));
    EXPECT_TRUE(matches(client.sent[2], json(R"({"id":9,"result":null})")));
}

TEST(LanguageServer, AMessageOf100MegabytesIsSkippedWithoutBeingKept)
{
    MessageReader reader;
    reader.feed("Content-Length: 104857600\r\n\r\n");
    const std::optional<Frame> fault = reader.next();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, Frame::Kind::Fault);
    const std::string megabyte(1 << 20, '{');
    for (int i = 0; i < 100; ++i) {
        reader.feed(megabyte);
        EXPECT_FALSE(reader.next());
    }
    reader.feed(framed("{}"));
    const std::optional<Frame> next = reader.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "{}");
}

TEST(LanguageServer, ExitEndsWithStatusZeroOnlyAfterShutdown)
{
    for (const bool shutdownFirst : {true, false}) {
        Client client;
        client.message(kInitialize);
        if (shutdownFirst)
            client.message(R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})");
        client.message(R"({"jsonrpc":"2.0","method":"exit"})");
        EXPECT_TRUE(client.server().exited());
        EXPECT_EQ(client.server().exitStatus(), shutdownFirst ? 0 : 1);
    }
}

TEST(LanguageServer, MarksTheMisspelledWordsInUtf16Units)
{
    Client client;
    client.initialize();
    client.open(kUri, kParagraph);
    // 😀 is two UTF-16 units: છોકરિ begins at 16, not at 15.
    EXPECT_EQ(client.ranges(), (std::vector<std::vector<int>>{{1, 16, 21}, {1, 22, 26}, {1, 41, 46}}));
    EXPECT_TRUE(matches(client.diagnostics().at(0),
                        json(R"j({"severity":3,"source":"quorle","message":"Misspelled: છોકરિ (suggestions: છોકરી, છોકરો, નોકરી)"})j")));
    client.message(R"({"jsonrpc":"2.0","method":"textDocument/didClose","params":{"textDocument":{"uri":"file:///paragraph.txt"}}})");
    EXPECT_TRUE(client.ranges().empty());
}

TEST(LanguageServer, ChecksOnlyTheChangedLinesAgain)
{
    Client client;
    client.initialize();
    client.open(kUri, kParagraph);
    const std::uint64_t checked = client.server().linesChecked();
    // બારિ corrected by hand, then a character beyond the BMP put before the line.
    client.message(R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///paragraph.txt","version":2},
        "contentChanges":[{"range":{"start":{"line":1,"character":22},"end":{"line":1,"character":26}},"text":"બારી"},
                          {"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":0}},"text":"𝄞"}]}})");
    EXPECT_EQ(client.server().linesChecked(), checked + 1);
    EXPECT_EQ(client.ranges(), (std::vector<std::vector<int>>{{1, 18, 23}, {1, 43, 48}}));
    EXPECT_EQ(client.sent.back().value("params").toObject().value("version").toInt(), 2);
}

TEST(LanguageServer, OffersSuggestionsTheListAndIgnoring)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorle-lsp-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PersonalWordList personal((folder / "personal-words").string(), QUORLE_DATA_DIR);
    Client client(&personal);
    client.initialize();
    client.open(kUri, kParagraph);
    client.open("file:///other.txt", "બારિ છોકરિ");
    client.message(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///paragraph.txt"},
        "range":{"start":{"line":1,"character":21},"end":{"line":1,"character":21}},"context":{"diagnostics":[]}}})");
    const QJsonArray actions = client.sent.back().value("result").toArray();
    const std::string edit = R"({"changes":{"file:///paragraph.txt":[{"range":{"start":{"line":1,"character":16},"end":{"line":1,"character":21}},"newText":"છોકરી"}]}})";
    EXPECT_TRUE(matches(actions, json(R"([{"title":"Replace with છોકરી","kind":"quickfix","isPreferred":true,"edit":)" + edit + R"(},
        {"title":"Replace with છોકરો","kind":"quickfix"},
        {"title":"Replace with નોકરી","kind":"quickfix"},
        {"title":"Add છોકરિ to the personal word list","command":{"command":"quorle.addToPersonalWordList","arguments":["છોકરિ"]}},
        {"title":"Ignore છોકરિ in this document","command":{"command":"quorle.ignoreInDocument","arguments":["file:///paragraph.txt","છોકરિ"]}}])")))
        << shown(actions);
    EXPECT_FALSE(actions.at(1).toObject().contains("isPreferred"));

    client.message(R"({"jsonrpc":"2.0","id":2,"method":"workspace/executeCommand","params":{"command":"quorle.ignoreInDocument","arguments":["file:///paragraph.txt","છોકરિ"]}})");
    EXPECT_EQ(client.ranges(), (std::vector<std::vector<int>>{{1, 22, 26}}));
    EXPECT_EQ(client.ranges("file:///other.txt").size(), 2u);

    client.message(R"({"jsonrpc":"2.0","id":3,"method":"workspace/executeCommand","params":{"command":"quorle.addToPersonalWordList","arguments":["બારિ"]}})");
    EXPECT_TRUE(client.ranges().empty());
    EXPECT_EQ(client.ranges("file:///other.txt"), (std::vector<std::vector<int>>{{0, 5, 10}}));
    std::ifstream saved(folder / "personal-words");
    std::string line;
    EXPECT_TRUE(std::getline(saved, line));
    EXPECT_EQ(line, "bAri");
    std::filesystem::remove_all(folder);
}

TEST(LanguageServer, SettingsChooseTheWordsAndTheSeverity)
{
    struct Row {
        const char* name;
        std::string initializationOptions;
        std::string changedSettings; // "" for none
        int severity;
        std::size_t marked; // of one Gujarati and one Latin misspelled word
    };
    const std::vector<Row> rows = {
        {"defaults: Gujarati only, information", "{}", "", 3, 1},
        {"roman words", R"({"romanWords":true})", "", 3, 2},
        {"a severity by name, in a quorle section", R"({"quorle":{"severity":"warning"}})", "", 2, 1},
        {"changed later", "{}", R"({"quorle":{"severity":1,"romanWords":true}})", 1, 2},
        {"bad values are refused", R"({"severity":"loud","romanWords":"yes"})", "", 3, 1},
    };
    for (const Row& row : rows) {
        Client client;
        client.initialize(row.initializationOptions);
        client.open(kUri, "બારિ kavx");
        if (!row.changedSettings.empty())
            client.message(R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":{"settings":)" +
                           row.changedSettings + "}}");
        const QJsonArray marked = client.diagnostics();
        EXPECT_EQ(static_cast<std::size_t>(marked.size()), row.marked) << row.name;
        for (const QJsonValue d : marked)
            EXPECT_EQ(d.toObject().value("severity").toInt(), row.severity) << row.name;
    }
}

struct Edit {
    Position start, end;
    const char* text;
};

TEST(TextDocument, EditsReplaceTheLinesTheyTouch)
{
    struct Row {
        const char* name;
        const char* before;
        std::vector<Edit> edits;
        const char* after;
        std::size_t lines;
    };
    const std::vector<Row> rows = {
        {"an insertion", "ab\ncd", {{{0, 1}, {0, 1}, "X"}}, "aXb\ncd", 2},
        {"a deletion across lines", "ab\ncd\nef", {{{0, 1}, {2, 1}, ""}}, "af", 1},
        {"new lines of each kind", "ab", {{{0, 1}, {0, 1}, "1\n2\r\n3\r4"}}, "a1\n2\r\n3\r4b", 4},
        {"a range beyond the end", "ab\ncd", {{{5, 0}, {9, 9}, "!"}}, "ab\ncd!", 2},
        {"a character beyond the line's end", "ab\r\ncd", {{{0, 9}, {0, 9}, "!"}}, "ab!\r\ncd", 2},
        {"a range given backwards", "abcd", {{{0, 3}, {0, 1}, ""}}, "ad", 1},
        {"a CR meeting an LF", "ab\ncd", {{{0, 2}, {0, 2}, "\r"}}, "ab\r\ncd", 2},
        {"an LF after a CR", "a\rb", {{{1, 0}, {1, 0}, "\n"}}, "a\r\nb", 2},
        {"a character beyond the BMP", "😀x", {{{0, 2}, {0, 3}, ""}}, "😀", 1},
        {"a line end at the end", "ab", {{{0, 2}, {0, 2}, "\n"}}, "ab\n", 2},
        {"edits in order", "ab", {{{0, 0}, {0, 0}, "1\n"}, {{1, 2}, {1, 2}, "2"}}, "1\nab2", 2},
    };
    for (const Row& row : rows) {
        TextDocument document(QString::fromUtf8(row.before));
        for (const Edit& edit : row.edits)
            document.replace(edit.start, edit.end, QString::fromUtf8(edit.text));
        EXPECT_EQ(document.text().toStdString(), row.after) << row.name;
        EXPECT_EQ(document.lines().size(), row.lines) << row.name;
    }
}

} // namespace
} // namespace quorle::lsp
