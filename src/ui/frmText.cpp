#include "ui/frmText.h"

#include "engine/text_words.h"
#include "engine/transliteration.h"
#include "platform/output_file.h"
#include "platform/qt/qt_fonts.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quorle::ui {
namespace {

// Checking work done at once, while the text changes, before the rest is
// left to the background; and the length of one background slice. Both keep
// the longest pause of typing short whatever the size of a paste.
constexpr qint64 kTypingBudgetMs = 4;
constexpr qint64 kBackgroundSliceMs = 8;

bool checkable(const TextWord& word)
{
    return word.kind == TextWord::Kind::Gujarati || word.kind == TextWord::Kind::Latin;
}

// The UTF-16 index of every byte offset of `utf8` that begins a character,
// and of its end: findWords counts bytes, the text area UTF-16 units.
std::vector<int> utf16Indices(const QByteArray& utf8)
{
    std::vector<int> index(static_cast<std::size_t>(utf8.size()) + 1);
    int units = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        index[static_cast<std::size_t>(i)] = units;
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1; // four-byte characters take a surrogate pair
    }
    index.back() = units;
    return index;
}

// A word of one line of the text, with its place in UTF-16 units.
struct LineWord {
    TextWord word;
    int start = 0;
    int length = 0;
};

std::vector<LineWord> lineWords(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    const std::vector<TextWord> words = findWords(std::string_view(utf8.constData(), utf8.size()));
    std::vector<LineWord> found;
    if (words.empty())
        return found;
    const std::vector<int> index = utf16Indices(utf8);
    found.reserve(words.size());
    for (const TextWord& word : words) {
        const int start = index[word.offset];
        found.push_back({word, start, index[word.offset + word.length] - start});
    }
    return found;
}

// A line whose words were not all known when it was last drawn: the
// background draws it again once they are.
struct LineState final : QTextBlockUserData {
    bool pending = false;
    std::size_t misspelled = 0; // words underlined
};

} // namespace

// Underlines the misspelled words of the text. Each distinct word is checked
// once. While the text changes, the changed lines are drawn at once with the
// words checked until a small budget is spent; a line with words left
// unchecked waits, and a zero-timer checks its words and draws it again in
// short slices, so that no paste, however long, holds up typing.
class MisspellingHighlighter final : public QSyntaxHighlighter {
public:
    MisspellingHighlighter(QTextDocument* document, Lexicon& lexicon)
        : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), lexicon_(lexicon)
    {
        misspelled_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        misspelled_.setUnderlineColor(Qt::red);
        background_.setSingleShot(true);
        background_.setInterval(0);
        QObject::connect(&background_, &QTimer::timeout, [this] { workInBackground(); });
        // Connected before setDocument connects the highlighter, so that
        // every change restarts the budget of work done at once before the
        // changed lines are drawn.
        QObject::connect(document, &QTextDocument::contentsChange, [this, document](int position, int, int) {
            typingBudget_.start();
            // Lines after a removed one move up: the background starts
            // again from the change.
            const int changed = document->findBlock(position).blockNumber();
            if (firstPendingLine_ != INT_MAX)
                firstPendingLine_ = std::min(firstPendingLine_, changed);
            if (nextSweptLine_ != INT_MAX)
                nextSweptLine_ = std::min(nextSweptLine_, changed);
            // The count of misspelled words follows.
            wake();
        });
        typingBudget_.start();
        setDocument(document);
        setParent(document);
    }

    // The check of a word; checked now when it has not been yet.
    const WordCheck& check(const TextWord& word)
    {
        const auto found = checked_.find(word.text);
        if (found != checked_.end())
            return found->second;
        return checked_.emplace(word.text, checkTextWord(lexicon_, word, true)).first->second;
    }

    bool underlined(const TextWord& word)
    {
        return checkable(word) && !ignored_.contains(word.text) &&
               check(word).outcome == WordCheck::Outcome::Misspelled;
    }

    void ignore(const std::string& word)
    {
        ignored_.insert(word);
        redrawAll();
    }

    // After the lexicon changed: any word's check may differ now.
    void lexiconChanged()
    {
        checked_.clear();
        redrawAll();
    }

    // Work left, or a slice due that will count the misspelled words.
    bool busy() const { return workLeft() || background_.isActive(); }

    std::size_t misspelledCount() const { return misspelledCount_; }

    // Called after every background slice (the window shows the progress).
    std::function<void()> progressed;

