#include "lsp/server.h"

#include "core/text_words.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <charconv>
#include <utility>

namespace quorle::lsp {
namespace {

// JSON-RPC and protocol error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;

// Lines checked between two looks at new edits: a one-word edit waits for
// at most one piece of a long document's first check.
constexpr std::size_t kLinesPerPiece = 64;
constexpr std::size_t kVerdictsKept = 500000;
// Words whose suggestions are ranked between two looks at new edits.
constexpr std::size_t kWordsSuggestedAtOnce = 32;

std::string utf8Of(const QString& text)
{
    return text.toStdString();
}

QString qstringOf(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::optional<Position> positionOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!object.value(QLatin1String("line")).isDouble() || !object.value(QLatin1String("character")).isDouble())
        return std::nullopt;
    // Far-off numbers are clamped to the document like any other.
    auto number = [&](const char* key) {
        return static_cast<int>(std::clamp(object.value(QLatin1String(key)).toDouble(), -1.0, 2.0e9));
    };
    return Position{number("line"), number("character")};
}

QJsonObject rangeJson(int line, int start, int length)
{
    return {{"start", QJsonObject{{"line", line}, {"character", start}}},
            {"end", QJsonObject{{"line", line}, {"character", start + length}}}};
}

std::string adviceMessage(const std::string& word, const std::vector<std::string>& suggestions)
{
    std::string message = "Misspelled: " + word;
    if (suggestions.empty())
        return message + " (no suggestions)";
    message += " (suggestions: ";
    for (std::size_t i = 0; i < suggestions.size() && i < kSuggestionsInMessage; ++i)
        message += (i == 0 ? "" : ", ") + suggestions[i];
    return message + ")";
}

// A string as JSON, quoted and escaped by the JSON library.
QByteArray jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

void appendNumber(std::string& out, long long number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
}

std::optional<int> severityOf(const QJsonValue& value)
{
    if (value.isDouble() && value.toInt() >= 1 && value.toInt() <= 4)
        return value.toInt();
    static const std::map<QString, int> names = {
        {"error", 1}, {"warning", 2}, {"information", 3}, {"info", 3}, {"hint", 4}};
    const auto found = names.find(value.toString().toLower());
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

} // namespace

Server::Server(std::shared_ptr<const Lexicon> dictionary, PersonalWordList* personal, Send send, Report report,
               Checking checking)
    : dictionary_(std::move(dictionary)), personal_(personal), send_(std::move(send)), report_(std::move(report)),
      checking_(checking)
{
    rebuildSessionLocked();
    if (checking_ == Checking::OnWorkerThread)
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

Server::~Server()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

std::uint64_t Server::linesChecked() const
{
    const std::lock_guard lock(mutex_);
    return linesChecked_;
}

void Server::send(const QJsonObject& message)
{
    QJsonObject framed = message;
    framed.insert(QLatin1String("jsonrpc"), QLatin1String("2.0"));
    send_(QJsonDocument(framed).toJson(QJsonDocument::Compact));
}

void Server::respond(const QJsonValue& id, const QJsonValue& result)
{
    send({{"id", id}, {"result", result}});
}

void Server::respondError(const QJsonValue& id, int code, const QString& message)
{
    send({{"id", id}, {"error", QJsonObject{{"code", code}, {"message", message}}}});
}

void Server::refuse(int code, const std::string& what)
{
    report_("quorle lsp: " + what);
    respondError(QJsonValue::Null, code, qstringOf(what));
}

void Server::takeFrames(MessageReader& reader)
{
    while (!exited_) {
        std::optional<Frame> frame = reader.next();
        if (!frame)
            return;
        if (frame->kind == Frame::Kind::Fault) {
            refuse(kInvalidRequest, frame->text);
            continue;
        }
        if (receive(frame->text))
            continue;
        const std::size_t next = frame->text.find("Content-Length:");
        if (next != std::string::npos && next > 0) {
            reader.unread(std::string_view(frame->text).substr(next));
            report_("quorle lsp: a Content-Length longer than its message");
            if (receive(std::string_view(frame->text).substr(0, next)))
                continue;
        }
        refuse(kParseError, "a message that is not JSON");
    }
}

bool Server::receive(std::string_view content)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(content.data(), static_cast<qsizetype>(content.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    if (!document.isObject()) {
        refuse(kInvalidRequest, "a message that is no JSON object");
        return true;
    }
    const QJsonObject message = document.object();
    const QJsonValue id = message.value(QLatin1String("id"));
    const QJsonValue method = message.value(QLatin1String("method"));
    const bool hasId = message.contains(QLatin1String("id"));
    if (hasId && !id.isDouble() && !id.isString()) {
        refuse(kInvalidRequest, "a request whose id is neither number nor string");
        return true;
    }
    if (!method.isString()) {
        // An answer to a request of ours: the server sends none.
        if (hasId && (message.contains(QLatin1String("result")) || message.contains(QLatin1String("error"))))
            return true;
        if (hasId)
            respondError(id, kInvalidRequest, QStringLiteral("a request without method"));
        else
            refuse(kInvalidRequest, "a message without method");
        return true;
    }
    const QJsonValue params = message.value(QLatin1String("params"));
    if (!params.isUndefined() && !params.isObject() && !params.isArray() && !params.isNull()) {
        if (hasId)
            respondError(id, kInvalidParams, QStringLiteral("params must be an object or an array"));
        return true;
    }
    if (hasId)
        handleRequest(id, method.toString(), params.toObject());
    else
        handleNotification(method.toString(), params.toObject());
    if (checking_ == Checking::Inline)
        runInline();
    return true;
}

void Server::handleRequest(const QJsonValue& id, const QString& method, const QJsonObject& params)
{
    if (method == QLatin1String("initialize")) {
        if (initialized_)
            return respondError(id, kInvalidRequest, QStringLiteral("initialize was sent before"));
        initialized_ = true;
        return respond(id, initialize(params));
    }
    if (!initialized_)
        return respondError(id, kServerNotInitialized, QStringLiteral("the server is not initialized"));
    if (shutdown_)
        return respondError(id, kInvalidRequest, QStringLiteral("the server is shut down"));
    if (method == QLatin1String("shutdown")) {
        shutdown_ = true;
        return respond(id, QJsonValue::Null);
    }
    if (method == QLatin1String("textDocument/codeAction"))
        return respond(id, codeActions(params));
    if (method == QLatin1String("workspace/executeCommand")) {
        QString error;
        const QJsonValue result = executeCommand(params, error);
        if (!error.isEmpty())
            return respondError(id, kInvalidParams, error);
        return respond(id, result);
    }
    respondError(id, kMethodNotFound, QStringLiteral("unknown method ") + method);
}

void Server::handleNotification(const QString& method, const QJsonObject& params)
{
    if (method == QLatin1String("exit")) {
        exited_ = true;
        return;
    }
    // Before initialize and after shutdown notifications are dropped.
    if (!initialized_ || shutdown_)
        return;
    if (method == QLatin1String("textDocument/didOpen"))
        didOpen(params);
    else if (method == QLatin1String("textDocument/didChange"))
        didChange(params);
    else if (method == QLatin1String("textDocument/didClose"))
        didClose(params);
    else if (method == QLatin1String("workspace/didChangeConfiguration"))
        changeSettings(params.value(QLatin1String("settings")));
    // initialized, $/cancelRequest (every answer is quick), didSave and
    // the rest need nothing.
}

QJsonObject Server::initialize(const QJsonObject& params)
{
    changeSettings(params.value(QLatin1String("initializationOptions")));
    const QJsonArray commands{QString::fromLatin1(kAddWordCommand.data(), kAddWordCommand.size()),
                              QString::fromLatin1(kIgnoreWordCommand.data(), kIgnoreWordCommand.size())};
    const QJsonObject capabilities{
        {"positionEncoding", "utf-16"},
        {"textDocumentSync", QJsonObject{{"openClose", true}, {"change", 2}}},
        {"codeActionProvider", QJsonObject{{"codeActionKinds", QJsonArray{"quickfix"}}}},
        {"executeCommandProvider", QJsonObject{{"commands", commands}}},
    };
    return {{"capabilities", capabilities}, {"serverInfo", QJsonObject{{"name", "quorle"}}}};
}

void Server::changeSettings(const QJsonValue& value)
{
    QJsonObject settings = value.toObject();
    if (settings.value(QLatin1String("quorle")).isObject())
        settings = settings.value(QLatin1String("quorle")).toObject();
    if (settings.isEmpty())
        return;
    const std::lock_guard lock(mutex_);
    Settings changed = settings_;
    const QJsonValue roman = settings.value(QLatin1String("romanWords"));
    if (roman.isBool())
        changed.romanWords = roman.toBool();
    else if (!roman.isUndefined())
        report_("quorle lsp: romanWords must be true or false");
    const QJsonValue severity = settings.value(QLatin1String("severity"));
    if (const std::optional<int> level = severityOf(severity))
        changed.severity = *level;
    else if (!severity.isUndefined())
        report_("quorle lsp: severity must be error, warning, information or hint");
    const bool recheck = changed.romanWords != settings_.romanWords;
    const bool republish = changed.severity != settings_.severity;
    settings_ = changed;
    if (recheck) {
        ++rulesGeneration_;
        recheckAllLocked();
    } else if (republish) {
        for (const auto& [uri, document] : documents_)
            scheduleLocked(uri);
    }
}

void Server::didOpen(const QJsonObject& params)
{
    const QJsonObject item = params.value(QLatin1String("textDocument")).toObject();
    const QString uri = item.value(QLatin1String("uri")).toString();
    if (uri.isEmpty() || !item.value(QLatin1String("text")).isString())
        return report_("quorle lsp: didOpen without a uri or text");
    const std::lock_guard lock(mutex_);
    OpenDocument document{TextDocument(item.value(QLatin1String("text")).toString()),
                          item.value(QLatin1String("version")).toInt(), {}};
    documents_.insert_or_assign(uri, std::move(document));
    scheduleLocked(uri);
}

void Server::didChange(const QJsonObject& params)
{
    const QJsonObject item = params.value(QLatin1String("textDocument")).toObject();
    const QString uri = item.value(QLatin1String("uri")).toString();
    const std::lock_guard lock(mutex_);
    const auto found = documents_.find(uri);
    if (found == documents_.end())
        return report_("quorle lsp: didChange of a document that is not open: " + utf8Of(uri));
    OpenDocument& document = found->second;
    for (const QJsonValue change : params.value(QLatin1String("contentChanges")).toArray()) {
        const QJsonObject edit = change.toObject();
        const QJsonValue text = edit.value(QLatin1String("text"));
        if (!text.isString()) {
            report_("quorle lsp: a content change without text");
            continue;
        }
        if (!edit.contains(QLatin1String("range"))) {
            document.text.replaceAll(text.toString());
            continue;
        }
        const QJsonObject range = edit.value(QLatin1String("range")).toObject();
        const std::optional<Position> start = positionOf(range.value(QLatin1String("start")));
        const std::optional<Position> end = positionOf(range.value(QLatin1String("end")));
        if (!start || !end) {
            report_("quorle lsp: a content change with a malformed range");
            continue;
        }
        document.text.replace(*start, *end, text.toString());
    }
    document.version = item.value(QLatin1String("version")).toInt(document.version);
    scheduleLocked(uri);
}

void Server::didClose(const QJsonObject& params)
{
    const QString uri = params.value(QLatin1String("textDocument")).toObject().value(QLatin1String("uri")).toString();
    std::unique_lock lock(mutex_);
    if (documents_.erase(uri) == 0)
        return;
    pending_.erase(uri);
    // The editor clears what it showed for the document.
    const std::lock_guard order(sendOrder_);
    lock.unlock();
    send({{"method", "textDocument/publishDiagnostics"},
          {"params", QJsonObject{{"uri", uri}, {"diagnostics", QJsonArray{}}}}});
}

void Server::scheduleLocked(const QString& uri)
{
    pending_.insert(uri);
    wake_.notify_one();
}

void Server::recheckAllLocked()
{
    for (auto& [uri, document] : documents_) {
        for (Line& line : document.text.lines())
            line.check.reset();
        scheduleLocked(uri);
    }
}

void Server::rebuildSessionLocked()
{
    auto session = std::make_shared<Lexicon>(dictionary_);
    if (personal_)
        for (const std::string& word : personal_->words())
            session->add(word);
    for (const std::string& word : sessionWords_)
        session->add(word);
    session_ = std::move(session);
}

std::shared_ptr<const LineCheck> Server::checkLine(const QString& line, const Lexicon& session, bool romanWords,
                                                   Verdicts& verdicts, std::vector<std::shared_ptr<Advice>>& unsuggested)
{
    auto check = std::make_shared<LineCheck>();
    const QByteArray utf8 = line.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::vector<TextWord> words = findWords(text);
    if (words.empty())
        return check;
    const std::vector<int> index = utf16Indices(text);
    for (const TextWord& word : words) {
        if (word.kind != TextWord::Kind::Gujarati && word.kind != TextWord::Kind::Latin)
            continue;
        auto known = verdicts.find(word.text);
        if (known == verdicts.end()) {
            std::shared_ptr<Advice> advice;
            if (checkTextWord(session, word, romanWords, Suggestions::None).outcome == WordCheck::Outcome::Misspelled) {
                const std::string message = "Misspelled: " + word.text;
                advice = std::make_shared<Advice>(Advice{word, false, {}, message, jsonString(qstringOf(message))});
                unsuggested.push_back(advice);
            }
            known = verdicts.emplace(word.text, std::move(advice)).first;
        }
        if (known->second) {
            const int start = index[word.offset];
            check->push_back({start, index[word.offset + word.length] - start, word.text, known->second});
        }
    }
    return check;
}

namespace {

// The suggestions of a word and the message naming them.
struct Suggested {
    std::vector<std::string> suggestions;
    std::string message;
    QByteArray messageJson;
};

Suggested suggestionsOf(const TextWord& word, const Lexicon& session, bool romanWords)
{
    Suggested found{checkTextWord(session, word, romanWords, Suggestions::Wanted).suggestions, {}, {}};
    found.message = adviceMessage(word.text, found.suggestions);
    found.messageJson = jsonString(qstringOf(found.message));
    return found;
}

void fill(Advice& advice, Suggested found)
{
    advice.suggestions = std::move(found.suggestions);
    advice.message = std::move(found.message);
    advice.messageJson = std::move(found.messageJson);
    advice.suggested = true;
}

} // namespace

void Server::suggestSome(WorkerState& state, const std::stop_token& stop)
{
    std::shared_ptr<const Lexicon> session;
    bool romanWords = false;
    {
        const std::lock_guard lock(mutex_);
        if (state.generation != rulesGeneration_) {
            state.unsuggested.clear();
            return;
        }
        session = session_;
        romanWords = settings_.romanWords;
    }
    const std::size_t count = std::min(kWordsSuggestedAtOnce, state.unsuggested.size());
    std::vector<Suggested> found;
    for (std::size_t i = 0; i < count && !stop.stop_requested(); ++i)
        found.push_back(suggestionsOf(state.unsuggested[i]->word, *session, romanWords));
    const std::lock_guard lock(mutex_);
    if (state.generation != rulesGeneration_)
        return;
    for (std::size_t i = 0; i < found.size(); ++i)
        fill(*state.unsuggested[i], std::move(found[i]));
    state.unsuggested.erase(state.unsuggested.begin(), state.unsuggested.begin() + static_cast<std::ptrdiff_t>(found.size()));
    // Every suggestion ranked: the messages are published again with them.
    if (state.unsuggested.empty())
        for (const auto& [uri, document] : documents_)
            scheduleLocked(uri);
}

bool Server::checkSome(WorkerState& state, const std::stop_token& stop)
{
    // Suggestions are ranked when nothing is left to check, or, for a few
    // words, once their document is checked (below).
    bool checking = false;
    {
        const std::lock_guard lock(mutex_);
        checking = !pending_.empty();
    }
    if (!state.unsuggested.empty() && !checking) {
        suggestSome(state, stop);
        return true;
    }
    struct Piece {
        std::size_t index;
        std::uint64_t id;
        QString text;
        std::shared_ptr<const LineCheck> check;
    };
    std::vector<Piece> pieces;
    QString uri;
    std::shared_ptr<const Lexicon> session;
    bool romanWords = false;
    unsigned generation = 0;
    {
        std::unique_lock lock(mutex_);
        if (pending_.empty())
            return false;
        uri = *pending_.begin();
        const auto found = documents_.find(uri);
        if (found == documents_.end()) {
            pending_.erase(pending_.begin());
            return true;
        }
        const std::vector<Line>& lines = found->second.text.lines();
        for (std::size_t i = 0; i < lines.size() && pieces.size() < kLinesPerPiece; ++i)
            if (!lines[i].check)
                pieces.push_back({i, lines[i].id, found->second.text.lineText(static_cast<int>(i)), nullptr});
        if (pieces.empty()) {
            // A few misspelled words (an edit's) get their suggestions before
            // the diagnostics go out; many (a document's first check) after,
            // so that the marks come first. Deciding only once the whole
            // document is checked keeps a first piece of few words from
            // building the suggestion index ahead of the marks.
            if (!state.unsuggested.empty() && state.unsuggested.size() <= kWordsSuggestedAtOnce) {
                lock.unlock();
                suggestSome(state, stop);
                return true;
            }
            pending_.erase(pending_.begin());
            const QByteArray publication = diagnosticsLocked(uri, found->second);
            const std::lock_guard order(sendOrder_);
            lock.unlock();
            send_(publication);
            return true;
        }
        session = session_;
        romanWords = settings_.romanWords;
        generation = rulesGeneration_;
    }
    if (generation != state.generation) {
        state.verdicts.clear();
        state.unsuggested.clear();
        state.generation = generation;
    }
    // Verdicts are kept for every distinct word met, up to a bound that a
    // long session with many documents could reach; the lines keep theirs.
    if (state.verdicts.size() > kVerdictsKept)
        state.verdicts.clear();
    for (Piece& piece : pieces) {
        if (stop.stop_requested())
            return true;
        piece.check = checkLine(piece.text, *session, romanWords, state.verdicts, state.unsuggested);
    }
    const std::lock_guard lock(mutex_);
    linesChecked_ += pieces.size();
    const auto found = documents_.find(uri);
    if (generation != rulesGeneration_ || found == documents_.end())
        return true;
    // Lines changed or moved meanwhile are checked again in the next piece.
    std::vector<Line>& lines = found->second.text.lines();
    for (Piece& piece : pieces)
        if (piece.index < lines.size() && lines[piece.index].id == piece.id)
            lines[piece.index].check = std::move(piece.check);
    return true;
}

// A long document's diagnostics are published after every edit: they are
// written straight into the message, each in the same few members, with
// the strings (uri, messages) quoted by the JSON library once. Building
// them as JSON objects took some 15 microseconds each, 200 ms for a
// document of 100,000 words. They are put together in a std::string, whose
// appends cost a tenth of a QByteArray's, and copied once.
QByteArray Server::diagnosticsLocked(const QString& uri, const OpenDocument& document) const
{
    auto appendBytes = [](std::string& to, const QByteArray& bytes) { to.append(bytes.constData(), bytes.size()); };
    std::string out = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
    appendBytes(out, jsonString(uri));
    out += R"(,"version":)";
    appendNumber(out, document.version);
    out += R"(,"diagnostics":[)";
    bool first = true;
    const std::vector<Line>& lines = document.text.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Misspelling& word : *lines[i].check) {
            if (document.ignored.contains(word.word))
                continue;
            out += first ? R"({"range":{"start":{"line":)" : R"(,{"range":{"start":{"line":)";
            first = false;
            appendNumber(out, static_cast<long long>(i));
            out += R"(,"character":)";
            appendNumber(out, word.start);
            out += R"(},"end":{"line":)";
            appendNumber(out, static_cast<long long>(i));
            out += R"(,"character":)";
            appendNumber(out, word.start + word.length);
            out += R"(}},"severity":)";
            appendNumber(out, settings_.severity);
            out += R"(,"source":"quorle","message":)";
            appendBytes(out, word.advice->messageJson);
            out += '}';
        }
    }
    out += "]}}";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

void Server::work(const std::stop_token& stop)
{
    WorkerState state;
    while (!stop.stop_requested()) {
        if (checkSome(state, stop))
            continue;
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !pending_.empty(); });
    }
}

