#pragma once
// The language server: the protocol's messages in, answers and diagnostics
// out, over the one dictionary. Edits are applied at once on the thread that
// reads the messages; the words of changed lines are checked on a worker
// thread, so that reading never waits for checking, and a document's
// diagnostics are published when all its lines are checked.
#include "core/lexicon.h"
#include "core/personal_word_list.h"
#include "lsp/message_reader.h"
#include "lsp/text_document.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quorle::lsp {

// What the client may set, in initializationOptions or in the "quorle"
// section of workspace/didChangeConfiguration.
struct Settings {
    bool romanWords = false; // Latin-letter words read as the roman scheme
    int severity = 3;        // of the diagnostics: 1 error, 2 warning, 3 information, 4 hint
};

// The commands that code actions carry.
inline constexpr std::string_view kAddWordCommand = "quorle.addToPersonalWordList";
inline constexpr std::string_view kIgnoreWordCommand = "quorle.ignoreInDocument";
// The most suggestions a diagnostic's message names.
inline constexpr std::size_t kSuggestionsInMessage = 3;

class Server {
public:
    // Sends one message's JSON content (framing is the caller's).
    using Send = std::function<void(const QByteArray&)>;
    // Says one line on the standard error stream.
    using Report = std::function<void(const std::string&)>;
    // Tests and the fuzz target check in the calling thread, after each message.
    enum class Checking { OnWorkerThread, Inline };

    // `personal` may be null: added words then last for the session only.
    Server(std::shared_ptr<const Lexicon> dictionary, PersonalWordList* personal, Send send,
           Report report, Checking checking = Checking::OnWorkerThread);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // One framed message; false when it is no JSON (nothing was answered).
    bool receive(std::string_view content);
    // A message that cannot be read: an error answer without id.
    void refuse(int code, const std::string& what);
    // Takes every frame the reader holds. A message that is no JSON but
    // holds the start of the next one (its Content-Length too long) is cut
    // there, and the rest read again.
    void takeFrames(MessageReader& reader);

    bool exited() const { return exited_; }
    // As the protocol says: 0 after shutdown, else 1.
    int exitStatus() const { return shutdown_ ? 0 : 1; }
    // Lines checked since the start (only changed lines are checked again).
    std::uint64_t linesChecked() const;

private:
    struct OpenDocument {
        TextDocument text;
        int version = 0;
        std::set<std::string> ignored; // words, NFC
    };
    // Verdicts of distinct words under the current rules; null: correct.
    using Verdicts = std::unordered_map<std::string, std::shared_ptr<Advice>>;
    // What the worker keeps between pieces of work.
    struct WorkerState {
        Verdicts verdicts;
        unsigned generation = 0;
        std::vector<std::shared_ptr<Advice>> unsuggested; // misspelled words whose suggestions wait
    };

    void handleRequest(const QJsonValue& id, const QString& method, const QJsonObject& params);
    void handleNotification(const QString& method, const QJsonObject& params);
    void respond(const QJsonValue& id, const QJsonValue& result);
    void respondError(const QJsonValue& id, int code, const QString& message);
    void send(const QJsonObject& message);

    QJsonObject initialize(const QJsonObject& params);
    void didOpen(const QJsonObject& params);
    void didChange(const QJsonObject& params);
    void didClose(const QJsonObject& params);
    void changeSettings(const QJsonValue& settings);
    QJsonValue codeActions(const QJsonObject& params);
    QJsonValue executeCommand(const QJsonObject& params, QString& error);

    // Under mutex_: the document's lines are all to be checked again.
    void recheckAllLocked();
    void rebuildSessionLocked();
    void scheduleLocked(const QString& uri);
    // The words of one line found misspelled under `session`; new misspelled
    // words go to `unsuggested`.
    static std::shared_ptr<const LineCheck> checkLine(const QString& line, const Lexicon& session, bool romanWords,
                                                      Verdicts& verdicts,
                                                      std::vector<std::shared_ptr<Advice>>& unsuggested);
    // One piece of the worker's work; false when there was none.
    bool checkSome(WorkerState& state, const std::stop_token& stop);
    // Ranks the suggestions of some words waiting for them.
    void suggestSome(WorkerState& state, const std::stop_token& stop);
    QByteArray diagnosticsLocked(const QString& uri, const OpenDocument& document) const;
    void work(const std::stop_token& stop);
    void runInline();

    std::shared_ptr<const Lexicon> dictionary_;
    PersonalWordList* personal_;
    Send send_;
    Report report_;
    Checking checking_;

    // The reader's own state.
    bool initialized_ = false;
    bool shutdown_ = false;
    bool exited_ = false;

    mutable std::mutex mutex_;          // all below
    std::mutex sendOrder_;              // taken before mutex_ is left, so publications keep their order
    std::condition_variable_any wake_;
    std::map<QString, OpenDocument> documents_;
    std::set<QString> pending_;          // documents to check or publish
    std::shared_ptr<const Lexicon> session_;
    std::vector<std::string> sessionWords_; // added this session, roman
    unsigned rulesGeneration_ = 0;
    Settings settings_;
    std::uint64_t linesChecked_ = 0;
    WorkerState inline_;
    std::jthread worker_; // last: stopped and joined first
};

} // namespace quorle::lsp