protected:
    void highlightBlock(const QString& text) override
    {
        auto* state = static_cast<LineState*>(currentBlockUserData());
        if (!state) {
            state = new LineState;
            setCurrentBlockUserData(state); // the line owns it
        }
        state->misspelled = 0;
        if (!inBackground_ && typingBudget_.elapsed() >= kTypingBudgetMs) {
            // Out of budget (a long paste): the line waits, unread.
            markPending(*state);
            return;
        }
        bool complete = true;
        for (const LineWord& found : lineWords(text)) {
            const TextWord& word = found.word;
            if (!checkable(word) || ignored_.contains(word.text))
                continue;
            auto known = checked_.find(word.text);
            if (known == checked_.end() && !inBackground_ && typingBudget_.elapsed() < kTypingBudgetMs)
                known = checked_.emplace(word.text, checkTextWord(lexicon_, word, true)).first;
            if (known == checked_.end()) {
                complete = false;
                continue;
            }
            if (known->second.outcome == WordCheck::Outcome::Misspelled) {
                setFormat(found.start, found.length, misspelled_);
                ++state->misspelled;
            }
        }
        if (complete)
            state->pending = false;
        else
            markPending(*state);
    }

private:
    bool workLeft() const { return firstPendingLine_ != INT_MAX || nextSweptLine_ != INT_MAX; }

    // Restarting a running timer costs more than a line's work in a paste.
    void wake()
    {
        if (!background_.isActive())
            background_.start();
    }

    void markPending(LineState& state)
    {
        state.pending = true;
        firstPendingLine_ = std::min(firstPendingLine_, currentBlock().blockNumber());
        wake();
    }

    void redrawAll()
    {
        nextSweptLine_ = 0;
        wake();
    }

    // One slice: the lines that wait, then the sweep over all lines after an
    // Ignore or an Add.
    void workInBackground()
    {
        QElapsedTimer slice;
        slice.start();
        inBackground_ = true;
        drawPendingLines(slice);
        sweep(slice);
        inBackground_ = false;
        if (workLeft())
            background_.start();
        else
            countMisspelled();
        if (progressed)
            progressed();
    }

    // Checks the words of `line` until the slice ends, and draws the line
    // again once all are checked; false when the slice ended first.
    bool checkAndDraw(const QTextBlock& line, const QElapsedTimer& slice)
    {
        // A long line keeps its unchecked words from one slice to the next,
        // rather than being read again at each.
        if (unchecked_.line != line.blockNumber() || unchecked_.revision != document()->revision()) {
            unchecked_ = {line.blockNumber(), document()->revision(), {}};
            for (LineWord& found : lineWords(line.text()))
                if (checkable(found.word) && !ignored_.contains(found.word.text) &&
                    !checked_.contains(found.word.text))
                    unchecked_.words.push_back(std::move(found.word));
            std::reverse(unchecked_.words.begin(), unchecked_.words.end());
        }
        // Drawing a line lays it out again: it counts against the slice too.
        do {
            if (slice.elapsed() >= kBackgroundSliceMs)
                return false;
            if (!unchecked_.words.empty()) {
                check(unchecked_.words.back());
                unchecked_.words.pop_back();
            }
        } while (!unchecked_.words.empty());
        unchecked_.line = -1;
        rehighlightBlock(line);
        return true;
    }

    void drawPendingLines(const QElapsedTimer& slice)
    {
        if (firstPendingLine_ == INT_MAX)
            return;
        QTextBlock line = document()->findBlockByNumber(firstPendingLine_);
        // A line drawn with a word left unchecked sets it back (markPending).
        firstPendingLine_ = INT_MAX;
        for (; line.isValid(); line = line.next()) {
            const auto* state = static_cast<const LineState*>(line.userData());
            if ((!state || state->pending) && !checkAndDraw(line, slice))
                break;
        }
        if (line.isValid())
            firstPendingLine_ = std::min(firstPendingLine_, line.blockNumber());
    }

    void sweep(const QElapsedTimer& slice)
    {
        if (nextSweptLine_ == INT_MAX || firstPendingLine_ != INT_MAX)
            return;
        QTextBlock line = document()->findBlockByNumber(nextSweptLine_);
        for (; line.isValid() && checkAndDraw(line, slice); line = line.next()) {
        }
        nextSweptLine_ = line.isValid() ? line.blockNumber() : INT_MAX;
    }

    void countMisspelled()
    {
        std::size_t count = 0;
        for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next())
            if (const auto* state = static_cast<const LineState*>(line.userData()))
                count += state->misspelled;
        misspelledCount_ = count;
    }

    Lexicon& lexicon_;
    QTextCharFormat misspelled_;
    std::unordered_map<std::string, WordCheck> checked_;
    std::unordered_set<std::string> ignored_; // this window, this session
    QTimer background_;
    QElapsedTimer typingBudget_;
    bool inBackground_ = false;
    // No line before this one waits to be drawn again; INT_MAX: none waits.
    int firstPendingLine_ = INT_MAX;
    // The sweep's next line; INT_MAX: no sweep.
    int nextSweptLine_ = INT_MAX;
    struct {
        int line = -1;
        int revision = 0;
        std::vector<TextWord> words; // last first
    } unchecked_;
    std::size_t misspelledCount_ = 0;
};