void Server::runInline()
{
    while (checkSome(inline_, std::stop_token()))
        ;
}

QJsonValue Server::codeActions(const QJsonObject& params)
{
    const QString uri = params.value(QLatin1String("textDocument")).toObject().value(QLatin1String("uri")).toString();
    const QJsonObject range = params.value(QLatin1String("range")).toObject();
    const std::optional<Position> from = positionOf(range.value(QLatin1String("start")));
    const std::optional<Position> to = positionOf(range.value(QLatin1String("end")));
    const QJsonArray only = params.value(QLatin1String("context")).toObject().value(QLatin1String("only")).toArray();
    QJsonArray actions;
    if (!from || !to || (!only.isEmpty() && !only.contains(QLatin1String("quickfix"))))
        return actions;

    struct Found {
        int line;
        Misspelling word;
    };
    std::vector<Found> found;
    {
        const std::lock_guard lock(mutex_);
        const auto document = documents_.find(uri);
        if (document == documents_.end())
            return actions;
        const std::vector<Line>& lines = document->second.text.lines();
        Verdicts verdicts; // for lines not checked yet
        std::vector<std::shared_ptr<Advice>> unsuggested;
        for (int i = std::max(0, from->line); i <= to->line && i < static_cast<int>(lines.size()); ++i) {
            std::shared_ptr<const LineCheck> check = lines[static_cast<std::size_t>(i)].check;
            if (!check)
                check = checkLine(document->second.text.lineText(i), *session_, settings_.romanWords, verdicts,
                                  unsuggested);
            for (const Misspelling& word : *check) {
                // A word touched by the range, or by the cursor at its end.
                const bool afterStart = i > from->line || word.start + word.length >= from->character;
                const bool beforeEnd = i < to->line || word.start <= to->character;
                if (!afterStart || !beforeEnd || document->second.ignored.contains(word.word))
                    continue;
                if (!word.advice->suggested)
                    fill(*word.advice, suggestionsOf(word.advice->word, *session_, settings_.romanWords));
                found.push_back({i, word});
            }
        }
    }
    for (const Found& each : found) {
        const QString word = qstringOf(each.word.word);
        const QJsonObject diagnostic{{"range", rangeJson(each.line, each.word.start, each.word.length)},
                                     {"source", "quorle"},
                                     {"message", qstringOf(each.word.advice->message)}};
        bool first = true;
        for (const std::string& suggestion : each.word.advice->suggestions) {
            const QJsonObject edit{{"range", diagnostic.value(QLatin1String("range"))},
                                   {"newText", qstringOf(suggestion)}};
            QJsonObject action{{"title", QStringLiteral("Replace with ") + qstringOf(suggestion)},
                               {"kind", "quickfix"},
                               {"diagnostics", QJsonArray{diagnostic}},
                               {"edit", QJsonObject{{"changes", QJsonObject{{uri, QJsonArray{edit}}}}}}};
            if (first)
                action.insert(QLatin1String("isPreferred"), true);
            first = false;
            actions.append(action);
        }
        auto command = [&](const QString& title, std::string_view name, const QJsonArray& arguments) {
            const QString commandName = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            actions.append(QJsonObject{
                {"title", title},
                {"kind", "quickfix"},
                {"diagnostics", QJsonArray{diagnostic}},
                {"command", QJsonObject{{"title", title}, {"command", commandName}, {"arguments", arguments}}}});
        };
        command(QStringLiteral("Add %1 to the personal word list").arg(word), kAddWordCommand, QJsonArray{word});
        command(QStringLiteral("Ignore %1 in this document").arg(word), kIgnoreWordCommand, QJsonArray{uri, word});
    }
    return actions;
}

