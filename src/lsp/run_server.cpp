#include "lsp/run_server.h"

#include "core/lexicon.h"
#include "core/personal_word_list.h"
#include "lsp/message_reader.h"
#include "lsp/server.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <unistd.h>

namespace quorle::lsp {
namespace {

// Messages go out whole, one at a time, from the reader and the worker.
class FramedOutput {
public:
    explicit FramedOutput(int fd) : fd_(fd) {}

    void send(const QByteArray& content)
    {
        const std::string header = "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n";
        const std::lock_guard lock(mutex_);
        if (writeAll(header.data(), header.size()))
            writeAll(content.constData(), static_cast<std::size_t>(content.size()));
    }

private:
    bool writeAll(const char* bytes, std::size_t size)
    {
        while (size > 0 && !broken_) {
            const ssize_t written = ::write(fd_, bytes, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                broken_ = true; // the client is gone; its input ends soon
                break;
            }
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
        return !broken_;
    }

    int fd_;
    std::mutex mutex_;
    bool broken_ = false;
};

} // namespace

int runServer(const std::vector<std::string>& arguments, const DataSet& dataSet,
              const std::optional<std::string>& personalWords, int input, int output, std::ostream& err)
{
    for (const std::string& argument : arguments)
        if (argument != "--stdio") {
            err << "quorle lsp: unknown argument " << argument << " (the server speaks on standard input and output)\n";
            return 2;
        }
    std::mutex errMutex;
    auto report = [&](const std::string& line) {
        const std::lock_guard lock(errMutex);
        err << line << '\n' << std::flush;
    };
    std::error_code folderError;
    if (!std::filesystem::is_directory(dataSet.folder(), folderError)) {
        report("quorle lsp: data folder " + dataSet.folder() + ": no such folder");
        return 2;
    }
    // A client that goes away is seen as a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        DiskTextFiles files;
        const std::shared_ptr<const Lexicon> dictionary = Lexicon::loadShared(files, dataSet);
        for (const std::string& notice : dictionary->notices())
            report("quorle lsp: " + notice);
        std::unique_ptr<PersonalWordList> personal;
        const std::optional<std::string> path = personalWords ? personalWords : defaultPersonalWordListPath();
        if (path) {
            try {
                personal = std::make_unique<PersonalWordList>(*path, dataSet.folder());
            } catch (const RunTimeError& error) {
                report("quorle lsp: personal word list: " + std::string(error.what()) +
                       "; words added last this session");
            }
        }
        FramedOutput out(output);
        Server server(dictionary, personal.get(), [&](const QByteArray& content) { out.send(content); }, report);
        MessageReader reader;
        std::string buffer(64 * 1024, '\0');
        for (;;) {
            const ssize_t got = ::read(input, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                if (const std::optional<std::string> cut = reader.unfinished())
                    report("quorle lsp: " + *cut);
                report("quorle lsp: the input ended without exit");
                return 1;
            }
            reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
            server.takeFrames(reader);
            if (server.exited())
                return server.exitStatus();
        }
    } catch (const RunTimeError& error) {
        report("quorle lsp: run-time error: " + std::string(error.what()));
        return 2;
    }
}

} // namespace quorle::lsp