namespace {

// The roman spellings of a personal list file, the command line's format:
// one a line; blank lines and trailing blanks or carriage returns skipped.
std::vector<std::string> readPersonalList(const std::string& path)
{
    std::vector<std::string> words;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (!line.empty())
            words.push_back(line);
    }
    return words;
}

void describe(QWidget* control, const char* name, const char* description)
{
    control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}

// The roman spelling that the lexicon holds for a word of the text.
std::optional<std::string> romanSpelling(const TextWord& word)
{
    if (word.kind == TextWord::Kind::Latin)
        return word.text;
    const translit::Result roman = translit::toRoman(word.text);
    if (!roman.ok())
        return std::nullopt;
    return roman.text;
}

} // namespace

std::string defaultPersonalListPath()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/quorle/personal-words";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quorle/personal-words";
    return {};
}

frmText::frmText(TextFiles& files, const DataSet& dataSet, std::string personalListPath,
                 QWidget* parent)
    : frmText(Lexicon::load(files, dataSet),
              // A list inside the data set's folder could overwrite one of
              // its files: the window then keeps added words for the session.
              personalListPath.empty() || liesInFolder(personalListPath, dataSet.folder())
                  ? std::string()
                                                               : std::move(personalListPath),
              parent)
{
}

frmText::frmText(Lexicon lexicon, std::string personalListPath, QWidget* parent)
    : QWidget(parent, Qt::Window), lexicon_(std::move(lexicon)),
      personalListPath_(std::move(personalListPath))
{
    if (!personalListPath_.empty())
        for (std::string& word : readPersonalList(personalListPath_))
            lexicon_.add(std::move(word));

    setObjectName(QStringLiteral("frmText"));
    setWindowTitle(QStringLiteral("Check text"));
    createControls();
    resize(640, 420);
}

frmText::~frmText() = default;

void frmText::createControls()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(fontByFace(kUnicodeGujaratiFace, 14));
    Text1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text1, &QPlainTextEdit::customContextMenuRequested, this, &frmText::Text1_ContextMenu);
    highlighter_ = new MisspellingHighlighter(Text1->document(), lexicon_);
    highlighter_->progressed = [this] { showProgress(); };

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);

    cmdCopyAsUnicode = new QPushButton(QStringLiteral("Copy as &Unicode"), this);
    cmdCopyAsUnicode->setObjectName(QStringLiteral("cmdCopyAsUnicode"));
    connect(cmdCopyAsUnicode, &QPushButton::clicked, this, &frmText::cmdCopyAsUnicode_Click);

    auto* row = new QHBoxLayout;
    row->addWidget(lblStatus, 1);
    row->addWidget(cmdCopyAsUnicode);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 1);
    layout->addLayout(row);

    describe(this, "Check text", "A text whose misspelled words are underlined");
    describe(Text1, "Text",
             "Type or paste Gujarati, in script or in the roman spelling scheme; misspelled "
             "words are underlined in red, and the context menu offers their suggestions");
    describe(lblStatus, "Status", "Whether the text is being checked, and how many words are misspelled");
    describe(cmdCopyAsUnicode, "Copy as Unicode",
             "Copies the whole text, roman-scheme words written in Gujarati script");
    setTabOrder(Text1, cmdCopyAsUnicode);
}

void frmText::showProgress()
{
    if (highlighter_->busy()) {
        lblStatus->setText(QStringLiteral("Checking…"));
        return;
    }
    const std::size_t count = highlighter_->misspelledCount();
    lblStatus->setText(count == 0 ? QStringLiteral("No misspelled words")
                                  : QStringLiteral("%1 misspelled word%2")
                                        .arg(count)
                                        .arg(count == 1 ? "" : "s"));
}

bool frmText::checking() const { return highlighter_->busy(); }

