#include "ui/text_checker.h"

#include "platform/utf8.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <utility>

namespace quorle::ui {
namespace {

// The worker hands over what it has checked at least this often, so that
// the window underlines a long text as it goes, in pieces small enough to
// draw between two frames.
constexpr std::chrono::milliseconds kDeliveryInterval{5};

bool checkable(const TextWord& word)
{
    return word.kind == TextWord::Kind::Gujarati || word.kind == TextWord::Kind::Latin;
}

// Each distinct word is checked once under the same rules.
using Verdicts = std::unordered_map<std::string, bool>; // word: misspelled

std::vector<MisspelledWord> misspelledWords(const QString& line, const CheckRules& rules, Verdicts& verdicts)
{
    std::vector<MisspelledWord> misspelled;
    for (LineWord& found : lineWords(line)) {
        if (!checkable(found.word))
            continue;
        auto known = verdicts.find(found.word.text);
        if (known == verdicts.end()) {
            const bool wrong = rules.check(found.word, Suggestions::None).outcome == WordCheck::Outcome::Misspelled;
            known = verdicts.emplace(found.word.text, wrong).first;
        }
        if (known->second)
            misspelled.push_back({found.start, found.length, std::move(found.word.text)});
    }
    return misspelled;
}

} // namespace

std::vector<LineWord> lineWords(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    const std::vector<TextWord> words = findWords(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    std::vector<LineWord> found;
    if (words.empty())
        return found;
    const std::vector<int> index = utf16Indices(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    found.reserve(words.size());
    for (const TextWord& word : words) {
        const int start = index[word.offset];
        found.push_back({word, start, index[word.offset + word.length] - start});
    }
    return found;
}

TextChecker::TextChecker(CheckRules rules, QObject* parent)
    : QObject(parent), rules_(std::move(rules)),
      worker_([this](const std::stop_token& stop) { work(stop); })
{
}

TextChecker::~TextChecker()
{
    worker_.request_stop();
    worker_.join();
}

void TextChecker::check(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    {
        const std::lock_guard lock(mutex_);
        queue_.insert(queue_.begin(), lines.begin(), lines.end());
    }
    wake_.notify_one();
}

void TextChecker::setRules(CheckRules rules)
{
    const std::lock_guard lock(mutex_);
    rules_ = std::move(rules);
    ++generation_;
    queue_.clear();
}

CheckRules TextChecker::rules() const
{
    const std::lock_guard lock(mutex_);
    return rules_;
}

void TextChecker::work(const std::stop_token& stop)
{
    Verdicts verdicts;
    unsigned verdictsGeneration = 0;
    std::vector<CheckedLine> batch;
    unsigned batchGeneration = 0;
    auto batchStarted = std::chrono::steady_clock::now();
    for (;;) {
        QString line;
        CheckRules rules;
        unsigned generation = 0;
        {
            std::unique_lock lock(mutex_);
            if (queue_.empty() && !batch.empty()) {
                lock.unlock();
                deliver(std::exchange(batch, {}), batchGeneration);
                continue;
            }
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            line = std::move(queue_.front());
            queue_.pop_front();
            rules = rules_;
            generation = generation_;
        }
        if (generation != verdictsGeneration) {
            verdicts.clear();
            verdictsGeneration = generation;
        }
        if (!batch.empty() && generation != batchGeneration)
            batch.clear(); // checked under rules that no longer hold
        if (batch.empty()) {
            batchGeneration = generation;
            batchStarted = std::chrono::steady_clock::now();
        }
        auto misspelled = std::make_shared<const std::vector<MisspelledWord>>(misspelledWords(line, rules, verdicts));
        batch.push_back({std::move(line), std::move(misspelled)});
        if (std::chrono::steady_clock::now() - batchStarted >= kDeliveryInterval)
            deliver(std::exchange(batch, {}), batchGeneration);
    }
}

void TextChecker::deliver(std::vector<CheckedLine> lines, unsigned generation)
{
    // Runs on this object's thread; a batch checked under rules changed in
    // the meantime is dropped there, as the lines are asked for again.
    QMetaObject::invokeMethod(
        this,
        [this, lines = std::move(lines), generation] {
            {
                const std::lock_guard lock(mutex_);
                if (generation != generation_)
                    return;
            }
            emit linesChecked(lines);
        },
        Qt::QueuedConnection);
}

} // namespace quorle::ui