QJsonValue Server::executeCommand(const QJsonObject& params, QString& error)
{
    const QString command = params.value(QLatin1String("command")).toString();
    const QJsonArray arguments = params.value(QLatin1String("arguments")).toArray();
    if (command == QLatin1String(kIgnoreWordCommand.data(), static_cast<qsizetype>(kIgnoreWordCommand.size()))) {
        if (arguments.size() != 2 || !arguments[0].isString() || !arguments[1].isString()) {
            error = QStringLiteral("%1 takes a document and a word").arg(command);
            return QJsonValue::Null;
        }
        const std::lock_guard lock(mutex_);
        const auto document = documents_.find(arguments[0].toString());
        if (document != documents_.end()) {
            document->second.ignored.insert(utf8Of(arguments[1].toString()));
            scheduleLocked(document->first);
        }
        return QJsonValue::Null;
    }
    if (command != QLatin1String(kAddWordCommand.data(), static_cast<qsizetype>(kAddWordCommand.size()))) {
        error = QStringLiteral("unknown command ") + command;
        return QJsonValue::Null;
    }
    if (arguments.size() != 1 || !arguments[0].isString()) {
        error = QStringLiteral("%1 takes one word").arg(command);
        return QJsonValue::Null;
    }
    // The list holds roman spellings, by the rules of -a and the text window.
    const std::optional<std::string> roman = listedSpellingOf(utf8Of(arguments[0].toString().normalized(QString::NormalizationForm_C)));
    const std::optional<std::string> refusal =
        roman ? PersonalWordList::refusalOf(*roman) : std::optional<std::string>("the word has no roman spelling");
    if (refusal) {
        error = qstringOf("word not accepted: " + *refusal);
        return QJsonValue::Null;
    }
    const std::lock_guard lock(mutex_);
    if (std::find(sessionWords_.begin(), sessionWords_.end(), *roman) == sessionWords_.end())
        sessionWords_.push_back(*roman);
    if (personal_ && personal_->add(*roman)) {
        try {
            personal_->save();
        } catch (const RunTimeError& failure) {
            // The word stays accepted for this session.
            report_("quorle lsp: cannot save the personal word list: " + std::string(failure.what()));
        }
    }
    rebuildSessionLocked();
    ++rulesGeneration_;
    recheckAllLocked();
    return QJsonValue::Null;
}

} // namespace quorle::lsp