std::unique_ptr<QMenu> frmText::contextMenuAt(int position)
{
    const QTextBlock line = Text1->document()->findBlock(position);
    const QPoint at = Text1->cursorRect(QTextCursor(line)).center();
    std::unique_ptr<QMenu> menu(Text1->createStandardContextMenu(at));
    menu->setObjectName(QStringLiteral("mnuWord"));
    const int inLine = position - line.position();
    std::optional<LineWord> word;
    for (const LineWord& found : lineWords(line.text()))
        if (found.start <= inLine && inLine <= found.start + found.length)
            word = found;
    if (!word || !highlighter_->underlined(word->word))
        return menu;

    QAction* first = menu->actions().value(0);
    const int wordStart = line.position() + word->start;
    const int wordLength = word->length;
    const WordCheck& check = highlighter_->check(word->word);
    for (const std::string& suggestion : check.suggestions) {
        auto* replace = new QAction(QString::fromStdString(suggestion), menu.get());
        replace->setObjectName(QStringLiteral("mnuSuggestion"));
        connect(replace, &QAction::triggered, this, [this, wordStart, wordLength, suggestion] {
            QTextCursor cursor(Text1->document());
            cursor.setPosition(wordStart);
            cursor.setPosition(wordStart + wordLength, QTextCursor::KeepAnchor);
            cursor.insertText(QString::fromStdString(suggestion));
        });
        menu->insertAction(first, replace);
    }
    if (check.suggestions.empty()) {
        auto* none = new QAction(QStringLiteral("(no suggestions)"), menu.get());
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    menu->insertSeparator(first);

    auto* add = new QAction(QStringLiteral("Add to personal list"), menu.get());
    add->setObjectName(QStringLiteral("mnuAdd"));
    const std::optional<std::string> roman = romanSpelling(word->word);
    add->setEnabled(roman.has_value());
    connect(add, &QAction::triggered, this, [this, roman] {
        guarded([&] { addToPersonalList(*roman); });
    });
    menu->insertAction(first, add);

    auto* ignore = new QAction(QStringLiteral("Ignore"), menu.get());
    ignore->setObjectName(QStringLiteral("mnuIgnore"));
    connect(ignore, &QAction::triggered, this,
            [this, text = word->word.text] { highlighter_->ignore(text); });
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    return menu;
}

void frmText::Text1_ContextMenu(const QPoint& at)
{
    const int position = Text1->cursorForPosition(at).position();
    const std::unique_ptr<QMenu> menu = contextMenuAt(position);
    menu->exec(Text1->viewport()->mapToGlobal(at));
}

void frmText::addToPersonalList(const std::string& roman)
{
    lexicon_.add(roman);
    highlighter_->lexiconChanged();
    if (personalListPath_.empty())
        return;
    try {
        // Read again and written whole: a word another program added in the
        // meantime stays, and a failed write leaves the old list as it was.
        std::vector<std::string> words = readPersonalList(personalListPath_);
        if (std::find(words.begin(), words.end(), roman) != words.end())
            return;
        words.push_back(roman);
        const std::filesystem::path folder = std::filesystem::path(personalListPath_).parent_path();
        std::error_code error;
        if (!folder.empty())
            std::filesystem::create_directories(folder, error);
        if (error)
            throw RunTimeError("Cannot create the folder " + folder.string() + " (" +
                                   error.message() + ")",
                               personalListPath_);
        AtomicOutputFile out(personalListPath_);
        for (const std::string& word : words)
            out.write(word + "\n");
        out.commit();
    } catch (const RunTimeError& error) {
        // The word stays accepted for this session; the program goes on.
        QMessageBox::warning(this, QStringLiteral("Personal list"),
                             QString::fromStdString(error.what()));
    }
}

QString frmText::unicodeText() const
{
    const QByteArray utf8 = Text1->toPlainText().toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string result;
    result.reserve(text.size() * 2);
    std::size_t copied = 0;
    for (const TextWord& word : findWords(text)) {
        if (word.kind != TextWord::Kind::Latin)
            continue;
        const translit::Result script = translit::toGujarati(word.text);
        if (!script.ok())
            continue;
        result.append(text.substr(copied, word.offset - copied)).append(script.text);
        copied = word.offset + word.length;
    }
    result.append(text.substr(copied));
    return QString::fromStdString(result);
}

void frmText::cmdCopyAsUnicode_Click()
{
    // The Clipboard service carries 8-bit text only; Unicode text goes to
    // the system clipboard itself.
    QApplication::clipboard()->setText(unicodeText());
}

} // namespace quorle::ui
